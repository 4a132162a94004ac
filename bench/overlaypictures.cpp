// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

// Draws docs/overlay.png from the overlay's own drawing code: the taskbar's overlay icon in the states
// a run passes through at 100, 125 and 150 %, as drawn on a light and a dark taskbar, and magnified
// so that each pixel shows. Run by scripts/overlay-pictures.sh, which pins the fonts as the tests do.

#include "overlayicon.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <array>
#include <cstdio>

namespace
{
constexpr std::array<int, 3> percents {100, 125, 150};
constexpr int smallIconSide = 16;
constexpr int magnified = 6;
constexpr int spacing = 8;
constexpr int labelWidth = 64;
// Windows 11's taskbar in its light and its dark mode
constexpr QColor lightTaskbar {243, 243, 243};
constexpr QColor darkTaskbar {32, 32, 32};
constexpr QColor page {255, 255, 255};
constexpr QColor labelInk {0, 0, 0};

int sideAt(int percent)
{
    return smallIconSide * percent / 100;
}
} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s picture.png\n", argv[0]);
        return 2;
    }
    const QStringList states {
        u"0m"_qs, u"45m"_qs, u"59m"_qs, u"3h"_qs, u"23h"_qs, u"6d"_qs, u"99d"_qs, u"14w"_qs, u"2y"_qs};
    const int largest = sideAt(percents.back());
    const int cell = largest * magnified + spacing;
    const int barHeight = largest + 2 * spacing;
    const int width = labelWidth + int(states.size()) * cell;
    const int captionHeight = 20;
    const int height = captionHeight + int(percents.size()) * (2 * barHeight + largest * magnified + 3 * spacing);

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(page);
    QPainter painter(&sheet);
    QFont labelFont(u"Liberation Sans"_qs);
    labelFont.setPixelSize(13);
    painter.setFont(labelFont);
    painter.setPen(labelInk);
    for (int column = 0; column < states.size(); ++column) {
        painter.drawText(QRect(labelWidth + column * cell, 0, cell, captionHeight), Qt::AlignCenter, states.at(column));
    }
    int top = captionHeight;
    for (const int percent : percents) {
        const int side = sideAt(percent);
        painter.drawText(QRect(0, top, labelWidth, 2 * barHeight), Qt::AlignVCenter | Qt::AlignLeft,
            QString::number(percent) + u" %\n"_qs + QString::number(side) + u" px"_qs);
        // as the taskbar shows it, pixel for pixel, on either taskbar
        for (const QColor &taskbar : {lightTaskbar, darkTaskbar}) {
            painter.fillRect(labelWidth, top, width - labelWidth, barHeight, taskbar);
            for (int column = 0; column < states.size(); ++column) {
                painter.drawImage(QPoint(labelWidth + column * cell + (cell - side) / 2, top + (barHeight - side) / 2),
                    overlayIcon(states.at(column), side));
            }
            top += barHeight;
        }
        top += spacing;
        for (int column = 0; column < states.size(); ++column) {
            const QImage icon = overlayIcon(states.at(column), side);
            painter.drawImage(QPoint(labelWidth + column * cell + (cell - side * magnified) / 2, top),
                icon.scaled(icon.size() * magnified, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        top += largest * magnified + 2 * spacing;
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "kelvora: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
