// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "captionlabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace
{
bool isPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent) : DesignLabel(text, parent) { }

void CaptionLabel::makePressable(const QColor &focusMark)
{
    m_focusMark = focusMark;
    setFocusPolicy(Qt::StrongFocus);
}

bool CaptionLabel::isPressable() const
{
    return m_focusMark.isValid();
}

void CaptionLabel::pressLater()
{
    QTimer::singleShot(0, this, &CaptionLabel::clicked);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // as with a button, a press that leaves the caption before its release is taken back
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
        return;
    }
    DesignLabel::mouseReleaseEvent(event);
}

void CaptionLabel::keyPressEvent(QKeyEvent *event)
{
    if (isPressable() && isPressKey(event->key())) {
        // a held key must not open one prompt after another
        if (!event->isAutoRepeat()) {
            Q_EMIT clicked();
        }
        return;
    }
    DesignLabel::keyPressEvent(event);
}

void CaptionLabel::paintMarks(QPainter &painter, const DevicePixels &pixels)
{
    if (!isPressable() || !hasFocus()) {
        return;
    }
    // Just inside the border, as wide as it, on the ground between border and text, since the text
    // has no room to spare at the labels' fixed height. The pen's middle runs half its width in.
    QPen pen(m_focusMark, pixels.border, Qt::DotLine);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const qreal half = pixels.border / 2.0;
    painter.drawRect(QRectF(pixels.inside()).adjusted(half, half, -half, -half));
}
