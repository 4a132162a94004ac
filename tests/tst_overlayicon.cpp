// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "overlayicon.h"

#include "pixels.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

// The taskbar's overlay icon at the sizes Windows asks for at 100, 125, 150, 175 and 200 %: an even
// edge of whole pixels, and the text inside it with a pixel of room, centred, as large as fits, in
// colours that stand out of light and dark taskbars alike; its digits tall enough to read and its
// unit told apart in every state a run passes through.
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

// about the least height at which a digit still reads as itself
constexpr int readableDigitRows = 7;

// What a drawn overlay shows, read from its pixels: where the number's digits and the unit's mark are.
struct Reading {
    QRect digits;
    QRect unit;
    QString text;
};

// The runs of indices from @p first to @p last for which @p inked holds, each as its first and last.
template<typename Inked> QList<std::pair<int, int>> runsOf(int first, int last, Inked inked)
{
    QList<std::pair<int, int>> runs;
    for (int at = first; at <= last; ++at) {
        if (!inked(at)) {
            continue;
        }
        if (!runs.isEmpty() && runs.back().second == at - 1) {
            runs.back().second = at;
        } else {
            runs.append({at, at});
        }
    }
    return runs;
}

// Only a pixel that stands out of the plate as a graphic's part must counts as ink here, so that the
// faint edge that smoothing leaves beside a stroke adds no row to a digit.
Reading readOverlay(const QImage &icon)
{
    const int edgeWidth = borderWidth(icon, icon.pixelColor(0, 0));
    const QRect inside = icon.rect().adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth);
    const QColor plate = icon.pixelColor(inside.topLeft());
    const auto seen = [&](int x, int y) { return contrast(icon.pixelColor(x, y), plate) >= graphicContrast; };
    const auto seenIn = [&](const QRect &area) {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (seen(x, y)) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    };
    const auto rowInked = [&](int y) { return !seenIn(QRect(inside.left(), y, inside.width(), 1)).isEmpty(); };
    const auto rows = runsOf(inside.top(), inside.bottom(), rowInked);
    Reading reading;
    if (rows.size() >= 2) {
        // the number on top, the unit's mark beneath it
        reading.text = u"stacked"_qs;
        reading.digits = seenIn(
            QRect(inside.left(), rows.front().first, inside.width(), rows.front().second - rows.front().first + 1));
        reading.unit
            = seenIn(QRect(inside.left(), rows.at(1).first, inside.width(), inside.bottom() - rows.at(1).first + 1));
    } else if (rows.size() == 1) {
        // in one line the unit's letter is the last glyph, apart from the digits by a column of plate
        reading.text = u"in one line"_qs;
        const auto columnInked = [&](int x) { return !seenIn(QRect(x, inside.top(), 1, inside.height())).isEmpty(); };
        const auto columns = runsOf(inside.left(), inside.right(), columnInked);
        if (columns.size() >= 2) {
            reading.digits = seenIn(QRect(columns.front().first, inside.top(),
                columns.at(columns.size() - 2).second - columns.front().first + 1, inside.height()));
            reading.unit = seenIn(QRect(
                columns.back().first, inside.top(), columns.back().second - columns.back().first + 1, inside.height()));
        }
    }
    const auto boxText = [](const QRect &box) -> QString {
        return QString::number(box.x()) % u',' % QString::number(box.y()) % u' ' % QString::number(box.width()) % u'x'
            % QString::number(box.height());
    };
    reading.text += u": digits at "_qs % boxText(reading.digits) % u", unit at " % boxText(reading.unit);
    return reading;
}

// The texts a run passes through, as the taskbar is given them: each unit from its first value to its last.
struct UnitSpan {
    char16_t symbol;
    int first;
    int last;
    const char *name;
};
constexpr std::array<UnitSpan, 5> unitSpans {{
    {u'm', 0, 59, "minutes"},
    {u'h', 1, 23, "hours"},
    {u'd', 1, 99, "days"},
    {u'w', 14, 99, "weeks"},
    {u'y', 1, 99, "years"},
}};

// 100, 125 and 150 %, where the room is smallest for three glyphs
constexpr std::array<int, 3> smallSides {16, 20, 24};
} // namespace

class TestOverlayIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawn_data();
    void drawn();
    void digitsReadable_data();
    void digitsReadable();
    void everyState_data();
    void everyState();
    void unitsApart_data();
    void unitsApart();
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

void TestOverlayIcon::digitsReadable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");

    const QList<std::pair<const char *, QString>> states {
        {"0 minutes", u"0m"_qs},
        {"45 minutes", u"45m"_qs},
        {"59 minutes", u"59m"_qs},
        {"1 hour", u"1h"_qs},
        {"3 hours", u"3h"_qs},
        {"10 hours", u"10h"_qs},
        {"23 hours", u"23h"_qs},
        {"1 day", u"1d"_qs},
        {"6 days", u"6d"_qs},
        {"99 days", u"99d"_qs},
        {"14 weeks", u"14w"_qs},
        {"99 weeks", u"99w"_qs},
        {"1 year", u"1y"_qs},
        {"10 years", u"10y"_qs},
    };
    for (const auto &[name, text] : states) {
        for (const int side : smallSides) {
            QTest::addRow("%s at %d px", name, side) << text << side;
        }
    }
}

// The digits' height as drawn, and the unit's mark beside or beneath them, apart from the digits.
void TestOverlayIcon::digitsReadable()
{
    QFETCH(QString, text);
    QFETCH(int, side);

    const Reading reading = readOverlay(overlayIcon(text, side).convertToFormat(QImage::Format_ARGB32));
    const QString what = text % u' ' % reading.text;
    QVERIFY2(!reading.digits.isEmpty() && !reading.unit.isEmpty(), qPrintable(what));
    QVERIFY2(reading.digits.height() >= readableDigitRows, qPrintable(what));
    QVERIFY2(!reading.digits.intersects(reading.unit), qPrintable(what));
    qInfo("%s", qPrintable(what));
}

void TestOverlayIcon::everyState_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("unit");

    for (int unit = 0; unit < int(unitSpans.size()); ++unit) {
        for (const int side : smallSides) {
            const UnitSpan &span = unitSpans.at(unit);
            QTest::addRow("%s %d to %d at %d px", span.name, span.first, span.last, side) << side << unit;
        }
    }
}

// Each value of each unit, as a run passes through them, with digits of the readable height at least.
void TestOverlayIcon::everyState()
{
    QFETCH(int, side);
    QFETCH(int, unit);

    const UnitSpan &span = unitSpans.at(unit);
    int lowest = side;
    for (int value = span.first; value <= span.last; ++value) {
        const QString text = QString::number(value) % QChar(span.symbol);
        const Reading reading = readOverlay(overlayIcon(text, side).convertToFormat(QImage::Format_ARGB32));
        QVERIFY2(!reading.unit.isEmpty(), qPrintable(text % u' ' % reading.text));
        QVERIFY2(reading.digits.height() >= readableDigitRows, qPrintable(text % u' ' % reading.text));
        lowest = std::min(lowest, int(reading.digits.height()));
    }
    qInfo("digits at least %d px tall", lowest);
}

void TestOverlayIcon::unitsApart_data()
{
    QTest::addColumn<int>("side");
    for (const int side : smallSides) {
        QTest::addRow("%d px", side) << side;
    }
}

// The same number with each unit: the unit's marks differ, so that no unit reads as another.
void TestOverlayIcon::unitsApart()
{
    QFETCH(int, side);

    QList<std::pair<QChar, QImage>> marks;
    for (const UnitSpan &span : unitSpans) {
        const QImage icon = overlayIcon(u"45"_qs % QChar(span.symbol), side).convertToFormat(QImage::Format_ARGB32);
        const Reading reading = readOverlay(icon);
        QVERIFY2(!reading.unit.isEmpty(), qPrintable(QChar(span.symbol) % u' ' % reading.text));
        const QImage mark = icon.copy(reading.unit);
        for (const auto &[symbol, other] : std::as_const(marks)) {
            QVERIFY2(mark != other, qPrintable(symbol % u" and "_qs % QChar(span.symbol) % u" draw the same mark"));
        }
        marks.append({QChar(span.symbol), mark});
    }
}

QTEST_MAIN(TestOverlayIcon)
#include "tst_overlayicon.moc"
