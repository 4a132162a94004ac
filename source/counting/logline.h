// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <optional>

class QDateTime;
struct Counters;

/// The one line of the running-time log, in ASCII and ended by CR LF: the local date and
/// time to the whole second between number signs, a comma, and the counters between quotes,
/// e.g. #2009-03-14 09:26:59#," Days: Hours: Mins:1 Secs:59" (54 bytes with the line end).
/// At exactly midnight the time is left out: #2009-03-15#,"...".
QByteArray logLine(const Counters &counters, const QDateTime &at);

/// The date and time of a whole log line as logLine() writes it, CR LF included; nothing for
/// anything else, a line cut short among them. E.g. "#2009-03-15#,\" Days: Hours: Mins:1 Secs:59\"\r\n"
/// gives 15 March 2009 at 00:00:00.
std::optional<QDateTime> logLineTime(const QByteArray &line);
