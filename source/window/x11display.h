// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

/// Why the X11 display that DISPLAY names cannot take the window, in words for one line on
/// standard error, or the empty text when it answers. It opens and closes a connection as Qt is
/// about to, so that a display that is not set, has no server or refuses the connection is told
/// plainly instead of in Qt's abort; e.g. "no X server answers on display :5 (it may have ended)".
QString x11DisplayProblem();
