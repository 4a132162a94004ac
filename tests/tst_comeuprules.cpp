// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "comeuprules.h"

#include <QTest>

// Puts ComeUpRules through sequences of requests and minimises without any window. A request
// enters by arrive(), waits for either the first minimise or the showing of the window, and leaves
// with its activation through the take call for that wait. Each test function builds its own
// rules, so nothing carries over between tests or data rows.
class TestComeUpRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestBeforeFirstMinimiseWaitsForIt();
    void laterRequestOvertakesWaitingOne_data();
    void laterRequestOvertakesWaitingOne();
    void emptyActivationIsRequest();
    void countdown_data();
    void countdown();
};

void TestComeUpRules::requestBeforeFirstMinimiseWaitsForIt()
{
    ComeUpRules rules;
    const ComeUpRules::Arrival arrival = rules.arrive("launch-1", true);
    QVERIFY(!arrival.showNow);
    QVERIFY(!arrival.overtaken);
    QCOMPARE(rules.request(), ComeUpRules::Request::UntilFirstMinimise);
    // Taking for the wrong wait yields nothing and leaves the request in place: "launch-1" is
    // still there to be taken after the minimise.
    QVERIFY(!rules.takeUntilShown());

    // True here because a request was waiting for this minimise; countdown() expects false where
    // none was.
    QVERIFY(rules.noteFirstMinimise());
    QCOMPARE(rules.takeUntilFirstMinimise(), QByteArray("launch-1"));
    QCOMPARE(rules.request(), ComeUpRules::Request::None);
    // once the window manager has put the window down, the next request is met at once
    QVERIFY(rules.arrive("launch-2", true).showNow);
    QCOMPARE(rules.request(), ComeUpRules::Request::UntilShown);
}

void TestComeUpRules::laterRequestOvertakesWaitingOne_data()
{
    QTest::addColumn<bool>("firstMinimiseMayCome");
    QTest::addColumn<ComeUpRules::Request>("waiting");

    QTest::newRow("both before the first minimise") << true << ComeUpRules::Request::UntilFirstMinimise;
    QTest::newRow("both after it") << false << ComeUpRules::Request::UntilShown;
}

void TestComeUpRules::laterRequestOvertakesWaitingOne()
{
    QFETCH(bool, firstMinimiseMayCome);
    QFETCH(ComeUpRules::Request, waiting);

    ComeUpRules rules;
    QVERIFY(!rules.arrive("first", firstMinimiseMayCome).overtaken);
    const ComeUpRules::Arrival second = rules.arrive("second", firstMinimiseMayCome);
    // the first launcher is done, and only the second one waits
    QCOMPARE(second.overtaken, QByteArray("first"));
    QCOMPARE(rules.request(), waiting);
    // The take call has to match the row's wait, as the other one would come back empty.
    const std::optional<QByteArray> left
        = waiting == ComeUpRules::Request::UntilShown ? rules.takeUntilShown() : rules.takeUntilFirstMinimise();
    QCOMPARE(left, QByteArray("second"));
}

void TestComeUpRules::emptyActivationIsRequest()
{
    ComeUpRules rules;
    QVERIFY(rules.arrive(QByteArray(), false).showNow);
    QCOMPARE(rules.request(), ComeUpRules::Request::UntilShown);
    const std::optional<QByteArray> shown = rules.takeUntilShown();
    // An empty activation and no request at all differ only in whether the optional holds a value,
    // so this is checked before the content.
    QVERIFY(shown);
    QVERIFY(shown->isEmpty());
}

void TestComeUpRules::countdown_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("cameUp");
    QTest::addColumn<bool>("asking");
    QTest::addColumn<bool>("mayCountDown");

    // A countdown needs an earlier minimise or a request met at once, and asking overrides both:
    // the last row has the second row's minimise, yet its result turns from true to false.
    QTest::newRow("normal before the window manager's first minimise") << false << false << false << false;
    QTest::newRow("restored after the first minimise") << true << false << false << true;
    QTest::newRow("come up before any minimise") << false << true << false << true;
    QTest::newRow("restored, while the user is asked") << true << false << true << false;
}

void TestComeUpRules::countdown()
{
    QFETCH(bool, minimised);
    QFETCH(bool, cameUp);
    QFETCH(bool, asking);
    QFETCH(bool, mayCountDown);

    ComeUpRules rules;
    if (minimised) {
        QVERIFY(!rules.noteFirstMinimise());
    }
    if (cameUp) {
        // With false no first minimise is awaited, so the request is met at once even though none
        // was noted.
        QVERIFY(rules.arrive("launch", false).showNow);
    }
    rules.setAsking(asking);
    QCOMPARE(rules.mayCountDown(), mayCountDown);
}

QTEST_GUILESS_MAIN(TestComeUpRules)
#include "tst_comeuprules.moc"
