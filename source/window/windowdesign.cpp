// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "windowdesign.h"

#include "designlabel.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QRect>
#include <QWidget>

namespace WindowDesign
{
namespace
{
QRect pixelRect(const LabelDesign &design)
{
    return QRect(fromTwips(design.left), fromTwips(design.top), fromTwips(design.width), fromTwips(design.height));
}

QFont labelFont()
{
    // "MS Sans Serif" 8.25 pt where it exists, otherwise a narrow sans-serif face of that size, since
    // the wider common faces cut "Days Remaining:" and "Hours" at the labels' fixed widths
    QFont font(QStringList {u"MS Sans Serif"_qs, u"Liberation Sans Narrow"_qs}, -1, QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}
} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const QFileInfo &image : QDir(u":/icons"_qs).entryInfoList(QDir::Files)) {
        icon.addFile(image.filePath());
    }
    return icon;
}

// The desktop has no separate menu-text and window-text colours here: both are the palette's
// window-text colour, black in the usual schemes.
QColor systemTextColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

void paint(QWidget *widget, const QColor &background, const QColor &foreground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void applyDesign(DesignLabel *label, const LabelDesign &design, const QString &objectName, const QColor &background,
    const QColor &foreground)
{
    label->setObjectName(objectName);
    label->setGeometry(pixelRect(design));
    label->setAlignment(design.alignment);
    label->setFont(labelFont());
    paint(label, background, foreground);
}
} // namespace WindowDesign
