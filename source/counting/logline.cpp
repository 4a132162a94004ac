// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "logline.h"

#include "runningtime.h"

#include <QDateTime>
#include <QLocale>

namespace
{
QString timestamp(const QDateTime &at)
{
    // the C locale keeps the digits ASCII whatever the user's settings
    const QLocale c = QLocale::c();
    const QTime time = at.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) {
        return c.toString(at.date(), u"yyyy-MM-dd");
    }
    return c.toString(at, u"yyyy-MM-dd hh:mm:ss");
}
} // namespace

QByteArray logLine(const Counters &counters, const QDateTime &at)
{
    const QString line = u'#' % timestamp(at) % u"#,\" Days:" % counters.TickDay.text() % u" Hours:"
        % counters.TickHour.text() % u" Mins:" % counters.TickMin.text() % u" Secs:" % counters.TickSec.text()
        % u"\"\r\n";
    return line.toLatin1();
}
