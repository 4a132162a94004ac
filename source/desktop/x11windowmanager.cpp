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
    const xcb_atom_t atom = x11Atoms(connection).motifHints;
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
    return isIconic(connection, xcb_window_t(window->winId()));
}
