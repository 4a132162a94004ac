// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runtexts.h"

#include <QLocale>

namespace
{
// A run that ended as it should knows when; of any other, the last sign of life is known.
bool knowsItsEnd(const RunRecord &run)
{
    return run.ended.has_value();
}
} // namespace

QString shownTime(const QDateTime &at, const QLocale &locale)
{
    return locale.toString(at.toLocalTime(), QLocale::ShortFormat);
}

QString runCellText(const RunRecord &run, RunColumn column, const QLocale &locale)
{
    switch (column) {
    case RunColumn::Started:
        return shownTime(run.started, locale);
    case RunColumn::EndedOrLastSeen:
        return shownTime(run.lastSeen(), locale);
    case RunColumn::Counted:
        return durationText(run.countedMinutes());
    case RunColumn::ClockSpan:
        return clockSpanText(run);
    case RunColumn::HowItEnded:
        return endInWords(run.end);
    case RunColumn::Folder:
        return run.folder;
    }
    Q_UNREACHABLE();
}

QString runCellSpoken(const RunRecord &run, RunColumn column, const QLocale &locale)
{
    const QString shown = runCellText(run, column, locale);
    switch (column) {
    case RunColumn::EndedOrLastSeen:
        return (knowsItsEnd(run) ? u"Ended: " : u"Last seen: ") % shown;
    case RunColumn::ClockSpan:
        // an empty cell would be read as "blank", which says nothing of the run
        return shown.isEmpty() ? u"Clock span: as counted"_qs : u"Clock span: " % shown;
    default:
        return runColumnHeading(column) % u": " % shown;
    }
}

QList<FigureText> figureTexts(const RunFigures &figures)
{
    const QString longest = durationText(figures.longestMinutes);
    const QString average = durationText(figures.averageMinutes);
    const QString total = durationText(figures.totalMinutes);
    const QString runs = u"Runs: "_qs % QString::number(figures.runs);
    const QString unexpected = u"Ended unexpectedly: "_qs % QString::number(figures.unexpectedEnds);
    return {
        {runs, runs},
        {unexpected, unexpected},
        {u"Longest: "_qs % longest, u"Longest counted time: "_qs % longest},
        {u"Average: "_qs % average, u"Average counted time: "_qs % average},
        {u"Total: "_qs % total, u"Total counted time: "_qs % total},
    };
}

QString historyNote(const RunsRead &read)
{
    if (!read.problem.isEmpty()) {
        return u"Cannot read the history of runs: "_qs % read.problem;
    }
    if (!read.damagedLines.isEmpty()) {
        return read.damage();
    }
    if (read.runs.isEmpty()) {
        return noRunsText(read.historyPath);
    }
    return {};
}
