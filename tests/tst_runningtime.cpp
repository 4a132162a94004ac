// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runningtime.h"

#include <QTest>

// Drives a RunningTime with hand-picked second values and checks the counters, their texts and the
// caption that result, with no clock involved. Each case starts from a fresh object, may first run
// whole minutes through countMinutes, then feeds the seconds under test through observeSecond.
// What is checked is either the state left in counters() or the Step returned by the last
// observation. The macro lets a CounterValue serve as a column of a data table.
Q_DECLARE_METATYPE(CounterValue)

namespace
{
// Being qint64, this keeps the sums in the tables, such as minutesPerDay - 1, in the type that the
// qint64 columns demand.
constexpr qint64 minutesPerDay = 24 * 60;

// Two observations per minute are enough to count it: a second other than 59, then 59.
void countMinutes(RunningTime &runningTime, qint64 minutes)
{
    // The 58 of each pass makes the following 59 a change of second again; 59 after 59 would count
    // nothing. The object is left with 59 as its last second, or untouched when minutes is 0.
    for (qint64 i = 0; i < minutes; ++i) {
        runningTime.observeSecond(58);
        runningTime.observeSecond(59);
    }
}

// Observes the seconds in order and keeps just the Step of the last one, so what earlier
// observations reported is lost to the caller. Their effect on the counters stays.
RunningTime::Step feed(RunningTime &runningTime, const QList<int> &seconds)
{
    // This default Step is what an empty list returns. Several rows of counting_data have such a
    // list, but counting() ignores the result.
    RunningTime::Step last;
    for (int second : seconds) {
        last = runningTime.observeSecond(second);
    }
    return last;
}
} // namespace

class TestRunningTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void counting_data();
    void counting();
    void countedMinute_data();
    void countedMinute();
    void changeTest_data();
    void changeTest();
    void counterText_data();
    void counterText();
};

