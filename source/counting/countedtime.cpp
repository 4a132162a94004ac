// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "countedtime.h"

#include "runningtime.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>

namespace
{
struct CountedTimeText {
    Q_DECLARE_TR_FUNCTIONS(CountedTime)
};

constexpr qint64 minutesPerHour = RunningTime::minutesPerHour;
constexpr qint64 minutesPerDay = minutesPerHour * RunningTime::hoursPerDay;
constexpr qint64 daysPerWeek = 7;
constexpr qint64 daysPerYear = 365;
// the largest value a unit shows before the next one takes over, so that no mark needs a third digit
constexpr qint64 mostOfAUnit = 99;

struct Unit {
    char16_t symbol;
    qint64 minutes;
    // shown until the value reaches this; the last unit takes all the rest
    qint64 until;
};

constexpr std::array<Unit, 5> units {{
    {u'm', 1, minutesPerHour},
    {u'h', minutesPerHour, RunningTime::hoursPerDay},
    {u'd', minutesPerDay, mostOfAUnit + 1},
    {u'w', minutesPerDay *daysPerWeek, mostOfAUnit + 1},
    {u'y', minutesPerDay *daysPerYear, 0},
}};
} // namespace

QString durationText(qint64 minutes)
{
    // a clock set back by hand may put the last minute before the start
    if (minutes < 0) {
        return u'-' % durationText(-minutes);
    }
    const qint64 days = minutes / minutesPerDay;
    const qint64 hours = minutes % minutesPerDay / minutesPerHour;
    const QString rest = CountedTimeText::tr("%1 min").arg(minutes % minutesPerHour);
    if (days > 0) {
        return CountedTimeText::tr("%1 d %2 h %3").arg(QString::number(days), QString::number(hours), rest);
    }
    return hours > 0 ? CountedTimeText::tr("%1 h %2").arg(QString::number(hours), rest) : rest;
}

qint64 durationForm(qint64 minutes)
{
    const auto digits = [](qint64 number) {
        qint64 count = 1;
        for (; number >= 10; number /= 10) {
            ++count;
        }
        return count;
    };
    const qint64 whole = std::abs(minutes);
    const qint64 days = whole / minutesPerDay;
    const qint64 hours = whole % minutesPerDay / minutesPerHour;
    // the minutes' digits (1 or 2), the hours' (1 or 2), the days' (up to 19) and the sign, each in
    // places of its own, 0 where the text leaves it out
    const qint64 hourDigits = days > 0 || hours > 0 ? digits(hours) : 0;
    const qint64 dayDigits = days > 0 ? digits(days) : 0;
    return digits(whole % minutesPerHour) + 10 * hourDigits + 100 * dayDigits + (minutes < 0 ? 10000 : 0);
}

QString widestInTheHourText(qint64 countedMinutes)
{
    const qint64 minutes = qMax(countedMinutes, qint64(0));
    return durationText(minutes - minutes % minutesPerHour + minutesPerHour - 1);
}

QString runningForText(qint64 countedMinutes)
{
    return CountedTimeText::tr("Running for %1").arg(durationText(countedMinutes));
}

std::optional<qint64> launcherCount(qint64 countedMinutes)
{
    const qint64 hours = countedMinutes / minutesPerHour;
    return hours > 0 ? std::optional(hours) : std::nullopt;
}

QString leadingUnitText(qint64 countedMinutes)
{
    const qint64 minutes = qMax(countedMinutes, qint64(0));
    for (const Unit &unit : units) {
        const qint64 value = minutes / unit.minutes;
        if (value < unit.until || unit.until == 0) {
            return QString::number(value) % unit.symbol;
        }
    }
    Q_UNREACHABLE();
}
