// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "designlabel.h"

/// A fixed caption that reports a click on it. One made pressable acts as a button as well: it
/// takes the keyboard focus, Space, Return and Enter press it as a click does, it marks its
/// focus with a dotted line inside its border, and assistive technologies see a push button
/// with a press action.
class CaptionLabel : public DesignLabel
{
    Q_OBJECT

public:
    explicit CaptionLabel(const QString &text, QWidget *parent = nullptr);

    /// Makes the caption act as a button, its focus marked in the given colour.
    void makePressable(const QColor &focusMark);
    bool isPressable() const;

    /// Reports a click once control is back in the event loop, so that what the click opens
    /// does not hold up the caller (an assistive technology waits for its press to return).
    void pressLater();

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintMarks(QPainter &painter, const DevicePixels &pixels) override;

private:
    QColor m_focusMark;
};
