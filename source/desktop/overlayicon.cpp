// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "overlayicon.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QPainter>

#include <array>
#include <optional>
#include <utility>

namespace
{
constexpr QColor plate {0, 0, 0};
constexpr QColor edge {192, 192, 192};
constexpr QColor ink {255, 255, 255};
// the edge is one device pixel wide up to 150 % and two from 175 % on, as Windows draws its own
constexpr int pixelsPerEdgePixel = 28;
// room between the edge and the text
constexpr int margin = 1;
// about the least height at which a digit still reads as itself
constexpr int readableDigitRows = 7;
// between the number and the unit's mark beneath it
constexpr int stackGap = 1;

// A unit's letter drawn pixel by pixel, for where there is no room for the font's: at 4 pixels' height
// a font's outline blurs into a blot, these stay the letters of the pixel fonts that small screens use.
struct UnitMark {
    char16_t symbol;
    std::array<const char *, 4> rows;
};

constexpr int unitMarkRows = 4;
constexpr std::array<UnitMark, 5> unitMarks {{
    {u'm', {"     ", "## # ", "# # #", "# # #"}},
    {u'h', {"#  ", "###", "# #", "# #"}},
    {u'd', {"  #", "###", "# #", "###"}},
    {u'w', {"     ", "#   #", "# # #", " # # "}},
    {u'y', {"# #", "# #", " # ", " # "}},
}};

std::optional<UnitMark> unitMarkOf(QChar symbol)
{
    for (const UnitMark &mark : unitMarks) {
        if (mark.symbol == symbol) {
            return mark;
        }
    }
    return std::nullopt;
}

int unitMarkWidth(const UnitMark &mark)
{
    return int(qstrlen(mark.rows.front()));
}

// Faces whose digits are narrow enough for three characters in a few pixels: Windows' own, then
// the narrow one the window's labels use where there is no Windows face.
QFont overlayFont(int pixelHeight)
{
    QFont font(QStringList {u"Segoe UI"_qs, u"Liberation Sans Narrow"_qs}, -1, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    // glyphs on whole pixels, crisp at a few pixels' height
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// what covers a pixel at least half, so that it stands out of the plate, not a smoothed stroke's fringe
constexpr int strongAlpha = 128;

// The pixels that @p text covers when drawn with @p font, relative to the point it is drawn at, by
// @p leastAlpha or more. Drawn and looked at, not measured: font engines' boxes differ from their
// ink by a pixel or two at these sizes (Windows' own by up to four at 200 %).
QRect inkOf(const QString &text, const QFont &font, int leastAlpha = 1)
{
    const int room = 4 * QFontInfo(font).pixelSize();
    QImage scratch(room, room, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    const QPoint origin(room / 4, room * 3 / 4);
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(origin, text);
    painter.end();
    QRect inked;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            if (qAlpha(scratch.pixel(x, y)) >= leastAlpha) {
                inked |= QRect(x, y, 1, 1);
            }
        }
    }
    return inked.translated(-origin);
}

// The largest font whose text, as drawn, fits into the given room, and where its ink falls.
std::pair<QFont, QRect> fittingFont(const QString &text, const QSize &room)
{
    // a digit's ink is about 0.7 of the font's pixel size, a letter's less
    for (int pixels = 2 * room.height(); pixels > 1; --pixels) {
        const QFont font = overlayFont(pixels);
        const QRect inked = inkOf(text, font);
        if (inked.width() <= room.width() && inked.height() <= room.height()) {
            return {font, inked};
        }
    }
    const QFont smallest = overlayFont(1);
    return {smallest, inkOf(text, smallest)};
}

// A number and its unit's letter in one line with one font, and where their ink falls, relative to
// the point the number is drawn at.
struct Line {
    QFont font;
    QRect number;
    QRect unit;
    // where the letter is drawn, from the number's point
    int unitShift = 0;

    QRect block() const { return number | unit.translated(unitShift, 0); }
};

// a column of plate between the number and its letter, which at these sizes would otherwise touch
constexpr int lineGap = 1;

Line lineOf(const QString &number, QChar unit, const QFont &font)
{
    Line line {font, inkOf(number, font), inkOf(unit, font)};
    line.unitShift = line.number.right() + 1 + lineGap - line.unit.left();
    return line;
}

// The largest font for the number and its letter side by side in the room.
Line fittingLine(const QString &number, QChar unit, const QSize &room)
{
    for (int pixels = 2 * room.height(); pixels > 1; --pixels) {
        const Line line = lineOf(number, unit, overlayFont(pixels));
        if (line.block().width() <= room.width() && line.block().height() <= room.height()) {
            return line;
        }
    }
    return lineOf(number, unit, overlayFont(1));
}

bool digitsReadableInLine(const QString &number, QChar unit, const QSize &room)
{
    return inkOf(number, fittingLine(number, unit, room).font, strongAlpha).height() >= readableDigitRows;
}

// Whether every unit's widest texts, set in one line, keep their digits readable in @p room: one
// form for all a run passes through at a size, so that the mark does not change its look with the
// unit. Counted in the rows that the digits cover strongly, for each digit doubled: under Wine,
// Windows' font engine set "45m" at 20 pixels with digits 7 such rows tall and "22m" with 6. The
// answer depends on the room alone, and a taskbar asks for one or two sizes.
bool lineKeepsDigitsReadable(const QSize &room)
{
    static QHash<QSize, bool> known;
    const auto found = known.constFind(room);
    if (found != known.cend()) {
        return *found;
    }
    bool readable = true;
    for (char16_t digit = u'0'; digit <= u'9' && readable; ++digit) {
        for (const UnitMark &mark : unitMarks) {
            if (!digitsReadableInLine(QString(2, QChar(digit)), QChar(mark.symbol), room)) {
                readable = false;
                break;
            }
        }
    }
    known.insert(room, readable);
    return readable;
}

// the ink's own box centred in the room, on whole pixels
QPoint centredOrigin(const QRect &inked, const QRect &room)
{
    return {room.left() + (room.width() - inked.width()) / 2 - inked.left(),
        room.top() + (room.height() - inked.height()) / 2 - inked.top()};
}

void drawText(QPainter &painter, const QString &text, const QRect &room)
{
    const auto [font, inked] = fittingFont(text, room.size());
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(centredOrigin(inked, room), text);
}

void drawLine(QPainter &painter, const QString &number, QChar unit, const QRect &room)
{
    const Line line = fittingLine(number, unit, room.size());
    const QPoint origin = centredOrigin(line.block(), room);
    painter.setFont(line.font);
    painter.setPen(ink);
    painter.drawText(origin, number);
    painter.drawText(origin + QPoint(line.unitShift, 0), QString(unit));
}

void drawStacked(QPainter &painter, const QString &number, const UnitMark &mark, const QRect &room)
{
    const QSize numberRoom(room.width(), room.height() - stackGap - unitMarkRows);
    const auto [font, inked] = fittingFont(number, numberRoom);
    // number, gap and mark as one block centred in the room, each centred across it
    const int top = room.top() + (room.height() - inked.height() - stackGap - unitMarkRows) / 2;
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(
        QPoint(room.left() + (room.width() - inked.width()) / 2 - inked.left(), top - inked.top()), number);

    const int markTop = top + inked.height() + stackGap;
    const int markLeft = room.left() + (room.width() - unitMarkWidth(mark)) / 2;
    for (int row = 0; row < unitMarkRows; ++row) {
        const char *pixels = mark.rows.at(row);
        for (int column = 0; pixels[column] != '\0'; ++column) {
            if (pixels[column] != ' ') {
                painter.fillRect(markLeft + column, markTop + row, 1, 1, ink);
            }
        }
    }
}
} // namespace

QImage overlayIcon(const QString &text, int side)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    const int edgeWidth = 1 + side / pixelsPerEdgePixel;
    QPainter painter(&icon);
    painter.fillRect(icon.rect(), edge);
    const QRect inside = icon.rect().adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth);
    painter.fillRect(inside, plate);

    const QRect room = inside.adjusted(margin, margin, -margin, -margin);
    const std::optional<UnitMark> mark = text.isEmpty() ? std::nullopt : unitMarkOf(text.back());
    if (!mark) {
        drawText(painter, text, room);
    } else if (lineKeepsDigitsReadable(room.size())
        && digitsReadableInLine(text.chopped(1), text.back(), room.size())) {
        drawLine(painter, text.chopped(1), text.back(), room);
    } else {
        drawStacked(painter, text.chopped(1), *mark, room);
    }
    return icon;
}
