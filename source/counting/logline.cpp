// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "logline.h"

#include "runningtime.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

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

QByteArray logLine(const Counters &counters, const QDateTime &at)
{
    const QString line = u'#' % timestamp(at) % u"#,\" Days:" % counters.TickDay.text() % u" Hours:"
        % counters.TickHour.text() % u" Mins:" % counters.TickMin.text() % u" Secs:" % counters.TickSec.text()
        % u"\"\r\n";
    return line.toLatin1();
}

std::optional<QDateTime> logLineTime(const QByteArray &line)
{
    static const QRegularExpression whole(
        uR"(^#(\d{4}-\d\d-\d\d)(?: (\d\d:\d\d:\d\d))?#," Days:\d* Hours:\d* Mins:\d+ Secs:\d+"\r\n\z)"_qs);
    const QRegularExpressionMatch match = whole.match(QString::fromLatin1(line));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // the line's date and time are ISO 8601's
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = match.hasCaptured(2) ? QTime::fromString(match.captured(2), Qt::ISODate) : QTime(0, 0);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return QDateTime(date, time);
}
