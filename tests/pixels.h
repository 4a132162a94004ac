// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// What the drawing tests read of a picture, in device pixels.

/// The rectangle that the ink covers inside @p area: what differs from the @p background there.
inline QRect inkBounds(const QImage &image, const QRect &area, const QColor &background)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

/// How many pixels wide the @p border runs in from the middle of each side of the picture, the
/// same on all four sides; 0 when the sides differ.
inline int borderWidth(const QImage &image, const QColor &border)
{
    const auto run = [&](QPoint from, QPoint step) {
        int width = 0;
        for (QPoint at = from; image.rect().contains(at) && image.pixelColor(at) == border; at += step) {
            ++width;
        }
        return width;
    };
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    const int top = run({middleX, 0}, {0, 1});
    const bool even = run({middleX, image.height() - 1}, {0, -1}) == top && run({0, middleY}, {1, 0}) == top
        && run({image.width() - 1, middleY}, {-1, 0}) == top;
    return even ? top : 0;
}
