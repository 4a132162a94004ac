// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runfigures.h"
#include "runhistory.h"

#include <QList>
#include <QString>

class QLocale;

/// @p at in the user's local time, as @p locale writes a short date and time, e.g. "16/12/2026 09:26"
/// in British English or "12/16/26 9:26 AM" in American English, whatever offset it was recorded with.
QString shownTime(const QDateTime &at, const QLocale &locale);

/// What the table shows of @p run in @p column, e.g. "16/12/2026 09:26", "3 h 12 min", "Unexpected"
/// or "/home/ann"; the clock span is empty where it equals the counted time.
QString runCellText(const RunRecord &run, RunColumn column, const QLocale &locale);

/// What a screen reader says of the same cell, its meaning with its value, e.g. "Started: 16/12/2026
/// 09:26", "Last seen: 16/12/2026 12:38" for a run that ended unexpectedly or still runs, "Ended:
/// 16/12/2026 12:39" for one that ended as it should, "Clock span: as counted".
QString runCellSpoken(const RunRecord &run, RunColumn column, const QLocale &locale);

/// One figure of the line of figures: as shown, e.g. "Longest: 3 h 12 min", and as a screen reader
/// says it, e.g. "Longest counted time: 3 h 12 min".
struct FigureText {
    QString shown;
    QString spoken;

    bool operator==(const FigureText &) const = default;
};

/// The line of figures, as tuptime sums up boots, in five parts: runs, unexpected ends, the
/// longest, the average and the total counted time; e.g. "Runs: 12", "Ended unexpectedly: 3",
/// "Longest: 2 d 4 h 10 min", "Average: 5 h 12 min", "Total: 2 d 21 h 3 min".
QList<FigureText> figureTexts(const RunFigures &figures);

/// The one line the window says of the history itself, or nothing when the runs speak for
/// themselves: why it cannot be read ("Cannot read the history of runs: /home/ann/.local/state/kelvora/
/// runs.csv: Permission denied"), what of it is damaged (RunsRead::damage()), or that it holds no
/// runs yet ("No runs in the history yet (/home/ann/.local/state/kelvora/runs.csv).").
QString historyNote(const RunsRead &read);
