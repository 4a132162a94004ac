// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "overlayicon.h"

#include "pixels.h"

#include <QTest>

#include <algorithm>
#include <cmath>

// The taskbar's overlay icon at the sizes Windows asks for at 100, 125, 150, 175 and 200 %: an even
// edge of whole pixels, and the text inside it with a pixel of room, centred, as large as fits, in
// colours that stand out of light and dark taskbars alike.
namespace
{
// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same) to 21 (black and white).
double contrast(const QColor &one, const QColor &other)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear
            = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

// WCAG's least contrast for the parts of a graphic that one must see, and for small text (AAA)
constexpr double graphicContrast = 3;
constexpr double textContrast = 7;

QString colourText(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}
} // namespace

class TestOverlayIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawn_data();
    void drawn();
};

void TestOverlayIcon::drawn_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("expectedEdge");

    const QList<std::pair<int, int>> scales {{100, 1}, {125, 1}, {150, 1}, {175, 2}, {200, 2}};
    // the narrowest and the widest of each unit
    for (const QString &text : {u"0m"_qs, u"45m"_qs, u"23h"_qs, u"1d"_qs, u"99d"_qs, u"14w"_qs, u"10y"_qs}) {
        for (const auto &[percent, edge] : scales) {
            const int side = 16 * percent / 100;
            QTest::addRow("%s at %d %%", qPrintable(text), percent) << side << edge;
        }
    }
}

void TestOverlayIcon::drawn()
{
    QFETCH(int, side);
    QFETCH(int, expectedEdge);
    const QString text = QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0);

    const QImage icon = overlayIcon(text, side).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(side, side));
    const QColor edge = icon.pixelColor(0, 0);
    QCOMPARE(edge.alpha(), 255);
    QCOMPARE(borderWidth(icon, edge), expectedEdge);
    // the corners are the edge too, so the plate shows whole on any taskbar's colour
    for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)}) {
        QCOMPARE(icon.pixelColor(corner), edge);
    }

    const QRect inside = icon.rect().adjusted(expectedEdge, expectedEdge, -expectedEdge, -expectedEdge);
    // the text keeps a pixel off the edge, so the inside's corner is the plate
    const QColor plate = icon.pixelColor(inside.topLeft());
    const QString colours = u"edge "_qs % colourText(edge) % u", plate " % colourText(plate);
    QVERIFY2(contrast(edge, plate) >= graphicContrast, qPrintable(colours));
    // on the lightest taskbar and on the darkest, the plate or its edge stands out of it
    for (const QColor taskbar : {QColor(Qt::white), QColor(Qt::black)}) {
        QVERIFY2(std::max(contrast(edge, taskbar), contrast(plate, taskbar)) >= graphicContrast,
            qPrintable(colours % u" on a taskbar of " % colourText(taskbar)));
    }

    const QRect ink = inkBounds(icon, inside, plate);
    const QString where = u"text '"_qs % text % u"' inked at " % QString::number(ink.x()) % u','
        % QString::number(ink.y()) % u' ' % QString::number(ink.width()) % u'x' % QString::number(ink.height())
        % u" inside " % QString::number(inside.x()) % u',' % QString::number(inside.y()) % u' '
        % QString::number(inside.width()) % u'x' % QString::number(inside.height());
    QVERIFY2(!ink.isEmpty(), qPrintable(where));
    // a pixel of plate between the text and the edge on every side
    QVERIFY2(inside.adjusted(1, 1, -1, -1).contains(ink), qPrintable(where));
    // centred, to the pixel
    QVERIFY2(qAbs((ink.left() - inside.left()) - (inside.right() - ink.right())) <= 1, qPrintable(where));
    QVERIFY2(qAbs((ink.top() - inside.top()) - (inside.bottom() - ink.bottom())) <= 1, qPrintable(where));
    // as large as fits: it fills its room one way or the other, but for the step to the next font
    // size, which Windows' font engine takes in whole pixels of each glyph (three at 200 %)
    const QSize room = inside.adjusted(1, 1, -1, -1).size();
    QVERIFY2(ink.width() * 6 >= room.width() * 5 || ink.height() * 6 >= room.height() * 5, qPrintable(where));
    // the glyphs' strokes, where they cover whole pixels, read on the plate as small text must
    QColor strongest = plate;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (contrast(icon.pixelColor(x, y), plate) > contrast(strongest, plate)) {
                strongest = icon.pixelColor(x, y);
            }
        }
    }
    QVERIFY2(contrast(strongest, plate) >= textContrast,
        qPrintable(where % u": text " % colourText(strongest) % u"; " % colours));
}

QTEST_MAIN(TestOverlayIcon)
#include "tst_overlayicon.moc"
