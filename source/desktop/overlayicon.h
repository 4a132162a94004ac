// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

/// The small icon that a taskbar draws over a corner of the program's button: @p text, a number and
/// the letter of its unit such as "45m", in white on a black plate with a light grey edge, which
/// reads on light and on dark taskbars alike. @p side is the icon's width and height in device
/// pixels, 16 at 100 % and 32 at 200 %; plate, edge and text stand on whole pixels, and the text is
/// the largest that fits inside the edge with a pixel to spare.
///
/// Where the number and its letter side by side would draw the digits less than 7 pixels tall
/// (16 and 20 pixels with Liberation Sans Narrow, the whole of "45m" in 12 pixels' width), the
/// number stands alone on top, as tall as the room leaves it, and the unit beneath it as a mark of
/// 4 pixels' height drawn on whole pixels: at 16 pixels "45" is 7 pixels tall over a 5 by 3 "m".
QImage overlayIcon(const QString &text, int side);
