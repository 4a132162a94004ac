// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QStringView>
#include <QtGlobal>

#include <array>

class DesignLabel;
class QIcon;
class QRect;
class QWidget;

/// The window's design as its designer measured it, in twips (15 to a pixel at 96 dpi), and how it
/// becomes widgets: the places and colours of its labels and lines.
namespace WindowDesign
{
struct LabelDesign {
    const char16_t *text;
    int left, top, width, height; // twips
    Qt::Alignment alignment;
};

inline constexpr QColor blue {0, 0, 255};
inline constexpr QColor red {255, 0, 0};
inline constexpr QColor black {0, 0, 0};
inline constexpr QColor white {255, 255, 255};

inline constexpr Qt::Alignment centred = Qt::AlignCenter;
inline constexpr Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

inline constexpr std::array<LabelDesign, 5> tickDesign {{
    {u"Days", 100, 45, 405, 255, centred},
    {u"Hours", 120, 405, 450, 255, centred},
    {u"Min", 600, 405, 300, 255, centred},
    {u"Sec", 960, 405, 285, 255, centred},
    {u"Days Remaining:", 0, 1080, 1245, 255, leftAligned},
}};

inline constexpr std::array<LabelDesign, 5> diplayDesign {{
    {u"", 600, 0, 405, 255, centred},
    {u"", 120, 645, 405, 255, centred},
    {u"", 510, 645, 405, 255, centred},
    {u"0", 885, 645, 405, 255, centred},
    {u"0", 1320, 1080, 885, 255, centred},
}};

// what each value counts, read out with it by assistive technologies
inline constexpr std::array<const char *, 5> diplayMeaning {QT_TRANSLATE_NOOP("frmKelVora", "Days"),
    QT_TRANSLATE_NOOP("frmKelVora", "Hours"), QT_TRANSLATE_NOOP("frmKelVora", "Minutes"),
    QT_TRANSLATE_NOOP("frmKelVora", "Second"), QT_TRANSLATE_NOOP("frmKelVora", "Days remaining")};

// the caption that asks for the target date, and what it asks
inline constexpr int daysRemainingIndex = 4;
inline constexpr QStringView targetDatePrompt = u"Target Date?";

// the separators run from the left edge to 2280 twips, one pixel high
inline constexpr std::array<int, 2> lineTops {360, 960};
inline constexpr int lineRight = 2280;

inline constexpr int clientWidth = 2310;
inline constexpr int clientHeight = 1335;

/// Whole pixels at 96 dpi of @p twips, rounded to the nearest, e.g. 8 for 120.
constexpr int fromTwips(int twips)
{
    constexpr int twipsPerPixel = 15;
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

/// The program's icon in every size that the program carries.
QIcon programIcon();

/// The colour of the system's window text on @p widget, which the design also uses for its
/// menu-text colour.
QColor systemTextColour(const QWidget *widget);

/// Fills @p widget with @p background and draws its text in @p foreground.
void paint(QWidget *widget, const QColor &background, const QColor &foreground);

/// Gives @p label the place, alignment, font and colours of its @p design and its @p objectName.
void applyDesign(DesignLabel *label, const LabelDesign &design, const QString &objectName, const QColor &background,
    const QColor &foreground);
} // namespace WindowDesign
