// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QString>

#include <optional>

class QLocale;

/// Reads a typed target date. Read are the locale's short numeric date form, with one or two
/// digits for day and month and two or four for the year (two-digit years are 2000 to 2099),
/// and the ISO form yyyy-MM-dd; either may be followed by a time of day (14:30, 14:30:05,
/// 2:30 PM). Blanks around the text are ignored. Anything else, impossible dates included,
/// does not read: e.g. for en_GB "14/03/2027" and "14/3/27 9:30" read as 14 March 2027,
/// "31/02/2027" and "14/03/2027 soon" do not.
std::optional<QDate> readTargetDate(const QString &text, const QLocale &locale);

/// The longest text, blanks around it aside, that readTargetDate() reads: longer than any date
/// with a time, so that longer input is refused before any matching.
constexpr qsizetype longestTargetDate = 64;

/// How a date is typed in the locale's numeric form, for a hint: e.g. "14/03/2027" for
/// en_GB, "3/14/27" for en_US, "14.03.27" for de_DE, and the ISO "2027-03-14" for a locale
/// whose short form spells the month out.
QString exampleTargetDate(const QLocale &locale);

/// What the days-remaining label shows.
struct DaysRemaining {
    QString text; ///< the whole days from today to the target, e.g. "0", "1", "-1", "1001"
    QString toolTip; ///< the target as read, in words, or how to type one
};

/// The days from today's calendar date to the target's, times of day playing no part:
/// "0" for today, "1" for tomorrow, "-1" for yesterday, with no digit grouping.
/// An empty target shows the empty text; one that does not read shows "?" and a hint.
DaysRemaining daysRemaining(const QString &targetDate, const QDate &today, const QLocale &locale);
