// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "overlayicon.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>

#include <utility>

namespace
{
constexpr QColor plate {0, 0, 0};
constexpr QColor edge {192, 192, 192};
constexpr QColor ink {255, 255, 255};
// the edge is one device pixel wide up to 150 % and two from 175 % on, as Windows draws its own
constexpr int pixelsPerEdgePixel = 28;
// room between the edge and the text
constexpr int margin = 1;

// Faces whose digits are narrow enough for three characters in a few pixels: Windows' own, then
// the narrow one the window's labels use where there is no Windows face.
QFont overlayFont(int pixelHeight)
{
    QFont font(QStringList {u"Segoe UI"_qs, u"Liberation Sans Narrow"_qs}, -1, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    // glyphs on whole pixels, crisp at a few pixels' height
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The pixels that @p text covers when drawn with @p font, relative to the point it is drawn at.
// Drawn and looked at, not measured: font engines' boxes differ from their ink by a pixel or two
// at these sizes (Windows' own by up to four at 200 %).
QRect inkOf(const QString &text, const QFont &font)
{
    const int room = 4 * QFontInfo(font).pixelSize();
    QImage scratch(room, room, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    const QPoint origin(room / 4, room * 3 / 4);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(origin, text);
    painter.end();
    QRect inked;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(scratch.pixel(x, y)) != 0) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    return inked.translated(-origin);
}

// The largest font whose text, as drawn, fits into the given room, and where its ink falls.
std::pair<QFont, QRect> fittingFont(const QString &text, const QSize &room)
{
    for (int pixels = room.height() + margin; pixels > 1; --pixels) {
        const QFont font = overlayFont(pixels);
        const QRect inked = inkOf(text, font);
        if (inked.width() <= room.width() && inked.height() <= room.height()) {
            return {font, inked};
        }
    }
    const QFont smallest = overlayFont(1);
    return {smallest, inkOf(text, smallest)};
}
} // namespace

QImage overlayIcon(const QString &text, int side)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    const int edgeWidth = 1 + side / pixelsPerEdgePixel;
    QPainter painter(&icon);
    painter.fillRect(icon.rect(), edge);
    const QRect inside = icon.rect().adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth);
    painter.fillRect(inside, plate);

    const QRect room = inside.adjusted(margin, margin, -margin, -margin);
    const auto [font, inked] = fittingFont(text, room.size());
    // the ink's own box centred in the room, on whole pixels
    const QPoint origin(room.left() + (room.width() - inked.width()) / 2 - inked.left(),
        room.top() + (room.height() - inked.height()) / 2 - inked.top());
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(origin, text);
    return icon;
}