// A row runs minutesFirst whole minutes, then the listed seconds, and gives the text of each
// counter and the caption made from them. Where the list is empty, the second shown is the 59 on
// which countMinutes ends.
void TestRunningTime::counting_data()
{
    QTest::addColumn<qint64>("minutesFirst");
    QTest::addColumn<QList<int>>("seconds");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("mins");
    QTest::addColumn<QString>("secs");
    QTest::addColumn<QString>("caption");

    // A new object compares its first second with 0, so a 0 is no change and the seconds stay
    // empty. The LL suffix matters in these rows: Qt Test refuses an int in a qint64 column.
    QTest::newRow("start in second 0 sees no change") << 0LL << QList<int> {0, 0} << ""
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "ZUD Evid D: H: M: S:";
    QTest::newRow("second 1 after a start in second 0") << 0LL << QList<int> {0, 1} << ""
                                                        << ""
                                                        << ""
                                                        << "1"
                                                        << "ZUD Evid D: H: M: S:1";
    // 59 differs from the initial 0, so a single observation is enough to count a minute.
    QTest::newRow("start in second 59 counts a minute at once") << 0LL << QList<int> {59} << ""
                                                                << ""
                                                                << "1"
                                                                << "59"
                                                                << "ZUD Evid D: H: M:1 S:59";
    QTest::newRow("seconds before the first minute") << 0LL << QList<int> {17} << ""
                                                     << ""
                                                     << ""
                                                     << "17"
                                                     << "ZUD Evid D: H: M: S:17";
    QTest::newRow("first counted minute") << 0LL << QList<int> {57, 58, 59} << ""
                                          << ""
                                          << "1"
                                          << "59"
                                          << "ZUD Evid D: H: M:1 S:59";
    // Once a change has been seen, second 0 shows as "0", not as the empty text of the first row.
    QTest::newRow("the second after the first minute") << 0LL << QList<int> {58, 59, 0} << ""
                                                       << ""
                                                       << "1"
                                                       << "0"
                                                       << "ZUD Evid D: H: M:1 S:0";
    QTest::newRow("59 minutes") << 59LL << QList<int> {5} << ""
                                << ""
                                << "59"
                                << "5"
                                << "ZUD Evid D: H: M:59 S:5";
    // The 60th minute takes M from 59 to 0 and H from empty to 1. M then shows "0", because a
    // counter that has started no longer goes back to empty.
    QTest::newRow("the 60th minute rolls into the first hour") << 60LL << QList<int> {} << ""
                                                               << "1"
                                                               << "0"
                                                               << "59"
                                                               << "ZUD Evid D: H:1 M:0 S:59";
    // 1439 minutes are 23 * 60 + 59, the last state before the day is filled in.
    QTest::newRow("hour 23 shows for a whole counted hour") << (minutesPerDay - 1) << QList<int> {} << ""
                                                            << "23"
                                                            << "59"
                                                            << "59"
                                                            << "ZUD Evid D: H:23 M:59 S:59";
    // Minute 1440 carries twice, from minutes to hours and from hours to days, and leaves both
    // lower counters at 0.
    QTest::newRow("hour 23 rolls into the first day") << minutesPerDay << QList<int> {} << "1"
                                                      << "0"
                                                      << "0"
                                                      << "59"
                                                      << "ZUD Evid D:1 H:0 M:0 S:59";
    QTest::newRow("second day, first minute") << minutesPerDay + 1 << QList<int> {7} << "1"
                                              << "0"
                                              << "1"
                                              << "7"
                                              << "ZUD Evid D:1 H:0 M:1 S:7";
    // Both 59s follow another second, 30 and then 10, so two minutes are counted, although the
    // clock ran through the same one twice.
    QTest::newRow("clock set back before 59 counts 59 again") << 0LL << QList<int> {30, 59, 10, 59} << ""
                                                              << ""
                                                              << "2"
                                                              << "59"
                                                              << "ZUD Evid D: H: M:2 S:59";
    QTest::newRow("clock set forward onto 59 counts a minute") << 0LL << QList<int> {10, 59} << ""
                                                               << ""
                                                               << "1"
                                                               << "59"
                                                               << "ZUD Evid D: H: M:1 S:59";
    QTest::newRow("clock set back to second 0 is a change") << 0LL << QList<int> {30, 0} << ""
                                                            << ""
                                                            << ""
                                                            << "0"
                                                            << "ZUD Evid D: H: M: S:0";
    // The first 59 counts; the two after it are no change of second and leave M at 1.
    QTest::newRow("one 59 straight to another counts nothing") << 0LL << QList<int> {58, 59, 59, 59} << ""
                                                               << ""
                                                               << "1"
                                                               << "59"
                                                               << "ZUD Evid D: H: M:1 S:59";
    // Minutes come from seeing second 59, not from the wrap to 0: the jump from 58 to 0 loses this
    // one.
    QTest::newRow("a 59 never seen counts no minute") << 0LL << QList<int> {57, 58, 0, 1} << ""
                                                      << ""
                                                      << ""
                                                      << "1"
                                                      << "ZUD Evid D: H: M: S:1";
    // 400 * 1440 + 5 * 60 + 7 makes 576307 minutes. Days have no larger unit to carry into, so
    // they simply grow.
    QTest::newRow("400 days, 5 hours and 7 minutes") << (400 * minutesPerDay + 5 * 60 + 7) << QList<int> {12} << "400"
                                                     << "5"
                                                     << "7"
                                                     << "12"
                                                     << "ZUD Evid D:400 H:5 M:7 S:12";
}

void TestRunningTime::counting()
{
    QFETCH(qint64, minutesFirst);
    QFETCH(QList<int>, seconds);

    RunningTime runningTime;
    countMinutes(runningTime, minutesFirst);
    feed(runningTime, seconds);

    const Counters &counters = runningTime.counters();
    QTEST(counters.TickDay.text(), "days");
    QTEST(counters.TickHour.text(), "hours");
    QTEST(counters.TickMin.text(), "mins");
    QTEST(counters.TickSec.text(), "secs");
    QTEST(runningTimeCaption(counters), "caption");
}

