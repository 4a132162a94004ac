// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

/// Gives assistive technologies what the window's own widgets do not tell them: the window is a
/// frame named by its title (the running time while minimised), a caption that takes the focus
/// is a push button with a press action, a value is read with its meaning, and a line is a
/// separator. The interfaces are made only when an assistive technology asks, so nothing of this
/// runs without one. Installing more than once changes nothing.
void installAccessibleInterfaces();
