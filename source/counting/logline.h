// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

class QDateTime;
struct Counters;

/// The one line of the running-time log, in ASCII and ended by CR LF: the local date and
/// time to the whole second between number signs, a comma, and the counters between quotes,
/// e.g. #2009-03-14 09:26:59#," Days: Hours: Mins:1 Secs:59" (54 bytes with the line end).
/// At exactly midnight the time is left out: #2009-03-15#,"...".
QByteArray logLine(const Counters &counters, const QDateTime &at);
