// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "logline.h"
#include "runningtime.h"

#include <QDateTime>
#include <QTest>

#include <limits>

// Checks the log's line format in both directions: logLine writes a timestamp and the four
// counters, and readLogLine turns such a line back into a time and counters or refuses it whole.
// Small helpers build the counters and times for the tables. A counter may be empty, which is
// written as nothing after its colon and differs from 0. Whatever readLine accepts is also written
// again and must give the same bytes, which ties the two directions together.
Q_DECLARE_METATYPE(Counters)

namespace
{
// Empty text gives a counter without a value, while "0" gives one that holds 0; the log shows
// these as "Hours:" and "Hours:0".
CounterValue counter(const char *text)
{
    return *text ? CounterValue(QByteArray(text).toLongLong()) : CounterValue();
}

// The counters as they stand at a counted minute: the second is always 59 there.
Counters atMinute(const char *days, const char *hours, const char *mins)
{
    // Counters takes its values from seconds up to days, the reverse of this function's
    // parameters, so mind the order when changing either.
    return Counters {CounterValue(59), counter(mins), counter(hours), counter(days)};
}

// The result is in local time, and the milliseconds matter only to the row just past midnight.
QDateTime at(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}
} // namespace

class TestLogLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void line_data();
    void line();
    void readLine_data();
    void readLine();
};

void TestLogLine::line_data()
{
    QTest::addColumn<Counters>("counters");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("1st minute") << atMinute("", "", "1") << at(2009, 3, 14, 9, 26, 59)
                                << QByteArray("#2009-03-14 09:26:59#,\" Days: Hours: Mins:1 Secs:59\"\r\n");
    QTest::newRow("2nd minute") << atMinute("", "", "2") << at(2009, 3, 14, 9, 27, 59)
                                << QByteArray("#2009-03-14 09:27:59#,\" Days: Hours: Mins:2 Secs:59\"\r\n");
    // Minutes count from 1 to 60, not from 0 to 59: the 60th still stands as Mins:60 with the
    // hours empty, and only the 61st turns into Hours:1 Mins:1.
    QTest::newRow("60th minute") << atMinute("", "", "60") << at(2009, 3, 14, 10, 25, 59)
                                 << QByteArray("#2009-03-14 10:25:59#,\" Days: Hours: Mins:60 Secs:59\"\r\n");
    QTest::newRow("61st minute") << atMinute("", "1", "1") << at(2009, 3, 14, 10, 26, 59)
                                 << QByteArray("#2009-03-14 10:26:59#,\" Days: Hours:1 Mins:1 Secs:59\"\r\n");
    // 23 hours and 60 minutes are 1440 minutes, a full day, yet the day is counted only with the
    // next minute. From then on the hours show 0 instead of staying empty.
    QTest::newRow("the minute that completes a day")
        << atMinute("", "23", "60") << at(2009, 3, 15, 9, 25, 59)
        << QByteArray("#2009-03-15 09:25:59#,\" Days: Hours:23 Mins:60 Secs:59\"\r\n");
    QTest::newRow("the minute after it") << atMinute("1", "0", "1") << at(2009, 3, 15, 9, 26, 59)
                                         << QByteArray("#2009-03-15 09:26:59#,\" Days:1 Hours:0 Mins:1 Secs:59\"\r\n");
    QTest::newRow("midnight exactly leaves the time out") << atMinute(
        "", "", "1") << at(2009, 3, 15, 0, 0, 0) << QByteArray("#2009-03-15#,\" Days: Hours: Mins:1 Secs:59\"\r\n");
    // The time is left out by whole seconds, so 00:00:00.999 still counts as midnight.
    QTest::newRow("a fraction past midnight is still midnight") << atMinute("", "",
        "1") << at(2009, 3, 15, 0, 0, 0, 999) << QByteArray("#2009-03-15#,\" Days: Hours: Mins:1 Secs:59\"\r\n");
    QTest::newRow("one second past midnight keeps the time") << atMinute("", "",
        "1") << at(2009, 3, 15, 0, 0, 1) << QByteArray("#2009-03-15 00:00:01#,\" Days: Hours: Mins:1 Secs:59\"\r\n");
    QTest::newRow("every timestamp field zero-padded") << atMinute("", "",
        "3") << at(2001, 2, 3, 4, 5, 6) << QByteArray("#2001-02-03 04:05:06#,\" Days: Hours: Mins:3 Secs:59\"\r\n");
    QTest::newRow("a large day count") << atMinute("1234567", "5", "7") << at(5389, 12, 31, 23, 59, 59)
                                       << QByteArray(
                                              "#5389-12-31 23:59:59#,\" Days:1234567 Hours:5 Mins:7 Secs:59\"\r\n");
}

