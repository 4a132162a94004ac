// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "designlabel.h"

#include <QPainter>
#include <QtMath>

void DesignLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QTransform logical = painter.worldTransform();
    const QTransform toDevice = painter.deviceTransform();
    // A label may begin or end part of the way into a device pixel, as 27 logical pixels make 33.75
    // at 125 %. It owns the pixels that Qt rounds its edges to, where it clips and fills it.
    const QRectF placed = toDevice.mapRect(QRectF(rect()));
    const QRect outer(QPoint(qRound(placed.left()), qRound(placed.top())),
        QPoint(qRound(placed.right()) - 1, qRound(placed.bottom()) - 1));
    const DevicePixels pixels {outer, qMax(1, qFloor(devicePixelRatioF()))};

    painter.setWorldTransform(toDevice.inverted() * logical);
    const QColor border = palette().color(foregroundRole());
    painter.fillRect(QRect(outer.topLeft(), QSize(outer.width(), pixels.border)), border);
    painter.fillRect(QRect(outer.left(), outer.bottom() - pixels.border + 1, outer.width(), pixels.border), border);
    painter.fillRect(QRect(outer.topLeft(), QSize(pixels.border, outer.height())), border);
    painter.fillRect(QRect(outer.right() - pixels.border + 1, outer.top(), pixels.border, outer.height()), border);
    paintMarks(painter, pixels);
    painter.setWorldTransform(logical);
    paintText(painter, pixels);
}

void DesignLabel::paintMarks(QPainter &, const DevicePixels &) { }

void DesignLabel::paintText(QPainter &painter, const DevicePixels &pixels) const
{
    if (text().isEmpty()) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QFontMetricsF metrics(font(), this);
    const QRect room = pixels.inside();
    // Across, as a framed label aligns its text, indented by half an x in whole logical pixels; the
    // glyphs take fractions of a pixel there.
    qreal x = room.left() + QFontMetrics(font(), this).horizontalAdvance(u'x') / 2 * ratio;
    if (alignment() & Qt::AlignHCenter) {
        x = room.left() + (room.width() - metrics.horizontalAdvance(text()) * ratio) / 2;
    }
    // Down, the font's line in the middle of the room, its baseline on a whole pixel.
    const qreal line = (metrics.ascent() + metrics.descent()) * ratio;
    const qreal baseline = qRound(room.top() + (room.height() - line) / 2 + metrics.ascent() * ratio);

    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(painter.deviceTransform().inverted().map(QPointF(x, baseline)), text());
}
