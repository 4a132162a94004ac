// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "logline.h"

#include <QLocale>
#include <QtNumeric>

#include <array>
#include <limits>

namespace
{
constexpr QStringView dateFormat = u"yyyy-MM-dd";
constexpr QStringView timeFormat = u"hh:mm:ss";

QString timestamp(const QDateTime &at)
{
    // the C locale keeps the digits ASCII whatever the user's settings
    const QLocale c = QLocale::c();
    const QTime time = at.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) {
        return c.toString(at.date(), dateFormat);
    }
    return c.toString(at.date(), dateFormat) % u' ' % c.toString(time, timeFormat);
}
} // namespace

QString runningTimeText(const Counters &counters)
{
    return u" Days:" % counters.TickDay.text() % u" Hours:" % counters.TickHour.text() % u" Mins:"
        % counters.TickMin.text() % u" Secs:" % counters.TickSec.text();
}

std::optional<Counters> readRunningTimeText(QStringView text)
{
    // Read by hand, without a regular expression: the history of runs is read on a thread of its
    // own too, and Qt's compiled expressions keep a stack for each thread that Windows may not let
    // go of when the program ends.
    struct Piece {
        QStringView label;
        bool mayBeEmpty;
    };
    constexpr std::array<Piece, 4> pieces {
        {{u" Days:", true}, {u" Hours:", true}, {u" Mins:", false}, {u" Secs:", false}}};
    std::array<CounterValue, 4> values;
    qsizetype at = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!text.sliced(at).startsWith(pieces[i].label)) {
            return std::nullopt;
        }
        at += pieces[i].label.size();
        qsizetype end = at;
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') {
            ++end;
        }
        if (end == at) {
            if (!pieces[i].mayBeEmpty) {
                return std::nullopt;
            }
            continue;
        }
        // a counter too long for its type is no counter of ours
        bool fits = false;
        const qint64 value = text.sliced(at, end - at).toLongLong(&fits);
        if (!fits) {
            return std::nullopt;
        }
        values[i] = CounterValue(value);
        at = end;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return Counters {values[3], values[2], values[1], values[0]};
}

qint64 LoggedMinute::countedMinutes() const
{
    // a count of days far beyond any machine's life stops at the largest number rather than wrap
    qint64 hours = 0;
    qint64 minutes = 0;
    if (qMulOverflow(counters.TickDay.value(), qint64(RunningTime::hoursPerDay), &hours)
        || qAddOverflow(hours, counters.TickHour.value(), &hours)
        || qMulOverflow(hours, qint64(RunningTime::minutesPerHour), &minutes)
        || qAddOverflow(minutes, counters.TickMin.value(), &minutes)) {
        return std::numeric_limits<qint64>::max();
    }
    return minutes;
}

QByteArray logLine(const Counters &counters, const QDateTime &at)
{
    return (u'#' % timestamp(at) % u"#,\"" % runningTimeText(counters) % u"\"\r\n").toLatin1();
}

std::optional<LoggedMinute> readLogLine(const QByteArray &line)
{
    // by hand, as the running time above
    constexpr QLatin1StringView end("\"\r\n");
    constexpr QLatin1StringView between("#,\"");
    constexpr qsizetype dateOnly = 10;
    constexpr qsizetype dateAndTime = 19;
    const QString text = QString::fromLatin1(line);
    const qsizetype closingMark = text.indexOf(u'#', 1);
    if (!text.startsWith(u'#') || !text.endsWith(end) || closingMark < 0
        || !QStringView(text).sliced(closingMark).startsWith(between)) {
        return std::nullopt;
    }
    const QStringView stamp = QStringView(text).sliced(1, closingMark - 1);
    if ((stamp.size() != dateOnly && stamp.size() != dateAndTime)
        || (stamp.size() == dateAndTime && stamp[dateOnly] != u' ')) {
        return std::nullopt;
    }
    // the line's date and time are ISO 8601's
    const QDate date = QDate::fromString(stamp.first(dateOnly), Qt::ISODate);
    const QTime time
        = stamp.size() == dateAndTime ? QTime::fromString(stamp.sliced(dateOnly + 1), Qt::ISODate) : QTime(0, 0);
    const qsizetype runningTimeStart = closingMark + between.size();
    const std::optional<Counters> counters
        = readRunningTimeText(QStringView(text).sliced(runningTimeStart, text.size() - end.size() - runningTimeStart));
    if (!date.isValid() || !time.isValid() || !counters) {
        return std::nullopt;
    }
    return LoggedMinute {QDateTime(date, time), *counters};
}
