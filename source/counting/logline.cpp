// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "logline.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtNumeric>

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
    static const QRegularExpression counters(uR"(^ Days:(\d*) Hours:(\d*) Mins:(\d+) Secs:(\d+)\z)"_qs);
    const QRegularExpressionMatch match = counters.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // a counter too long for its type is no counter of ours
    bool fits = true;
    const auto counter = [&match, &fits](int group) {
        const QStringView digits = match.capturedView(group);
        if (digits.isEmpty()) {
            return CounterValue();
        }
        bool isNumber = false;
        const qint64 value = digits.toLongLong(&isNumber);
        fits = fits && isNumber;
        return CounterValue(value);
    };
    const Counters read {counter(4), counter(3), counter(2), counter(1)};
    if (!fits) {
        return std::nullopt;
    }
    return read;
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
    static const QRegularExpression whole(uR"line(^#(\d{4}-\d\d-\d\d)(?: (\d\d:\d\d:\d\d))?#,"([^"]*)"\r\n\z)line"_qs);
    const QString text = QString::fromLatin1(line);
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // the line's date and time are ISO 8601's
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = match.hasCaptured(2) ? QTime::fromString(match.captured(2), Qt::ISODate) : QTime(0, 0);
    const std::optional<Counters> counters = readRunningTimeText(match.capturedView(3));
    if (!date.isValid() || !time.isValid() || !counters) {
        return std::nullopt;
    }
    return LoggedMinute {QDateTime(date, time), *counters};
}
