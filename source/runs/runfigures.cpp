// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runfigures.h"

#include <QCoreApplication>
#include <QLocale>

#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace
{
// Turns run records into the words and sums that a user reads: the cells and headings of a table
// of runs, a summary in one line and the notice about lost runs. runFigures() folds a list into a
// RunFigures, which its text() then words. lostRunsNotice() has lastSeenText() describe the newest
// run once and sets that one text into each of its three. Nothing here keeps state between calls.
struct RunFiguresText {
    Q_DECLARE_TR_FUNCTIONS(RunFigures)
};

// What the newest lost run had counted and when it was last seen, e.g. "had counted 3 h 12 min
// when last seen at 09:26:59 on 16 Dec, in /home/ann".
QString lastSeenText(const RunRecord &run)
{
    // the program's own words, so the C locale's month names
    const QString seen = QLocale::c().toString(run.lastSeen(), RunFiguresText::tr("HH:mm:ss 'on' d MMM"));
    if (!run.lastMinute) {
        return RunFiguresText::tr("had counted no minute yet when last seen at its start at %1, in %2")
            .arg(seen, run.folder);
    }
    return RunFiguresText::tr("had counted %1 when last seen at %2, in %3")
        .arg(durationText(run.countedMinutes()), seen, run.folder);
}
} // namespace

QString clockSpanText(const RunRecord &run)
{
    // The dereference relies on clockSpanDiffers() being true only where clockMinutes() holds a
    // value, so the test has to come first.
    return run.clockSpanDiffers() ? durationText(*run.clockMinutes()) : QString();
}

QString runColumnHeading(RunColumn column)
{
    switch (column) {
    case RunColumn::Started:
        return RunFiguresText::tr("Started");
    case RunColumn::EndedOrLastSeen:
        return RunFiguresText::tr("Ended or last seen");
    case RunColumn::Counted:
        return RunFiguresText::tr("Counted");
    case RunColumn::ClockSpan:
        return RunFiguresText::tr("Clock span");
    case RunColumn::HowItEnded:
        return RunFiguresText::tr("How it ended");
    case RunColumn::Folder:
        return RunFiguresText::tr("Folder");
    }
    // The switch has no default, so that a compiler can warn of a column without a heading. A
    // value outside the enum is undefined behaviour here, not an empty heading.
    Q_UNREACHABLE();
}

QString endInWords(RunEnd end)
{
    switch (end) {
    case RunEnd::Running:
        return RunFiguresText::tr("Running");
    case RunEnd::Closed:
        return RunFiguresText::tr("Closed");
    case RunEnd::SessionEnded:
        return RunFiguresText::tr("Ended with the session");
    case RunEnd::Unexpected:
        return RunFiguresText::tr("Unexpected");
    }
    Q_UNREACHABLE();
}

QString noRunsText(const QString &historyPath)
{
    return RunFiguresText::tr("No runs in the history yet (%1).").arg(historyPath);
}

QString RunFigures::text() const
{
    // English says one run in words of its own; a language with more forms than two finds the one
    // for 21 or 101 in the plural's forms
    const QString count = runs == 1 ? RunFiguresText::tr("1 run") : RunFiguresText::tr("%n runs", nullptr, int(runs));
    return RunFiguresText::tr(
        "%1, %n ended unexpectedly; counted: longest %2, average %3, total %4", nullptr, int(unexpectedEnds))
        .arg(count, durationText(longestMinutes), durationText(averageMinutes), durationText(totalMinutes));
}

void RunFigures::count(const RunRecord &run)
{
    const qint64 counted = run.countedMinutes();
    ++runs;
    unexpectedEnds += run.end == RunEnd::Unexpected ? 1 : 0;
    longestMinutes = std::max(longestMinutes, counted);
    // a total beyond counting stays at the largest number
    if (qAddOverflow(totalMinutes, counted, &totalMinutes)) {
        totalMinutes = std::numeric_limits<qint64>::max();
    }
    averageMinutes = totalMinutes / runs;
}

RunFigures runFigures(const QList<RunRecord> &runs)
{
    RunFigures figures;
    for (const RunRecord &run : runs) {
        figures.count(run);
    }
    return figures;
}

LostRunsNotice lostRunsNotice(const QList<RunRecord> &lost)
{
    if (lost.isEmpty()) {
        return {};
    }
    const QString seen = lastSeenText(lost.constLast());
    if (lost.size() == 1) {
        return {RunFiguresText::tr("KelVora's last run ended unexpectedly"), RunFiguresText::tr("It %1").arg(seen),
            RunFiguresText::tr("kelvora: the last run ended unexpectedly: it %1").arg(seen)};
    }
    const int count = int(lost.size());
    return {RunFiguresText::tr("KelVora's last %n runs ended unexpectedly", nullptr, count),
        RunFiguresText::tr("The newest %1. Earlier runs… in the window's menu shows them all.").arg(seen),
        RunFiguresText::tr("kelvora: %n runs ended unexpectedly; the newest %1", nullptr, count).arg(seen)};
}
