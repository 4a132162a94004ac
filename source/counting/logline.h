// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runningtime.h"

#include <QByteArray>
#include <QDateTime>

#include <optional>

/// The one line of the running-time log, in ASCII and ended by CR LF: the local date and
/// time to the whole second between number signs, a comma, and the counters between quotes,
/// e.g. #2009-03-14 09:26:59#," Days: Hours: Mins:1 Secs:59" (54 bytes with the line end).
/// At exactly midnight the time is left out: #2009-03-15#,"...".
QByteArray logLine(const Counters &counters, const QDateTime &at);

/// The running-time text of a log line, what stands between its quotes: e.g.
/// " Days: Hours:3 Mins:12 Secs:59" (with its leading blank).
QString runningTimeText(const Counters &counters);

/// The counters that a running-time text as runningTimeText() writes holds, or nothing for any
/// other text. E.g. " Days: Hours:3 Mins:12 Secs:59" gives TickHour 3, TickMin 12, TickSec 59 and
/// an empty TickDay.
std::optional<Counters> readRunningTimeText(QStringView text);

/// A counted minute as the log records it: the local date and time, and the counters.
struct LoggedMinute {
    QDateTime at;
    Counters counters;

    /// The minutes counted up to it, e.g. 192 for " Days: Hours:3 Mins:12 Secs:59"; a day has 24
    /// counted hours.
    qint64 countedMinutes() const;

    bool operator==(const LoggedMinute &) const = default;
};

/// The minute that a whole log line as logLine() writes it records, CR LF included; nothing for
/// anything else, a line cut short among them. E.g. "#2009-03-15#,\" Days: Hours: Mins:1 Secs:59\"\r\n"
/// gives 15 March 2009 at 00:00:00 and one counted minute.
std::optional<LoggedMinute> readLogLine(const QByteArray &line);
