// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "activation.h"

#include "launchactivation.h"
#include "x11connection.h"

#include <QDeadlineTimer>
#include <QWindow>

#include <poll.h>

#include <chrono>

namespace
{
// _NET_ACTIVE_WINDOW's source indication: a request of the program's own, which the window manager
// weighs by its time against what the user did last
constexpr std::uint32_t sourceApplication = 1;
constexpr std::chrono::milliseconds serverTimeWait {1000};

xcb_window_t rootOf(xcb_connection_t *connection, int screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return root;
}

// The X server's time now, in milliseconds: the time it stamps on the change of a property of a
// window of this start's own, as GTK and Qt read the time where no event gives one.
std::uint32_t serverTime(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t atom = internAtom(connection, "_KELVORA_TIMESTAMP");
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atom, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(connection);
    std::uint32_t time = 0;
    // a server that does not answer within the second costs the start no more than that
    const QDeadlineTimer deadline(serverTimeWait);
    while (time == 0 && !xcb_connection_has_error(connection) && !deadline.hasExpired()) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            pollfd readable {xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&readable, 1, int(deadline.remainingTime()));
            continue;
        }
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window) {
            time = change->time;
        }
        std::free(event);
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return time;
}

// The display's time now, or 0 where no display answers. Read on a connection of its own, since
// the events it waits for would otherwise be taken from Qt's.
std::uint32_t displayTimeNow()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    std::uint32_t time = 0;
    if (!xcb_connection_has_error(connection)) {
        if (const xcb_window_t root = rootOf(connection, screenNumber); root != XCB_WINDOW_NONE) {
            time = serverTime(connection, root);
        }
    }
    xcb_disconnect(connection);
    return time;
}

void sendToRoot(
    xcb_connection_t *connection, xcb_window_t root, const xcb_client_message_event_t &message, std::uint32_t eventMask)
{
    xcb_send_event(connection, 0, root, eventMask, reinterpret_cast<const char *>(&message));
}

xcb_client_message_event_t clientMessage(xcb_window_t window, xcb_atom_t type, std::uint8_t format)
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = format;
    message.window = window;
    message.type = type;
    return message;
}
} // namespace

QByteArray activationOfThisLaunch(qint64)
{
    LaunchActivation activation;
    // a launcher on X11 gives DESKTOP_STARTUP_ID, one on Wayland XDG_ACTIVATION_TOKEN; GNOME gives both
    // the same, which its window manager knows for X11 windows too
    activation.startupId = qgetenv("DESKTOP_STARTUP_ID");
    if (activation.startupId.isEmpty()) {
        activation.startupId = qgetenv("XDG_ACTIVATION_TOKEN");
    }
    if (const std::optional<std::uint32_t> time = startupIdTime(activation.startupId)) {
        activation.time = *time;
        return activation.toBytes();
    }
    // Without a launcher's time the user's request is this start, now (a command typed in a
    // terminal): the display's clock tells when, before anything else the user does.
    activation.time = displayTimeNow();
    return activation.toBytes();
}

QByteArray activationOfRequestNow()
{
    LaunchActivation activation;
    activation.time = displayTimeNow();
    return activation.toBytes();
}

// As the startup-notification and window-manager hints (EWMH) protocols have a program that
// starts a second time hand over to its first: the launch's id on the window, the user's time as
// the window's own, and a request to be activated with that time. GNOME's mutter refuses a request
// timed before the user's latest key press or click elsewhere and only marks the window as
// wanting attention; Qt's own request carries the time of the last event the program saw, which
// is older.
void activateForLaunch(QWindow *window, const QByteArray &activation)
{
    xcb_connection_t *connection = x11Connection();
    const LaunchActivation launch = LaunchActivation::fromBytes(activation);
    if (!connection || launch.time == 0) {
        window->raise();
        window->requestActivate();
        return;
    }
    const X11Atoms &atom = x11Atoms(connection);
    const auto id = xcb_window_t(window->winId());
    if (!launch.startupId.isEmpty()) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom.startupId, atom.utf8String, 8,
            std::uint32_t(launch.startupId.size()), launch.startupId.constData());
    }
    // Qt may keep the user time on a window of its own, which the window manager then reads
    const auto timeWindow = property<1>(connection, id, atom.userTimeWindow, XCB_ATOM_WINDOW);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, timeWindow ? (*timeWindow)[0] : id, atom.userTime,
        XCB_ATOM_CARDINAL, 32, 1, &launch.time);
    // a minimised window is restored by mapping it; Qt does so only when its own state says minimised
    if (isIconic(connection, id)) {
        xcb_map_window(connection, id);
    }
    xcb_client_message_event_t message = clientMessage(id, atom.activeWindow, 32);
    message.data.data32[0] = sourceApplication;
    message.data.data32[1] = launch.time;
    sendToRoot(connection, rootOf(connection, id), message,
        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    xcb_flush(connection);
}

// The startup-notification protocol's "remove" message, which any client of the display may send:
// the launcher of the later start waits for it, or for a window that carries the id, and shows the
// launch as busy meanwhile.
void completeLaunch(QWindow *window, const QByteArray &activation)
{
    xcb_connection_t *connection = x11Connection();
    const LaunchActivation launch = LaunchActivation::fromBytes(activation);
    if (!connection || launch.startupId.isEmpty()) {
        return;
    }
    const X11Atoms &atom = x11Atoms(connection);
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    xcb_atom_t type = atom.startupInfoBegin;
    for (const QByteArray &piece : startupMessagePieces(startupRemoveMessage(launch.startupId))) {
        xcb_client_message_event_t message = clientMessage(id, type, 8);
        std::memcpy(message.data.data8, piece.constData(), sizeof(message.data.data8));
        sendToRoot(connection, root, message, XCB_EVENT_MASK_PROPERTY_CHANGE);
        type = atom.startupInfo;
    }
    xcb_flush(connection);
}
