// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"

/// Chooses the window system that Qt shows the window on, before Qt starts, since Qt aborts with a
/// stack of messages when the one it wants cannot be reached. Fails where there is no display to
/// show on, in words for one line on standard error, e.g. "no X server answers on display :5 (it
/// may have ended); start KelVora from a desktop session, or under xvfb-run". A platform the user
/// chose (QT_QPA_PLATFORM) is left to Qt, errors included.
/// On X11 systems it also keeps D-Bus from starting a session bus of its own for the display.
Result chooseWindowSystem();
