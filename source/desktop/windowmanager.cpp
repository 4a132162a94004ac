// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "windowmanager.h"

#include <QWindow>

// Windows minimises a window without a minimise box when the program asks, so there is nothing
// to allow.
void allowMinimising(QWindow *) { }

// Elsewhere Qt's window state changes only at the window system's word.
bool isMinimisedByWindowManager(const QWindow *window)
{
    return window->windowStates() & Qt::WindowMinimized;
}
