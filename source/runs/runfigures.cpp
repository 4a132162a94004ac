// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runfigures.h"

#include <QLocale>

#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace
{
// What the newest lost run had counted and when it was last seen, e.g. "had counted 3 h 12 min
// when last seen at 09:26:59 on 16 Dec, in /home/ann".
QString lastSeenText(const RunRecord &run)
{
    // the program's own words, so the C locale's month names
    const QString seen = QLocale::c().toString(run.lastSeen(), u"HH:mm:ss 'on' d MMM");
    if (!run.lastMinute) {
        return u"had counted no minute yet when last seen at its start at "_qs % seen % u", in " % run.folder;
    }
    return u"had counted "_qs % durationText(run.countedMinutes()) % u" when last seen at " % seen % u", in "
        % run.folder;
}
} // namespace

QString clockSpanText(const RunRecord &run)
{
    return run.clockSpanDiffers() ? durationText(*run.clockMinutes()) : QString();
}

QString runColumnHeading(RunColumn column)
{
    switch (column) {
    case RunColumn::Started:
        return u"Started"_qs;
    case RunColumn::EndedOrLastSeen:
        return u"Ended or last seen"_qs;
    case RunColumn::Counted:
        return u"Counted"_qs;
    case RunColumn::ClockSpan:
        return u"Clock span"_qs;
    case RunColumn::HowItEnded:
        return u"How it ended"_qs;
    case RunColumn::Folder:
        return u"Folder"_qs;
    }
    Q_UNREACHABLE();
}

QString endInWords(RunEnd end)
{
    switch (end) {
    case RunEnd::Running:
        return u"Running"_qs;
    case RunEnd::Closed:
        return u"Closed"_qs;
    case RunEnd::SessionEnded:
        return u"Ended with the session"_qs;
    case RunEnd::Unexpected:
        return u"Unexpected"_qs;
    }
    Q_UNREACHABLE();
}

QString noRunsText(const QString &historyPath)
{
    return u"No runs in the history yet ("_qs % historyPath % u").";
}

QString RunFigures::text() const
{
    return QString::number(runs) % (runs == 1 ? u" run, " : u" runs, ") % QString::number(unexpectedEnds)
        % u" ended unexpectedly; counted: longest " % durationText(longestMinutes) % u", average "
        % durationText(averageMinutes) % u", total " % durationText(totalMinutes);
}

RunFigures runFigures(const QList<RunRecord> &runs)
{
    RunFigures figures;
    figures.runs = runs.size();
    for (const RunRecord &run : runs) {
        const qint64 counted = run.countedMinutes();
        figures.unexpectedEnds += run.end == RunEnd::Unexpected ? 1 : 0;
        figures.longestMinutes = std::max(figures.longestMinutes, counted);
        // a total beyond counting stays at the largest number
        if (qAddOverflow(figures.totalMinutes, counted, &figures.totalMinutes)) {
            figures.totalMinutes = std::numeric_limits<qint64>::max();
        }
    }
    figures.averageMinutes = figures.runs > 0 ? figures.totalMinutes / figures.runs : 0;
    return figures;
}

LostRunsNotice lostRunsNotice(const QList<RunRecord> &lost)
{
    if (lost.isEmpty()) {
        return {};
    }
    const QString seen = lastSeenText(lost.constLast());
    if (lost.size() == 1) {
        return {u"KelVora's last run ended unexpectedly"_qs, u"It " % seen,
            u"kelvora: the last run ended unexpectedly: it " % seen};
    }
    const QString count = QString::number(lost.size());
    return {u"KelVora's last "_qs % count % u" runs ended unexpectedly",
        u"The newest " % seen % u". Earlier runs… in the window's menu shows them all.",
        u"kelvora: " % count % u" runs ended unexpectedly; the newest " % seen};
}
