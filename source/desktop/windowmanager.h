// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

class QWindow;

/// Lets the window manager minimise a window whose frame shows no minimise button, so that the
/// window's own request to be minimised is granted. Call it once the native window exists and
/// before it is shown; it leaves the buttons the window asked for as they are.
void allowMinimising(QWindow *window);

/// Whether the window manager holds the window minimised now, by its own word. Qt's window state
/// may say minimised before that: from the program's request, until the window manager answers.
bool isMinimisedByWindowManager(const QWindow *window);
