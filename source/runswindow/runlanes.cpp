// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runlanes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace
{
// Lends its tr() to the free functions below, which belong to no QObject class, under the
// translation context RunLanes.
struct LanesText {
    Q_DECLARE_TR_FUNCTIONS(RunLanes)
};

// The time may carry another UTC offset, so it is turned into local time before its date is taken.
QString dayText(const QDateTime &at, const QLocale &locale)
{
    return locale.toString(at.toLocalTime().date(), u"d MMM");
}
} // namespace

PictureSpan pictureSpan(const QDateTime &now)
{
    // Near midnight another time zone may already have a different date, so the local day is
    // settled first and the days are counted from it.
    const QDateTime local = now.toLocalTime();
    const QDate today = local.date();
    // midnights, as the day's own clock has them, so a day of a clock change is still one day
    return {today.addDays(1 - PictureSpan::days).startOfDay(), today.addDays(1).startOfDay(), local};
}

RunLanes runLanes(const QList<RunRecord> &runs, const PictureSpan &span)
{
    // in milliseconds, as a local time is turned into them anew at each comparison: with QDateTime's
    // comparisons 100,000 runs took 130 ms, so 5 ms
    const qint64 from = span.from.toMSecsSinceEpoch();
    const qint64 to = span.to.toMSecsSinceEpoch();
    RunLanes laid;
    for (const RunRecord &run : runs) {
        const qint64 started = run.started.toMSecsSinceEpoch();
        // A run still going has no end yet, so it reaches to the span's now.
        const QDateTime seen = run.end == RunEnd::Running ? span.now : run.lastSeen();
        // The span is half open: a run that starts exactly at its end is left out, while one last
        // seen exactly at its beginning stays.
        if (started >= to || seen.toMSecsSinceEpoch() < from) {
            continue;
        }
        // a clock set back may put the last sign of life before the start
        laid.runs.append({run.started, seen.toMSecsSinceEpoch() < started ? run.started : seen, run.end, 0});
    }
    // The lanes below are right only if runs come by their start, whatever order the caller has;
    // runs that start together keep the caller's order.
    std::stable_sort(
        laid.runs.begin(), laid.runs.end(), [](const PicturedRun &a, const PicturedRun &b) { return a.from < b.from; });

    // Holds, for each lane, the end of the run placed there last.
    QList<QDateTime> laneEnds;
    for (PicturedRun &run : laid.runs) {
        const auto free = std::find_if(
            laneEnds.begin(), laneEnds.end(), [&run](const QDateTime &laneEnd) { return laneEnd <= run.from; });
        // With no lane free this equals the number of lanes, the index of the one appended next,
        // so it must be taken before the append invalidates the iterator.
        run.lane = int(free - laneEnds.begin());
        if (free == laneEnds.end()) {
            laneEnds.append(run.to);
        } else {
            *free = run.to;
        }
    }
    laid.lanes = int(laneEnds.size());
    return laid;
}

QString pictureSummary(const RunLanes &lanes, const PictureSpan &span, const QLocale &locale)
{
    const QString day = dayText(span.now, locale);
    if (lanes.runs.isEmpty()) {
        return LanesText::tr("%n weeks to %1: no runs", nullptr, PictureSpan::weeks).arg(day);
    }
    qsizetype running = 0;
    qsizetype unexpected = 0;
    QDateTime lastUnexpected;
    for (const PicturedRun &run : lanes.runs) {
        running += run.end == RunEnd::Running ? 1 : 0;
        if (run.end == RunEnd::Unexpected) {
            ++unexpected;
            if (!lastUnexpected.isValid() || run.to > lastUnexpected) {
                lastUnexpected = run.to;
            }
        }
    }
    // English says one run in words of its own; a language with more forms than two finds the
    // one for 21 or 101 in the plural's forms
    QStringList parts {
        lanes.runs.size() == 1 ? LanesText::tr("1 run") : LanesText::tr("%n runs", nullptr, int(lanes.runs.size()))};
    if (running > 0) {
        parts.append(LanesText::tr("%n still running", nullptr, int(running)));
    }
    const QString when = LanesText::tr("on %1 at %2")
                             .arg(dayText(lastUnexpected, locale),
                                 locale.toString(lastUnexpected.toLocalTime().time(), QLocale::ShortFormat));
    if (unexpected == 0) {
        parts.append(LanesText::tr("none ended unexpectedly"));
    } else if (unexpected == 1) {
        parts.append(LanesText::tr("1 ended unexpectedly, %1").arg(when));
    } else {
        parts.append(LanesText::tr("%n ended unexpectedly, the last %1", nullptr, int(unexpected)).arg(when));
    }
    return LanesText::tr("%n weeks to %1: %2", nullptr, PictureSpan::weeks).arg(day, parts.join(u", "));
}
