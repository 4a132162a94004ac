// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

/// The small icon that a taskbar draws over a corner of the program's button: @p text, a few
/// characters such as "45m", in white on a black plate with a light grey edge, which reads on
/// light and on dark taskbars alike. @p side is the icon's width and height in device pixels, 16 at
/// 100 % and 32 at 200 %; plate, edge and text stand on whole pixels, and the text is the largest
/// that fits inside the edge with a pixel to spare.
QImage overlayIcon(const QString &text, int side);
