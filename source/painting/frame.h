// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

class QColor;
class QPainter;
class QRect;

/// Fills a frame of @p width pixels in @p colour just inside @p outer, as four filled bars, so
/// that each side is the same whole number of pixels wide at any scale, where a pen's line would
/// be spread over two rows of pixels. E.g. a 1-pixel frame around a label's 60 x 17 pixels.
void fillFrame(QPainter &painter, const QRect &outer, int width, const QColor &colour);
