// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runrecord.h"

#include <QDateTime>
#include <QList>

class QLocale;

/// The stretch of local time that the picture of runs shows: the four weeks of whole days that end
/// with the day of @p now, e.g. from 00:00 on 20 Nov to 00:00 on 18 Dec for a now on 17 Dec.
struct PictureSpan {
    static constexpr int weeks = 4;
    static constexpr int days = weeks * 7;

    QDateTime from;
    QDateTime to;
    QDateTime now;
};
PictureSpan pictureSpan(const QDateTime &now);

/// A run as the picture draws it: from its start to when it was last seen, or to now while it
/// runs, in a lane of its own among the runs it overlaps. The times are as the history holds them,
/// with their own UTC offsets.
struct PicturedRun {
    QDateTime from;
    QDateTime to;
    RunEnd end = RunEnd::Running;
    /// 0 for the top lane.
    int lane = 0;

    bool operator==(const PicturedRun &) const = default;
};

/// The runs of a picture by their start, and how many lanes they need.
struct RunLanes {
    QList<PicturedRun> runs;
    int lanes = 0;
};

/// The runs of @p runs that reach into @p span, each in the topmost lane that is free at its start:
/// runs that follow one another share a lane, runs at the same time (two folders counting at once)
/// take one each. E.g. runs from 09:00 to 12:00, 10:00 to 11:00 and 12:00 to 13:00 take lanes 0, 1
/// and 0.
RunLanes runLanes(const QList<RunRecord> &runs, const PictureSpan &span);

/// The picture in words, for a screen reader, e.g. "4 weeks to 17 Dec: 12 runs, 3 ended
/// unexpectedly, the last on 16 Dec at 09:26", "4 weeks to 17 Dec: 2 runs, 1 still running, none
/// ended unexpectedly" or "4 weeks to 17 Dec: no runs".
QString pictureSummary(const RunLanes &lanes, const PictureSpan &span, const QLocale &locale);
