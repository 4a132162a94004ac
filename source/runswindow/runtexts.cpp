// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runtexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{
// Turns runs, their summary figures and the state of the history into translated text for display
// and for screen readers. The spoken form of a cell is built from its shown text, so a change to
// what a cell shows also changes what is said of it. Nothing is kept between calls: the locale for
// times comes from the caller.
struct RunsWindowText {
    // Translations are looked up under the context RunTexts, not the struct's name; changing it
    // here alone would lose the existing ones.
    Q_DECLARE_TR_FUNCTIONS(RunTexts)
};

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
    // The switch has no default, so a compiler can warn of a column added without a text; reaching
    // this point is undefined behaviour.
    Q_UNREACHABLE();
}

QString runCellSpoken(const RunRecord &run, RunColumn column, const QLocale &locale)
{
    const QString shown = runCellText(run, column, locale);
    switch (column) {
    case RunColumn::EndedOrLastSeen:
        // The time is lastSeen() either way; only the label depends on whether an end was
        // recorded.
        return (knowsItsEnd(run) ? RunsWindowText::tr("Ended: %1") : RunsWindowText::tr("Last seen: %1")).arg(shown);
    case RunColumn::ClockSpan:
        // an empty cell would be read as "blank", which says nothing of the run
        return shown.isEmpty() ? RunsWindowText::tr("Clock span: as counted")
                               : RunsWindowText::tr("Clock span: %1").arg(shown);
    default:
        // Both values go in with one call, so a folder named "/home/%2" is not itself taken for a
        // placeholder.
        return RunsWindowText::tr("%1: %2").arg(runColumnHeading(column), shown);
    }
}

QList<FigureText> figureTexts(const RunFigures &figures)
{
    const QString longest = durationText(figures.longestMinutes);
    const QString average = durationText(figures.averageMinutes);
    const QString total = durationText(figures.totalMinutes);
    const QString runs = RunsWindowText::tr("Runs: %1").arg(figures.runs);
    const QString unexpected = RunsWindowText::tr("Ended unexpectedly: %1").arg(figures.unexpectedEnds);
    return {
        {runs, runs},
        {unexpected, unexpected},
        {RunsWindowText::tr("Longest: %1").arg(longest), RunsWindowText::tr("Longest counted time: %1").arg(longest)},
        {RunsWindowText::tr("Average: %1").arg(average), RunsWindowText::tr("Average counted time: %1").arg(average)},
        {RunsWindowText::tr("Total: %1").arg(total), RunsWindowText::tr("Total counted time: %1").arg(total)},
    };
}

QString historyNote(const RunsRead &read)
{
    if (!read.opened) {
        return RunsWindowText::tr("Cannot read the history of runs: %1").arg(read.opened.failure().text);
    }
    // Damage comes before emptiness: a history with only unreadable lines has no runs either, but
    // must not be reported as merely empty.
    if (!read.damagedLines.isEmpty()) {
        return read.damage();
    }
    if (read.runs.isEmpty()) {
        return noRunsText(read.historyPath);
    }
    return {};
}
