// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "result.h"

#include <QTest>

// Checks how a failure is put into words and how results carry either success or a failure. The
// two table-driven tests build Failure values in their data functions, add a caller's words where
// a row needs them, and compare the parts, the full text and the reason-first wording with literal
// strings. The other two tests check the truth value of results and what they hold. Failure is
// declared a metatype so that it can be a column of those tables.
Q_DECLARE_METATYPE(Failure)

class TestResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureTexts_data();
    void failureTexts();
    void reasonFirst_data();
    void reasonFirst();
    void truthIsSuccess();
    void valueOrFailure();
};

// Qt Test runs this before failureTexts(), which then runs once for each row. The values of a row
// must follow the order and types of the columns.
void TestResult::failureTexts_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");

    QTest::newRow("a step's own words are its whole text")
        << Failure::said(u"cannot make the folder /tmp/k"_qs, u"/tmp/k"_qs) << u"cannot make the folder /tmp/k"_qs
        << u"/tmp/k"_qs << QString() << u"cannot make the folder /tmp/k"_qs;
    QTest::newRow("the system's refusal is told after the path")
        << Failure::onFile(u"/tmp/kelvora.log"_qs, u"Is a directory"_qs) << u"/tmp/kelvora.log: Is a directory"_qs
        << u"/tmp/kelvora.log"_qs << u"Is a directory"_qs << u"/tmp/kelvora.log: Is a directory"_qs;
    // toldAs() replaces only the text: what stays "/tmp/runs.csv: No space left on device", with
    // its path and reason.
    QTest::newRow("told within a caller's words, it keeps its parts")
        << Failure::onFile(u"/tmp/runs.csv"_qs, u"No space left on device"_qs)
               .toldAs(u"cannot write to /tmp/runs.csv: No space left on device"_qs)
        << u"/tmp/runs.csv: No space left on device"_qs << u"/tmp/runs.csv"_qs << u"No space left on device"_qs
        << u"cannot write to /tmp/runs.csv: No space left on device"_qs;
}

// Each column is fetched by its name, so a renamed column must be renamed here too.
void TestResult::failureTexts()
{
    QFETCH(Failure, failure);
    QTEST(failure.what, "what");
    QTEST(failure.path, "path");
    QTEST(failure.reason, "reason");
    QTEST(failure.text, "text");
}

void TestResult::reasonFirst_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");

    // Shared by three rows: toldAs() returns a new failure, so the row without a caller's words
    // still sees this one as it was made.
    const Failure readOnly = Failure::onFile(u"/tmp/k.run"_qs, u"Read-only file system"_qs);
    QTest::newRow("a caller's words, the reason, then the path")
        << readOnly.toldAs(u"cannot keep this run: /tmp/k.run: Read-only file system"_qs)
        << u"cannot keep this run: Read-only file system (/tmp/k.run)"_qs;
    // The path and reason end the step's own words here, so "cannot make the lock file" drops out
    // along with them and only the caller's words stay in front.
    QTest::newRow("a step's words with the path and reason in them")
        << Failure::said(u"cannot make the lock file /tmp/runs.lock: Permission denied"_qs, u"/tmp/runs.lock"_qs,
               u"Permission denied"_qs)
               .toldAs(
                   u"cannot keep the history of runs: cannot make the lock file /tmp/runs.lock: Permission denied"_qs)
        << u"cannot keep the history of runs: Permission denied (/tmp/runs.lock)"_qs;
    QTest::newRow("the system's refusal alone") << readOnly << u"Read-only file system (/tmp/k.run)"_qs;
    QTest::newRow("no reason: as it stands")
        << Failure::said(u"cannot make the folder /tmp/k"_qs, u"/tmp/k"_qs) << u"cannot make the folder /tmp/k"_qs;
    // Here "cannot write to " leads straight into the path, with no colon between, so moving the
    // reason forward would leave a broken sentence.
    QTest::newRow("a caller's words that run on into the step's: as they stand")
        << readOnly.toldAs(u"cannot write to /tmp/k.run: Read-only file system"_qs)
        << u"cannot write to /tmp/k.run: Read-only file system"_qs;
}

void TestResult::reasonFirst()
{
    QFETCH(Failure, failure);
    QTEST(failure.reasonFirst(), "text");
}

void TestResult::truthIsSuccess()
{
    QVERIFY(Result::success());
    // A Failure converts to a Result without a cast, so a function can return one directly.
    const Result failed = Failure::said(u"disk full"_qs);
    QVERIFY(!failed);
    QCOMPARE(failed.failure().text, u"disk full"_qs);
}

void TestResult::valueOrFailure()
{
    const ResultOf<int> given = 42;
    QVERIFY(given);
    // QVERIFY leaves the test when it fails, so the value is read only once it is known to be
    // there.
    QCOMPARE(*given, 42);
    const ResultOf<int> failed = Failure::said(u"holds no number"_qs);
    QVERIFY(!failed);
    QCOMPARE(failed.failure().what, u"holds no number"_qs);
}

// Needs no display, as it runs on a QCoreApplication. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestResult)
#include "tst_result.moc"
