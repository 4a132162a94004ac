// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "x11connection.h"

#include <QGuiApplication>

// Borrows Qt's own X server connection and resolves names to atoms, so that window properties can
// be read and written over it. Callers check the connection for null first, as the other functions
// hand it straight to libxcb. The atom table is filled through internAtom, and isIconic takes its
// atom from there.
xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes only from a
    // failed request.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

const X11Atoms &x11Atoms(xcb_connection_t *connection)
{
    // Values go to the fields by position: keep this order the same as in X11Atoms, since a swap
    // would still compile.
    static const X11Atoms known {
        internAtom(connection, "_MOTIF_WM_HINTS"),
        internAtom(connection, "WM_STATE"),
        internAtom(connection, "_NET_ACTIVE_WINDOW"),
        internAtom(connection, "_NET_STARTUP_ID"),
        internAtom(connection, "_NET_WM_USER_TIME"),
        internAtom(connection, "_NET_WM_USER_TIME_WINDOW"),
        internAtom(connection, "UTF8_STRING"),
        internAtom(connection, "_NET_STARTUP_INFO_BEGIN"),
        internAtom(connection, "_NET_STARTUP_INFO"),
    };
    return known;
}

bool isIconic(xcb_connection_t *connection, xcb_window_t window)
{
    // WM_STATE: state, icon window
    constexpr std::size_t wmStateLength = 2;
    constexpr std::uint32_t iconicState = 3;
    const xcb_atom_t wmState = x11Atoms(connection).wmState;
    // WM_STATE is both the property's name and its type; a window without it counts as not iconic.
    const auto state = property<wmStateLength>(connection, window, wmState, wmState);
    return state && (*state)[0] == iconicState;
}
