// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "countedtime.h"
#include "runrecord.h"

#include <QList>

/// The clock's span of @p run, from its start to its last counted minute, in the minutes that the
/// clock passed, where it differs from the counted time, e.g. "5 h 12 min" for a run that counted
/// 3 h 12 min across a suspend of two hours; empty where the two agree.
QString clockSpanText(const RunRecord &run);

/// The columns of the table of runs, left to right.
enum class RunColumn { Started, EndedOrLastSeen, Counted, ClockSpan, HowItEnded, Folder };
constexpr int runColumnCount = 6;

/// The heading of @p column: "Started", "Ended or last seen", "Counted", "Clock span", "How it ended"
/// or "Folder".
QString runColumnHeading(RunColumn column);

/// How @p end came, in words: "Running", "Closed", "Ended with the session" or "Unexpected".
QString endInWords(RunEnd end);

/// What an empty history says of itself, e.g. "No runs in the history yet
/// (/home/ann/.local/state/kelvora/runs.csv)."
QString noRunsText(const QString &historyPath);

/// What a list of runs comes to, as tuptime sums up boots: how many, how many ended unexpectedly,
/// and their counted time, the longest, the average and the total, in minutes.
struct RunFigures {
    qint64 runs = 0;
    qint64 unexpectedEnds = 0;
    qint64 longestMinutes = 0;
    qint64 averageMinutes = 0;
    qint64 totalMinutes = 0;

    /// Counts @p run in, as the runs are read one by one: after a run of 60 minutes and one of
    /// 30 that ended unexpectedly, 2 runs, 1 unexpected end, longest 60, average 45, total 90.
    void count(const RunRecord &run);

    /// In one line, e.g. "12 runs, 3 ended unexpectedly; counted: longest 2 d 4 h 10 min, average
    /// 5 h 12 min, total 2 d 21 h 3 min".
    QString text() const;
};

RunFigures runFigures(const QList<RunRecord> &runs);

/// What the next start says of runs that ended unexpectedly, for the desktop's notification:
/// a heading and a body, e.g. "KelVora's last run ended unexpectedly" and "It had counted 3 h 12 min
/// when last seen at 09:26:59 on 16 Dec, in /home/ann". @p lost are oldest first; the newest is told.
struct LostRunsNotice {
    QString summary;
    QString body;
    /// For standard error, e.g. "kelvora: the last run ended unexpectedly: it had counted 3 h 12 min
    /// when last seen at 09:26:59 on 16 Dec, in /home/ann".
    QString consoleLine;
};
LostRunsNotice lostRunsNotice(const QList<RunRecord> &lost);
