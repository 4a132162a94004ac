// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "countedtime.h"

#include <QTest>

#include <map>

namespace
{
// Checks the texts and counts made from a number of counted minutes: the full duration, the widest
// text of the same hour, the hours on the launcher's badge and the short text of the leading unit.
// Four of the tests run once for each row their _data slot lays out, fetching minutes and expected
// result by column name. The test of forms walks through a range of minutes instead and holds the
// texts against one another.
constexpr qint64 hour = 60;
constexpr qint64 day = 24 * hour;
constexpr qint64 week = 7 * day;
constexpr qint64 year = 365 * day;
} // namespace

class TestCountedTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void duration_data();
    void duration();
    void formsTakeTheirWidth();
    void widestInTheHour_data();
    void widestInTheHour();
    void badgeCount_data();
    void badgeCount();
    void leadingUnit_data();
    void leadingUnit();
};

void TestCountedTime::duration_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("text");

    // A value must have exactly its column's type, so plain int literals are wrapped in qint64;
    // the constants above have that type already.
    QTest::newRow("nothing") << qint64(0) << u"0 min"_qs;
    QTest::newRow("minutes") << qint64(45) << u"45 min"_qs;
    QTest::newRow("an hour exactly") << qint64(60) << u"1 h 0 min"_qs;
    QTest::newRow("hours") << qint64(192) << u"3 h 12 min"_qs;
    QTest::newRow("the last minute before a day") << qint64(24 * 60 - 1) << u"23 h 59 min"_qs;
    QTest::newRow("a day is 24 hours") << qint64(24 * 60) << u"1 d 0 h 0 min"_qs;
    QTest::newRow("days") << qint64(2 * 1440 + 7) << u"2 d 0 h 7 min"_qs;
    QTest::newRow("backwards") << qint64(-5) << u"-5 min"_qs;
    // 61 minutes are 1 h 1 min, and the sign stands once, in front of the largest unit.
    QTest::newRow("backwards past an hour") << qint64(-61) << u"-1 h 1 min"_qs;
}

void TestCountedTime::duration()
{
    QFETCH(qint64, minutes);

    QTEST(durationText(minutes), "text");
}

// A table sizes its column by one text of each form, so each text of a form must be as long, and
// forms must tell apart the texts that are not, from a clock set back to counts of years.
void TestCountedTime::formsTakeTheirWidth()
{
    std::map<qint64, qsizetype> lengths;
    // Single minutes up to 20000, almost 14 days either way, then steps of 997. That is no
    // multiple of an hour or a day, so the later texts vary in their minutes and hours too, up to
    // days of four digits.
    for (qint64 minutes = -20000; minutes < 2000000; minutes += minutes < 20000 ? 1 : 997) {
        const qsizetype length = durationText(minutes).size();
        // Only the first text of a form sets its length; for a form already known try_emplace
        // gives back the old entry, to which this text is held.
        const auto [form, first] = lengths.try_emplace(durationForm(minutes), length);
        QVERIFY2(form->second == length,
            qPrintable(u"%1: \"%2\" in a form of %3 characters"_qs.arg(minutes).arg(durationText(minutes)).arg(form->second)));
    }
    QCOMPARE_NE(durationForm(hour - 1), durationForm(hour));
    // 1 d 0 h 5 min against 1 d 10 h 5 min: a second digit in the hours is enough for another
    // form.
    QCOMPARE_NE(durationForm(day + 5), durationForm(day + 10 * hour + 5));
}

void TestCountedTime::widestInTheHour_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing counted yet") << qint64(0) << u"59 min"_qs;
    QTest::newRow("a minute with one digit") << qint64(9) << u"59 min"_qs;
    QTest::newRow("the last minute of the first hour") << hour - 1 << u"59 min"_qs;
    QTest::newRow("the first counted hour") << hour << u"1 h 59 min"_qs;
    QTest::newRow("1 h 9 min, before its minutes take a second digit") << hour + 9 << u"1 h 59 min"_qs;
    QTest::newRow("the tenth hour") << 10 * hour + 1 << u"10 h 59 min"_qs;
    // Just the minutes go to 59; days and hours stay as counted.
    QTest::newRow("2 d 3 h 7 min") << 2 * day + 3 * hour + 7 << u"2 d 3 h 59 min"_qs;
    QTest::newRow("a clock set back") << qint64(-5) << u"59 min"_qs;
}

void TestCountedTime::widestInTheHour()
{
    QFETCH(qint64, minutes);

    QTEST(widestInTheHourText(minutes), "text");
}

void TestCountedTime::badgeCount_data()
{
    QTest::addColumn<qint64>("minutes");
    // -1: no badge
    QTest::addColumn<qint64>("count");

    QTest::newRow("nothing counted yet") << qint64(0) << qint64(-1);
    QTest::newRow("59 minutes are no hour") << hour - 1 << qint64(-1);
    QTest::newRow("the first counted hour") << hour << qint64(1);
    QTest::newRow("its last minute") << 2 * hour - 1 << qint64(1);
    QTest::newRow("a day counts 24 hours, not a day") << day << qint64(24);
    // 2 * 24 + 2 hours; the 5 minutes are cut off.
    QTest::newRow("2 d 2 h 5 min") << 2 * day + 2 * hour + 5 << qint64(50);
    QTest::newRow("ten years") << 10 * year << qint64(10 * 365 * 24);
    QTest::newRow("a clock set back") << qint64(-5) << qint64(-1);
}

void TestCountedTime::badgeCount()
{
    QFETCH(qint64, minutes);
    QFETCH(qint64, count);

    // The count is optional: value_or turns none into -1, so a count of 0 would fail the rows that
    // expect no badge.
    QCOMPARE(launcherCount(minutes).value_or(-1), count);
}

void TestCountedTime::leadingUnit_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<QString>("text");

    // each unit's last value before the next one takes over is its widest text, three characters
    QTest::newRow("nothing counted yet") << qint64(0) << u"0m"_qs;
    QTest::newRow("minutes") << qint64(45) << u"45m"_qs;
    QTest::newRow("the last minute before an hour") << hour - 1 << u"59m"_qs;
    QTest::newRow("an hour") << hour << u"1h"_qs;
    QTest::newRow("hours cut down, not rounded") << 3 * hour + 59 << u"3h"_qs;
    QTest::newRow("the last hour before a day") << day - 1 << u"23h"_qs;
    QTest::newRow("a day") << day << u"1d"_qs;
    QTest::newRow("99 days, the last that show as days") << 100 * day - 1 << u"99d"_qs;
    // 100 / 7 is 14.3, cut down to 14.
    QTest::newRow("100 days are 14 weeks") << 100 * day << u"14w"_qs;
    QTest::newRow("the last week before years") << 100 * week - 1 << u"99w"_qs;
    // 700 days are 1.9 years of 365 days, cut down to 1.
    QTest::newRow("100 weeks are a year") << 100 * week << u"1y"_qs;
    QTest::newRow("ten years") << 10 * year << u"10y"_qs;
    QTest::newRow("the last minute before 100 years") << 100 * year - 1 << u"99y"_qs;
    QTest::newRow("a clock set back shows nothing counted") << qint64(-5) << u"0m"_qs;
}

void TestCountedTime::leadingUnit()
{
    QFETCH(qint64, minutes);

    QTEST(leadingUnitText(minutes), "text");
}

// The functions tested need no window, so a core application will do, without a display.
QTEST_GUILESS_MAIN(TestCountedTime)
#include "tst_countedtime.moc"
