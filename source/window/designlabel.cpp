// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "designlabel.h"

#include "frame.h"

#include <QPainter>
#include <QtMath>

DesignLabel::DesignLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // the box it draws itself, told to whoever asks the frame
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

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
    fillFrame(painter, outer, pixels.border, border);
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
    const QRect room = pixels.inside();
    // In the font's metrics at the label's logical size, scaled to the device's pixels. Across,
    // centred or indented by half an x as a framed label indents it; the glyphs may take fractions
    // of a pixel there.
    const QFontMetricsF metrics(font(), this);
    qreal x = room.left() + QFontMetrics(font(), this).horizontalAdvance(u'x') / 2 * ratio;
    if (alignment() & Qt::AlignHCenter) {
        x = room.left() + (room.width() - metrics.horizontalAdvance(text()) * ratio) / 2;
    }
    // Down, the capitals and half the descent in the middle, the baseline on a whole pixel: the
    // font's full line would sit low, its ascent keeping room above the capitals, and the
    // descenders would reach the border; the capitals alone would leave the digits high.
    const qreal letters = (metrics.capHeight() + metrics.descent() / 2) * ratio;
    const qreal baseline = qRound(room.top() + (room.height() - letters) / 2 + metrics.capHeight() * ratio);

    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(painter.deviceTransform().inverted().map(QPointF(x, baseline)), text());
}
