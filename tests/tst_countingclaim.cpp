// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "countingclaim.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

namespace
{
// Runs @p work on a thread of its own while this thread's event loop goes on, as the holder
// answers from there; returns once the work is done.
void runBesideEventLoop(const std::function<void()> &work)
{
    // The pointer owns the thread object and deletes it on return. By then wait() has reported the
    // end of the thread, which matters because destroying a QThread that still runs aborts the
    // program.
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->start();
    // wait(10) gives up after 10 ms while the work still runs, so events are handled about a
    // hundred times a second. A wait without a limit would keep the holder from answering and the
    // work would run into its own timeout.
    while (!thread->wait(10)) {
        QCoreApplication::processEvents();
    }
}
} // namespace

// Holder and later start are two objects in this one process, which is why the holder's process
// number is compared with the test's own. The claims are local objects: each is released when its
// test ends, so the next test finds the folder "counting" free again.
class TestCountingClaim : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void sameFolderBySymbolicLink();
    void otherFolderCountsOnItsOwn();
    void releasedWithItsObject();
    void claimOfAnEndedProcessIsTakenOver_data();
    void claimOfAnEndedProcessIsTakenOver();
    void laterStartIsAnswered();
    void holderThatDoesNotListen();
    void requestGivenUpOnIsNotActedOn();
    void strangerIsNotAnswered();

private:
    // Locks and sockets land in m_runtime, the folders to be claimed are in m_folders. All tests
    // share both, so a file that one test left behind would be seen by the next.
    QTemporaryDir m_runtime;
    QTemporaryDir m_folders;
};

void TestCountingClaim::initTestCase()
{
    QVERIFY(m_runtime.isValid() && m_folders.isValid());
    // the runtime folder of the test's own, which must be the user's alone; Windows keeps the claim
    // in the temporary folder instead
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Set before the first test makes a CountingClaim, as QTest calls initTestCase() ahead of all
    // the others.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    qputenv("TMP", QFile::encodeName(QDir::toNativeSeparators(m_runtime.path())));
    QVERIFY(QDir(m_folders.path()).mkpath(u"counting"_qs));
    QVERIFY(QDir(m_folders.path()).mkpath(u"other"_qs));
}

void TestCountingClaim::sameFolderBySymbolicLink()
{
    const QString folder = m_folders.filePath(u"counting"_qs);
    const QString link = m_folders.filePath(u"link"_qs);
    // A call that succeeds need not have made a symbolic link, so the result is looked at too.
    if (!QFile::link(folder, link) || !QFileInfo(link).isSymLink()) {
        QSKIP("no symbolic links here");
    }
    CountingClaim first {QDir(folder)};
    CountingClaim second {QDir(link)};

    QCOMPARE(first.claim(), CountingClaim::Outcome::Claimed);
    QCOMPARE(second.claim(), CountingClaim::Outcome::HeldElsewhere);
    QCOMPARE(second.holder(), QCoreApplication::applicationPid());
    // The expected path is made canonical as well, since the temporary folder itself may lie
    // behind a link.
    QCOMPARE(second.folder(), QDir::toNativeSeparators(QFileInfo(folder).canonicalFilePath()));
}

void TestCountingClaim::otherFolderCountsOnItsOwn()
{
    CountingClaim first {QDir(m_folders.filePath(u"counting"_qs))};
    CountingClaim other {QDir(m_folders.filePath(u"other"_qs))};

    QCOMPARE(first.claim(), CountingClaim::Outcome::Claimed);
    QCOMPARE(other.claim(), CountingClaim::Outcome::Claimed);
}

void TestCountingClaim::releasedWithItsObject()
{
    const QDir folder(m_folders.filePath(u"counting"_qs));
    {
        // The inner block ends the life of the first claim before the next one is made; without it
        // both would exist at once and the second would find the folder held.
        CountingClaim first {folder};
        QCOMPARE(first.claim(), CountingClaim::Outcome::Claimed);
    }
    CountingClaim next {folder};
    QCOMPARE(next.claim(), CountingClaim::Outcome::Claimed);
    // The one file is that of the claim now held. A file left by the first holder, or by an
    // earlier test's claim on the other folder, would make it 2.
    QCOMPARE(QDir(m_runtime.path()).entryList(QDir::Files).size(), 1);
}

void TestCountingClaim::claimOfAnEndedProcessIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("left");

    QTest::newRow("killed while counting: a lock naming a process that is gone")
        << QByteArray("999999999\nkelvora\n\n");
    QTest::newRow("killed while it made its lock: an empty one") << QByteArray();
}

void TestCountingClaim::claimOfAnEndedProcessIsTakenOver()
{
    QFETCH(QByteArray, left);

    const QDir folder(m_folders.filePath(u"counting"_qs));
    QString lockFile;
    {
        // A real claim is made and released just to learn what its lock file is called. If none
        // were found, the path would be empty and opening it below would fail the test.
        CountingClaim killed {folder};
        QCOMPARE(killed.claim(), CountingClaim::Outcome::Claimed);
        lockFile = QDir(m_runtime.path()).entryInfoList({u"*.lock"_qs}, QDir::Files).value(0).filePath();
    }
    QFile file(lockFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(left), left.size());
    // a lock is written as it is made, so an empty one only counts as left once it has stayed so a moment
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    // setFileTime() works on an open file, so the file is closed only after it.
    file.close();

    CountingClaim next {folder};
    QCOMPARE(next.claim(), CountingClaim::Outcome::Claimed);
}

