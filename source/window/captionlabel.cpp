// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "captionlabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace
{
// the separators' white: it stands out on the black ground where the caption's blue would not
constexpr QColor focusMarkColour {255, 255, 255};

bool isPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

CaptionLabel::CaptionLabel(const QString &text, QWidget *parent) : QLabel(text, parent) { }

bool CaptionLabel::isPressable() const
{
    return focusPolicy() != Qt::NoFocus;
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
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(focusMarkColour, 1, Qt::DotLine));
    // just inside the border, on the ground between border and text: the caption keeps its place,
    // border and text, and the text has no room to spare at the labels' fixed height
    // (a line's middle on the pixels' middles keeps it off the border at any scale)
    painter.drawRect(QRectF(contentsRect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
