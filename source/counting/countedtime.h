// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

/// A count of minutes for a person, in days of 24 hours, hours and minutes, leaving out days and
/// hours while there are none: e.g. "0 min", "45 min", "3 h 12 min", "2 d 0 h 7 min", "-5 min".
QString durationText(qint64 minutes);

/// The form in which durationText() writes @p minutes, with the count of each number's digits, as
/// one number: two counts of minutes with the same form take as many columns of a terminal in any
/// language, as each digit takes one. E.g. the same for 3 h 12 min and 4 h 59 min, not for 10 h 0 min.
qint64 durationForm(qint64 minutes);

/// The widest text durationText() gives within the counted hour of @p countedMinutes, for a panel
/// that keeps a label as wide as it from one minute to the next: the same hours and days with 59
/// minutes, e.g. "59 min" for 0 to 59, "1 h 59 min" for 69, "2 d 3 h 59 min" for 2 d 3 h 7 min.
QString widestInTheHourText(qint64 countedMinutes);

/// What a taskbar shows of @p countedMinutes when it has room for a line: e.g. "Running for 3 h 12 min".
QString runningForText(qint64 countedMinutes);

/// The number a launcher's badge shows for @p countedMinutes: the counted hours, days taken as 24
/// of them, from the first counted hour on, so that the bare number always means hours: none for
/// 59 minutes, 1 for 60 to 119, 50 for 2 d 2 h 5 min.
std::optional<qint64> launcherCount(qint64 countedMinutes);

/// The leading value of @p countedMinutes with its unit, in at most three characters for a mark a
/// few pixels wide: minutes below an hour, hours below a day, days below 100, then weeks below
/// 100, then years of 365 days, each cut down to a whole one: e.g. "0m", "45m", "3h", "2d", "14w", "2y".
QString leadingUnitText(qint64 countedMinutes);