void TestLogLine::line()
{
    QFETCH(Counters, counters);
    // This variable hides the helper at() inside the slot; the name has to match the column.
    QFETCH(QDateTime, at);

    // digits in the log are ASCII whatever the user's language
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    QTEST(logLine(counters, at), "line");
}

void TestLogLine::readLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<qint64>("countedMinutes");

    // An invalid time, paired with -1 minutes, marks the rows whose line must be refused.
    const QDateTime none;
    QTest::newRow("a first line") << QByteArray("#2009-03-14 09:26:59#,\" Days: Hours: Mins:1 Secs:59\"\r\n")
                                  << at(2009, 3, 14, 9, 26, 59) << qint64(1);
    // A line without a time reads as 00:00:00. The minutes add up to 1 * 1440 + 0 * 60 + 60 =
    // 1500.
    QTest::newRow("midnight") << QByteArray("#2009-03-15#,\" Days:1 Hours:0 Mins:60 Secs:59\"\r\n")
                              << at(2009, 3, 15, 0, 0, 0) << qint64(24 * 60 + 60);
    // Three full hours and 60 minutes: 3 * 60 + 60 = 240, the last minute of the fourth hour.
    QTest::newRow("the 60th minute of the 4th hour")
        << QByteArray("#2009-03-14 13:25:59#,\" Days: Hours:3 Mins:60 Secs:59\"\r\n") << at(2009, 3, 14, 13, 25, 59)
        << qint64(4 * 60);
    // The day count itself still fits into 64 bits, but times 1440 it would overflow, so the sum
    // stops at the maximum. The counters keep what was read, and the line can be written again
    // unchanged.
    QTest::newRow("days beyond counting stop at the largest number")
        << QByteArray("#2009-03-14 13:25:59#,\" Days:9223372036854775807 Hours:3 Mins:1 Secs:59\"\r\n")
        << at(2009, 3, 14, 13, 25, 59) << std::numeric_limits<qint64>::max();
    // Twenty nines do not fit into 64 bits at all, so the line is refused rather than held at the
    // maximum.
    QTest::newRow("a counter too long for any number")
        << QByteArray("#2009-03-14 13:25:59#,\" Days:99999999999999999999 Hours:3 Mins:1 Secs:59\"\r\n") << none
        << qint64(-1);
    QTest::newRow("cut short") << QByteArray("#2009-03-14 09:26:59#,\" Days: Hours: Mins:1 Secs:59\"") << none
                               << qint64(-1);
    // The match has to reach the very end of the bytes; a regular expression closed with $ alone
    // would let one more line end pass.
    QTest::newRow("a second line after it")
        << QByteArray("#2009-03-14 09:26:59#,\" Days: Hours: Mins:1 Secs:59\"\r\n\n") << none << qint64(-1);
    // The digits have the right form, so the date must also be checked against the calendar.
    QTest::newRow("no such day") << QByteArray("#2009-02-30 09:26:59#,\" Days: Hours: Mins:1 Secs:59\"\r\n") << none
                                 << qint64(-1);
    QTest::newRow("no such hour") << QByteArray("#2009-03-14 24:26:59#,\" Days: Hours: Mins:1 Secs:59\"\r\n") << none
                                  << qint64(-1);
    // Only ASCII digits count. The byte b2 is a superscript two in Latin-1, and the blank after it
    // ends the hex escape.
    QTest::newRow("Latin-1 superscript digits")
        << QByteArray("#2009-03-14 09:26:59#,\" Days:\xb2 Hours: Mins:1 Secs:59\"\r\n") << none << qint64(-1);
    // Days and hours may be empty, but a counted minute always has its number.
    QTest::newRow("no minutes") << QByteArray("#2009-03-14 09:26:59#,\" Days: Hours: Mins: Secs:59\"\r\n") << none
                                << qint64(-1);
    QTest::newRow("empty") << QByteArray() << none << qint64(-1);
}

void TestLogLine::readLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QDateTime, time);
    QFETCH(qint64, countedMinutes);

    // When the whole class runs, line() comes first and its Arabic default locale is still set
    // here, so reading must not depend on the locale either.
    const std::optional<LoggedMinute> minute = readLogLine(line);
    QCOMPARE(minute ? minute->at : QDateTime(), time);
    // -1 stands for a refused line, as no accepted row counts fewer than one minute.
    QCOMPARE(minute ? minute->countedMinutes() : -1, countedMinutes);
    // A refused line has no counters or time to write back, and the empty optional must not be
    // dereferenced.
    if (minute) {
        // what it read writes the same line again
        QCOMPARE(logLine(minute->counters, minute->at), line);
    }
}

QTEST_GUILESS_MAIN(TestLogLine)
#include "tst_logline.moc"