void TestCountingClaim::laterStartIsAnswered()
{
    const QDir folder(m_folders.filePath(u"counting"_qs));
    CountingClaim holder {folder};
    QCOMPARE(holder.claim(), CountingClaim::Outcome::Claimed);
    QVERIFY2(holder.answerLaterStarts(), qPrintable(holder.problem()));
    // The spy is in place before anything is asked, so no request can slip by uncounted.
    QSignalSpy comeUp(&holder, &CountingClaim::comeUpRequested);
    CountingClaim later {folder};
    QCOMPARE(later.claim(), CountingClaim::Outcome::HeldElsewhere);

    // The line break in the middle must arrive as well: the bytes are compared whole at the end.
    const QByteArray activation("1234567\ngnome-shell/KelVora/2345-3-laptop_TIME1234567");
    bool answered = false;
    // The flag needs no lock: it is written on the other thread and read only after that thread
    // has ended.
    runBesideEventLoop([&] { answered = later.askHolderToComeUp(5s, activation); });
    QVERIFY2(answered, qPrintable(later.problem()));
    QCOMPARE(later.holder(), QCoreApplication::applicationPid());
    // The answer may reach the asker before the signal is seen here, hence a check that retries.
    QTRY_COMPARE(comeUp.size(), 1);
    QCOMPARE(comeUp.at(0).at(0).toByteArray(), activation);
}

void TestCountingClaim::holderThatDoesNotListen()
{
    const QDir folder(m_folders.filePath(u"counting"_qs));
    CountingClaim holder {folder};
    QCOMPARE(holder.claim(), CountingClaim::Outcome::Claimed);
    CountingClaim later {folder};
    QCOMPARE(later.claim(), CountingClaim::Outcome::HeldElsewhere);

    QElapsedTimer waited;
    waited.start();
    QVERIFY(!later.askHolderToComeUp(300ms));
    // The full 300 ms are used up; one failed attempt does not end the asking early.
    QVERIFY2(waited.elapsed() >= 300, qPrintable(QString::number(waited.elapsed())));
    QVERIFY2(later.problem().startsWith(u"it does not listen"), qPrintable(later.problem()));
}

// As a holder that was stopped (SIGSTOP) while a later start asked, and woke up after that start
// had said "nothing started": it finds the request and answers, but acts on nothing.
void TestCountingClaim::requestGivenUpOnIsNotActedOn()
{
    const QDir folder(m_folders.filePath(u"counting"_qs));
    CountingClaim holder {folder};
    QCOMPARE(holder.claim(), CountingClaim::Outcome::Claimed);
    QVERIFY(holder.answerLaterStarts());
    QSignalSpy comeUp(&holder, &CountingClaim::comeUpRequested);
    {
        CountingClaim later {folder};
        QCOMPARE(later.claim(), CountingClaim::Outcome::HeldElsewhere);
        // without this thread's event loop the holder reads nothing meanwhile
        QVERIFY(!later.askHolderToComeUp(300ms, "1\n"));
        QVERIFY2(later.problem().startsWith(u"it does not answer"), qPrintable(later.problem()));
    }
    // Only now does the event loop run and the holder get to see the request. Checked without this
    // wait, the count would be 0 whatever the holder does.
    QTest::qWait(500);
    QCOMPARE(comeUp.size(), 0);

    // and the next one that waits is acted on
    CountingClaim next {folder};
    QCOMPARE(next.claim(), CountingClaim::Outcome::HeldElsewhere);
    bool answered = false;
    runBesideEventLoop([&] { answered = next.askHolderToComeUp(5s, "2\n"); });
    QVERIFY2(answered, qPrintable(next.problem()));
    // Exactly one request, and it carries "2\n": the abandoned "1\n" was not delivered late
    // either.
    QTRY_COMPARE(comeUp.size(), 1);
    QCOMPARE(comeUp.at(0).at(0).toByteArray(), QByteArray("2\n"));
}

void TestCountingClaim::strangerIsNotAnswered()
{
    const QDir folder(m_folders.filePath(u"counting"_qs));
    CountingClaim holder {folder};
    QCOMPARE(holder.claim(), CountingClaim::Outcome::Claimed);
    QVERIFY(holder.answerLaterStarts());
    QSignalSpy comeUp(&holder, &CountingClaim::comeUpRequested);
    // A socket is no regular file, so it is listed only with QDir::System.
    const QString socketPath
        = QDir(m_runtime.path()).entryInfoList({u"*.socket"_qs}, QDir::Files | QDir::System).value(0).filePath();
    if (socketPath.isEmpty()) {
        QSKIP("the holder listens on a named pipe here, which has no file to find");
    }

    bool connected = false;
    QByteArray answer;
    runBesideEventLoop([&] {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        // The blocking waits do the socket's work here, as no event loop runs on this thread.
        connected = socket.waitForConnected(2000);
        if (connected) {
            // 4097 bytes that end in a line break as a line would, but hold no request.
            socket.write(QByteArray(4096, 'x') + '\n');
            // The holder is expected to hang up. Whatever it sent before that can still be read
            // afterwards, so an answer would not be missed.
            socket.waitForDisconnected(2000);
            answer = socket.readAll();
        }
    });
    // a stranger that never got through would say nothing of how the holder treats one
    QVERIFY2(connected, "the holder took no connection");
    QCOMPARE(answer, QByteArray());
    QCOMPARE(comeUp.size(), 0);
}

QTEST_GUILESS_MAIN(TestCountingClaim)
#include "tst_countingclaim.moc"
