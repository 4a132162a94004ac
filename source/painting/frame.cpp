// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "frame.h"

#include <QPainter>

// Paints each side at its full length, so the bars overlap at the corners and leave no gap.
void fillFrame(QPainter &painter, const QRect &outer, int width, const QColor &colour)
{
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    // bottom() is the last row inside: with top 0, height 17 and width 2, the bar starts at 16 - 2
    // + 1 = 15.
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), colour);
}
