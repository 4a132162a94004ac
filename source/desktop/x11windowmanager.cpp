// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "windowmanager.h"

#include "x11connection.h"

#include <QWindow>

namespace
{
// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status
constexpr std::uint32_t motifHintsLength = 5;
constexpr std::uint32_t motifFunctionsGiven = 1U << 0;
constexpr std::uint32_t motifFunctionMinimise = 1U << 3;
// WM_STATE: state, icon window
constexpr std::uint32_t wmStateLength = 2;
constexpr std::uint32_t iconicState = 3;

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
    auto hints = property<motifHintsLength>(connection, id, atom, atom);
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
    const xcb_atom_t wmState = atoms(connection).wmState;
    const auto state = property<wmStateLength>(connection, xcb_window_t(window->winId()), wmState, wmState);
    return state && (*state)[0] == iconicState;
}
