// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "windowmanager.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace
{
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status
constexpr std::uint32_t motifHintsLength = 5;
constexpr std::uint32_t motifFunctionsGiven = 1U << 0;
constexpr std::uint32_t motifFunctionMinimise = 1U << 3;
// WM_STATE: state, icon window
constexpr std::uint32_t wmStateLength = 2;
constexpr std::uint32_t iconicState = 3;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

struct Atoms {
    xcb_atom_t motifHints;
    xcb_atom_t wmState;
};

// An atom keeps its number for as long as the X server runs, so each is asked for once.
const Atoms &atoms(xcb_connection_t *connection)
{
    static const Atoms known {internAtom(connection, "_MOTIF_WM_HINTS"), internAtom(connection, "WM_STATE")};
    return known;
}

// A window's property as its first 32-bit words, as many as the array holds; none when the property
// is missing, shorter or not of its own type (both properties read here are typed by their names).
template<std::size_t size>
std::optional<std::array<std::uint32_t, size>> property(xcb_connection_t *connection, xcb_window_t id, xcb_atom_t atom)
{
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, id, atom, atom, 0, size);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<std::array<std::uint32_t, size>> words;
    if (reply && reply->format == 32 && std::size_t(xcb_get_property_value_length(reply)) == sizeof(*words)) {
        words.emplace();
        std::memcpy(words->data(), xcb_get_property_value(reply), sizeof(*words));
    }
    std::free(reply);
    return words;
}

xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
} // namespace

// Qt writes the minimise function into the window's Motif hints only together with the minimise
// button. mutter takes a window without that function for one that must never be minimised and
// refuses the program's own request too, so the window would stay on screen for good on GNOME.
// Here the function is added after Qt wrote the hints, the decorations left as they are.
void allowMinimising(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return;
    }
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t atom = atoms(connection).motifHints;
    auto hints = property<motifHintsLength>(connection, id, atom);
    // without the functions given, every function is allowed already
    if (!hints || !((*hints)[0] & motifFunctionsGiven)) {
        return;
    }
    (*hints)[1] |= motifFunctionMinimise;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, motifHintsLength, hints->data());
    xcb_flush(connection);
}

// Qt's X11 window reports minimised from the program's own request and the state hint it wrote
// itself, before the window manager has answered; WM_STATE is the window manager's own.
bool isMinimisedByWindowManager(const QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return window->windowStates() & Qt::WindowMinimized;
    }
    const auto state = property<wmStateLength>(connection, xcb_window_t(window->winId()), atoms(connection).wmState);
    return state && (*state)[0] == iconicState;
}