// These rows look at step.atMinute, which holds the counters at the counted minute before a full
// hour is carried over. A minute counter of 60 can therefore appear here, while counters() shows 0
// by then.
void TestRunningTime::countedMinute_data()
{
    QTest::addColumn<qint64>("minutesBefore");
    QTest::addColumn<bool>("hourCounted");
    QTest::addColumn<QString>("caption");

    // the counters as the log sees them, in the caption's form
    QTest::newRow("first minute") << 0LL << false << "ZUD Evid D: H: M:1 S:59";
    // 59 minutes and one more give M:60 with the hour still empty; the carry to H:1 M:0 is seen
    // from the next minute on.
    QTest::newRow("60th minute keeps the empty hour") << 59LL << true << "ZUD Evid D: H: M:60 S:59";
    QTest::newRow("61st minute") << 60LL << false << "ZUD Evid D: H:1 M:1 S:59";
    // 1439 minutes stand at H:23 M:59, and one more makes M:60. Neither the hour nor the day has
    // moved yet.
    QTest::newRow("the minute that completes a day") << minutesPerDay - 1 << true << "ZUD Evid D: H:23 M:60 S:59";
    QTest::newRow("the minute after it") << minutesPerDay << false << "ZUD Evid D:1 H:0 M:1 S:59";
}

void TestRunningTime::countedMinute()
{
    QFETCH(qint64, minutesBefore);

    RunningTime runningTime;
    countMinutes(runningTime, minutesBefore);
    // After countMinutes the last second is 59, so another second has to come between for the next
    // 59 to count. With minutesBefore at 0 this is no change and does no harm.
    runningTime.observeSecond(0);
    const RunningTime::Step step = runningTime.observeSecond(59);

    QVERIFY(step.secondChanged);
    QVERIFY(step.minuteCounted);
    QTEST(step.hourCounted, "hourCounted");
    QTEST(runningTimeCaption(step.atMinute), "caption");
}

// The expected flags belong to the last second in each list, not to the list as a whole.
void TestRunningTime::changeTest_data()
{
    QTest::addColumn<QList<int>>("seconds");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("minuteCounted");

    QTest::newRow("second 0 at start") << QList<int> {0} << false << false;
    QTest::newRow("same second again") << QList<int> {12, 12} << false << false;
    QTest::newRow("next second") << QList<int> {12, 13} << true << false;
    QTest::newRow("second 59") << QList<int> {58, 59} << true << true;
    // The minute was counted by the first 59, but the Step checked is that of the second, which
    // reports nothing.
    QTest::newRow("59 again") << QList<int> {58, 59, 59} << false << false;
}

void TestRunningTime::changeTest()
{
    QFETCH(QList<int>, seconds);

    RunningTime runningTime;
    const RunningTime::Step step = feed(runningTime, seconds);
    QTEST(step.secondChanged, "changed");
    QTEST(step.minuteCounted, "minuteCounted");
}

// An empty counter and one that holds 0 are different values with different texts; the captions
// depend on this to leave out units not reached yet.
void TestRunningTime::counterText_data()
{
    QTest::addColumn<CounterValue>("counter");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << CounterValue() << "";
    QTest::newRow("zero") << CounterValue(0) << "0";
    QTest::newRow("no leading zero") << CounterValue(5) << "5";
    // Too large for 32 bits, so a narrower type on the way to the text would show here.
    QTest::newRow("large") << CounterValue(123456789012LL) << "123456789012";
}

void TestRunningTime::counterText()
{
    QFETCH(CounterValue, counter);
    QTEST(counter.text(), "text");
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRunningTime)
#include "tst_runningtime.moc"
