// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "overlayicon.h"

#include "pixels.h"

#include <QTest>

// The taskbar's overlay icon at the sizes Windows asks for at 100, 125, 150, 175 and 200 %: an even
// edge of whole pixels, and the text inside it with a pixel of room, centred, as large as fits.
namespace
{
const QColor plate(0, 0, 0);
const QColor edge(192, 192, 192);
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
    QCOMPARE(borderWidth(icon, edge), expectedEdge);
    // the corners are the edge too, so the plate shows whole on any taskbar's colour
    for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)}) {
        QCOMPARE(icon.pixelColor(corner), edge);
    }

    const QRect inside = icon.rect().adjusted(expectedEdge, expectedEdge, -expectedEdge, -expectedEdge);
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
}

QTEST_MAIN(TestOverlayIcon)
#include "tst_overlayicon.moc"
