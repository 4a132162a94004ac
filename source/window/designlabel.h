// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

/// A label of the window's design: a fixed place, a thin border inside it and one line of text,
/// drawn on whole device pixels. At a display scale of 125, 150 or 175 % a border one logical
/// pixel wide falls across the pixels' edges, shows one or two pixels wide and takes the text's
/// room; so the border is as many device pixels wide as the scale has whole ones (one up to 199 %,
/// two at 200 %), and the text stands on whole pixels in the middle of the room inside it.
class DesignLabel : public QLabel
{
    Q_OBJECT

public:
    DesignLabel(const QString &text, QWidget *parent);

protected:
    /// The label as pixels of the device it is drawn on.
    struct DevicePixels {
        /// the pixels the label covers whole
        QRect outer;
        /// the border's width
        int border = 1;
        /// within the border
        QRect inside() const { return outer.adjusted(border, border, -border, -border); }
    };

    void paintEvent(QPaintEvent *event) override;
    /// Draws what a kind of label shows beyond its border and text; the painter draws in device pixels.
    virtual void paintMarks(QPainter &painter, const DevicePixels &pixels);

private:
    void paintText(QPainter &painter, const DevicePixels &pixels) const;
};
