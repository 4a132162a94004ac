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

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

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
    QLabel::mouseReleaseEvent(event);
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
    QLabel::keyPressEvent(event);
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!isPressable() || !hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(m_focusMark, 1, Qt::DotLine));
    // Just inside the border, on the ground between border and text, since the text has no room
    // to spare at the labels' fixed height. The line's middle runs half a pixel in, so that it
    // stays off the border at any scale.
    painter.drawRect(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
