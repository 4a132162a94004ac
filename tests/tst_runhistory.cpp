// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "logline.h"
#include "lostruns.h"
#include "resulttext.h"
#include "runfiles.h"
#include "runhistory.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <atomic>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// The texts of a fold's problems, as standard error tells them.
QStringList problemTexts(const FoldedRuns &folded)
{
    QStringList texts;
    for (const Failure &problem : folded.problems) {
        texts.append(problem.text);
    }
    return texts;
}

const QTimeZone zone(3600);
const QDateTime lostStart(QDate(2026, 12, 16), QTime(9, 26, 30), zone);
const QDateTime now(QDate(2026, 12, 17), QTime(8, 0, 0), zone);
const QByteArray lostRunsLine("#2026-12-16 12:37:59#,\" Days: Hours:3 Mins:12 Secs:59\"\r\n");
const QByteArray earlierRunsLine("#2026-12-15 17:02:59#,\" Days:3 Hours:4 Mins:5 Secs:59\"\r\n");
// a run started a fraction into a second 59 counts its first minute in that same second
const QDateTime startAtFiftyNine(QDate(2026, 12, 16), QTime(9, 26, 59, 400), zone);
const QByteArray firstMinuteLine
    = logLine(Counters {CounterValue(59), CounterValue(1), {}, {}}, startAtFiftyNine.toLocalTime());

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &data)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

void setModified(const QString &path, const QDateTime &at)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(at, QFileDevice::FileModificationTime));
}

RunRecord runIn(const QString &folder, const QDateTime &started, RunEnd end = RunEnd::Running)
{
    RunRecord run;
    run.started = started;
    run.folder = QDir::toNativeSeparators(folder);
    run.end = end;
    if (end == RunEnd::Closed) {
        run.ended = started.addSecs(90);
    }
    return run;
}

// The number of a process that ran on this machine and has ended: a copy of this test, asked only
// for its list of cases.
qint64 goneProcessId()
{
    QProcess gone;
    gone.start(QCoreApplication::applicationFilePath(), {u"-functions"_qs});
    // Qt forgets the number once the process has ended
    const qint64 pid = gone.waitForStarted() ? gone.processId() : 0;
    if (pid == 0 || !gone.waitForFinished()) {
        qFatal("cannot run a process that ends: %s", qPrintable(gone.errorString()));
    }
    return pid;
}

// What a lock holds whose maker, process @p pid on this machine, is gone. The machine is named as
// Qt's own locks name it, which on Windows is not its host name.
QByteArray lockOfGone(qint64 pid)
{
    QTemporaryDir folder;
    QLockFile own(folder.filePath(u"own.lock"_qs));
    QString thisMachine;
    if (!own.tryLock() || !own.getLockInfo(nullptr, &thisMachine, nullptr)) {
        qFatal("cannot learn how Qt's locks name this machine: %d", int(own.error()));
    }
    return QByteArray::number(pid) + "\nkelvora\n" + thisMachine.toUtf8() + '\n';
}

QList<RunEnd> endsOf(const QList<RunRecord> &runs)
{
    QList<RunEnd> ends;
    for (const RunRecord &run : runs) {
        ends.append(run.end);
    }
    return ends;
}

// The lock beside a run's file in running/.
QString lockFileOf(const QString &runFile)
{
    return QString(runFile).replace(u".run"_qs, u".lock"_qs);
}
} // namespace

class TestRunHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void runFromStartToEnd();
    void lockLeftBehindTakenOver_data();
    void lockLeftBehindTakenOver();
    void lostRunWrittenAtNextStart_data();
    void lostRunWrittenAtNextStart();
    void runningRunLeftAlone();
    void runOfAnotherMachineLeftAlone_data();
    void runOfAnotherMachineLeftAlone();
    void endCutShortNotWrittenTwice();
    void damagedHistoryKeptAndRead();
    void historyThatCannotBeWritten_data();
    void historyThatCannotBeWritten();
    void endKeptUntilHistoryCanBeWritten();
    void endWrittenIntoRoomKeptForIt();
    void startKeptAtALaterMinute();
    void lostRunInOddlyNamedFolder_data();
    void lostRunInOddlyNamedFolder();
    void runsAtOnceLoseNothing();
    void crashLoopFoldedOnce();
    void foldStoppedAfterItsAppendFinished_data();
    void foldStoppedAfterItsAppendFinished();
    void foldStoppedShortReadOnce_data();
    void foldStoppedShortReadOnce();
    void readDuringFoldsCountsEachRunOnce();
    void runFileWithoutRunPutAside_data();
    void runFileWithoutRunPutAside();
    void runOfAnEarlierBootFolded();
    void entryThatIsNoPlainFile_data();
    void entryThatIsNoPlainFile();
    void endWithoutLineEndSaidOnce();

private:
    QString historyPath() const { return m_state->filePath(u"runs.csv"_qs); }
    QString runningFile(const RunRecord &run) const;
    QString putLeftRun(const RunRecord &run, const QByteArray &lock) const;
    struct StoppedFold {
        QStringList files;
        QList<QByteArray> runLines;
        QByteArray lines;
        QByteArray note;
    };
    StoppedFold putStoppedFold(int left, qsizetype historySize) const;

    std::unique_ptr<QTemporaryDir> m_state;
    std::unique_ptr<QTemporaryDir> m_counting;
};

// Leaves in running/ @p left runs of a crash loop, the process gone, as a fold found them; returns
// their files, the lines it appends for them to a history of @p historySize bytes, and its note.
TestRunHistory::StoppedFold TestRunHistory::putStoppedFold(int left, qsizetype historySize) const
{
    const QByteArray goneLock = lockOfGone(goneProcessId());
    StoppedFold fold;
    QByteArray names;
    for (int i = 0; i < left; ++i) {
        RunRecord run = runIn(m_counting->path(), lostStart.addSecs(i * 10));
        fold.files.append(putLeftRun(run, goneLock));
        names += QFileInfo(fold.files.last()).fileName().toUtf8() + '\n';
        run.end = RunEnd::Unexpected;
        fold.runLines.append(runRecordLine(run));
        fold.lines += fold.runLines.last();
    }
    fold.note = QByteArray::number(historySize) + '\n' + QByteArray::number(left) + '\n' + names + fold.lines;
    return fold;
}

void TestRunHistory::init()
{
    m_state = std::make_unique<QTemporaryDir>();
    m_counting = std::make_unique<QTemporaryDir>();
    QVERIFY(m_state->isValid() && m_counting->isValid());
}

// The file a run of another process, long gone, left in running/.
QString TestRunHistory::runningFile(const RunRecord &run) const
{
    return m_state->filePath(u"running/4321-"_qs + QString::number(run.started.toMSecsSinceEpoch()) + u".run");
}

// Leaves in running/ the file of @p run and its lock, holding @p lock; returns the run's file.
QString TestRunHistory::putLeftRun(const RunRecord &run, const QByteArray &lock) const
{
    const QString file = runningFile(run);
    put(file, runRecordHeader() + runRecordLine(run));
    put(lockFileOf(file), lock);
    return file;
}

void TestRunHistory::runFromStartToEnd()
{
    CurrentRun run(m_state->path(), QFile::encodeName(m_counting->path()));
    QCOMPARE(told(run.start(lostStart)), u"succeeded"_qs);

    RunsRead read = readRuns(m_state->path());
    QCOMPARE(read.runs.size(), 1);
    QCOMPARE(read.runs[0].end, RunEnd::Running);
    QCOMPARE(read.runs[0].folder, QDir::toNativeSeparators(m_counting->path()));

    const LoggedMinute minute {lostStart.addSecs(29), Counters {CounterValue(59), CounterValue(1), {}, {}}};
    run.noteMinute(minute);
    QCOMPARE(told(run.finish(RunEnd::Closed, lostStart.addSecs(40))), u"succeeded"_qs);
    read = readRuns(m_state->path());
    QCOMPARE(read.runs.size(), 1);
    QCOMPARE(read.runs[0].end, RunEnd::Closed);
    QCOMPARE(read.runs[0].lastMinute, minute);
    QCOMPARE(read.runs[0].ended, lostStart.addSecs(40));
    QCOMPARE(QDir(m_state->filePath(u"running"_qs)).entryList(QDir::Files), QStringList());
    QVERIFY(contents(historyPath()).startsWith(runRecordHeader()));
    QVERIFY(read.damagedLines.isEmpty());
}

// A process killed while it made the history's lock leaves it empty, naming no holder; one killed
// while it took over a lock whose holder was gone leaves Qt's lock for that beside it, written or
// empty, at the end of a chain of such locks where kills met takeovers of takeovers. Qt would take
// an empty one for a live one for half a minute, and the start would give up after its 5 s; and it
// cannot take over a chain whose next link would need a longer name than the system makes.
void TestRunHistory::lockLeftBehindTakenOver_data()
{
    QTest::addColumn<int>("goneHolders");
    QTest::addColumn<bool>("endLeftEmpty");
    // -1: as many links as a name can grow to
    QTest::newRow("the history's lock") << 0 << true;
    QTest::newRow("Qt's lock for a takeover") << 1 << true;
    QTest::newRow("a chain of takeovers") << 4 << true;
    QTest::newRow("a takeover whose process is gone") << 1 << false;
    QTest::newRow("a chain of takeovers as long as names grow") << -1 << false;
    QTest::newRow("a chain as long as names grow, its end left empty") << -1 << true;
}

void TestRunHistory::lockLeftBehindTakenOver()
{
    QFETCH(int, goneHolders);
    QFETCH(bool, endLeftEmpty);
    // a process number above any the system gives
    const QByteArray goneHolder = lockOfGone(999999999);
    const int links = goneHolders < 0 ? 1000 : goneHolders + 1;
    QString lock = m_state->filePath(u"runs.lock"_qs);
    QString end;
    // each link made until the system makes no longer name
    for (int i = 0; i < links && QFile(lock).open(QIODevice::WriteOnly); ++i, lock += u".rmlock") {
        end = lock;
        put(end, goneHolder);
    }
    if (endLeftEmpty) {
        put(end, {});
        setModified(end, QDateTime::currentDateTime().addSecs(-10));
    }

    CurrentRun run(m_state->path(), QFile::encodeName(m_counting->path()));
    QCOMPARE(told(run.start(lostStart)), u"succeeded"_qs);
    QCOMPARE(problemTexts(foldLostRuns(m_state->path())), QStringList());
    QCOMPARE(told(run.finish(RunEnd::Closed, lostStart.addSecs(40))), u"succeeded"_qs);
    QCOMPARE(endsOf(readRuns(m_state->path()).runs), QList<RunEnd> {RunEnd::Closed});
}

void TestRunHistory::lostRunWrittenAtNextStart_data()
{
    QTest::addColumn<QDateTime>("lostStarted");
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("logWrittenAfterStartMs");
    QTest::addColumn<qint64>("countedMinutes");

    QTest::newRow("its folder's log has its last minute") << lostStart << lostRunsLine << 1000 << qint64(192);
    QTest::newRow("the log is an earlier run's") << lostStart << earlierRunsLine << 1000 << qint64(0);
    QTest::newRow("no log") << lostStart << QByteArray() << 0 << qint64(0);
    QTest::newRow("a log that is no log line") << lostStart << QByteArray("garbage\n") << 1000 << qint64(0);
    QTest::newRow("its first minute, in its start's second") << startAtFiftyNine << firstMinuteLine << 20 << qint64(1);
    QTest::newRow("a run killed just before it counted its first minute in the same second")
        << startAtFiftyNine << firstMinuteLine << -300 << qint64(0);
}

void TestRunHistory::lostRunWrittenAtNextStart()
{
    QFETCH(QDateTime, lostStarted);
    QFETCH(QByteArray, log);
    QFETCH(int, logWrittenAfterStartMs);
    QFETCH(qint64, countedMinutes);

    const RunRecord lost = runIn(m_counting->path(), lostStarted);
    put(runningFile(lost), runRecordHeader() + runRecordLine(lost));
    if (!log.isEmpty()) {
        const QString logPath = m_counting->filePath(u"kelvora.log"_qs);
        put(logPath, log);
        // the file system's times, as the run and the log would have had them
        const QDateTime runWritten = QDateTime::currentDateTime();
        setModified(runningFile(lost), runWritten);
        setModified(logPath, runWritten.addMSecs(logWrittenAfterStartMs));
    }

    // a start in another folder learns of it too
    QTemporaryDir elsewhere;
    CurrentRun run(m_state->path(), QFile::encodeName(elsewhere.path()));
    QCOMPARE(told(run.start(now)), u"succeeded"_qs);
    const FoldedRuns folded = foldLostRuns(m_state->path());
    QCOMPARE(problemTexts(folded), QStringList());
    QCOMPARE(folded.lostRuns.size(), 1);
    QCOMPARE(folded.lostRuns[0].end, RunEnd::Unexpected);
    QCOMPARE(folded.lostRuns[0].countedMinutes(), countedMinutes);
    QVERIFY(!QFile::exists(runningFile(lost)));

    const RunsRead read = readRuns(m_state->path());
    QCOMPARE(endsOf(read.runs), (QList<RunEnd> {RunEnd::Unexpected, RunEnd::Running}));
    QCOMPARE(read.runs[0], folded.lostRuns[0]);
    // written once: the next start finds nothing more to write
    QVERIFY(foldLostRuns(m_state->path()).lostRuns.isEmpty());
}

void TestRunHistory::runningRunLeftAlone()
{
    const RunRecord counting = runIn(m_counting->path(), lostStart);
    const QString file = runningFile(counting);
    put(file, runRecordHeader() + runRecordLine(counting));
    put(m_counting->filePath(u"kelvora.log"_qs), lostRunsLine);
    // its process holds its lock: this one, for the test
    QLockFile lock(lockFileOf(file));
    QVERIFY(lock.tryLock(0));

    QTemporaryDir elsewhere;
    CurrentRun run(m_state->path(), QFile::encodeName(elsewhere.path()));
    QVERIFY(run.start(now));
    QVERIFY(foldLostRuns(m_state->path()).lostRuns.isEmpty());
    QVERIFY(QFile::exists(file));
    const RunsRead read = readRuns(m_state->path());
    QCOMPARE(endsOf(read.runs), (QList<RunEnd> {RunEnd::Running, RunEnd::Running}));
    // shown with the last minute its log holds
    QCOMPARE(read.runs[0].countedMinutes(), 192);
}

void TestRunHistory::runOfAnotherMachineLeftAlone_data()
{
    QTest::addColumn<bool>("otherMachine");
    QTest::addColumn<bool>("numberRuns");
    QTest::addColumn<int>("lostRuns");

    QTest::newRow("this machine's run, its process gone") << false << false << 1;
    // after a reboot, or once the process numbers came round again, another KelVora may run under
    // the lost run's number; it does not hold the lost run's lock
    QTest::newRow("this machine's run, its number another KelVora's now") << false << true << 1;
    // its process number means nothing here, whatever runs under it on this machine
    QTest::newRow("a run on another machine that shares the home") << true << false << 0;
}

// A home shared between machines holds the runs of each in running/: one counting on another
// machine is not lost because no process of its number runs here. On this machine a run is lost
// when no process holds its lock, whatever process its number names now.
void TestRunHistory::runOfAnotherMachineLeftAlone()
{
    QFETCH(bool, otherMachine);
    QFETCH(bool, numberRuns);
    QFETCH(int, lostRuns);

    const RunRecord counting = runIn(m_counting->path(), lostStart);
    const QString file = runningFile(counting);
    put(file, runRecordHeader() + runRecordLine(counting));
    const QString lockPath = lockFileOf(file);
    // the lock as Qt writes it, a line each: process, program, machine, and where Qt has them the
    // machine's and the boot's ids
    QByteArrayList lines;
    {
        QLockFile lock(lockPath);
        QVERIFY(lock.tryLock(0));
        lines = contents(lockPath).split('\n');
    }
    QVERIFY2(lines.size() >= 3 && lines[0] == QByteArray::number(QCoreApplication::applicationPid()),
        lines.join('|').constData());
    // this test's own number and name stand for another KelVora's
    if (!numberRuns) {
        lines[0] = QByteArray::number(goneProcessId());
    }
    if (otherMachine) {
        lines[2] = "another-machine";
        for (qsizetype id = 3; id < qMin(lines.size(), qsizetype(5)); ++id) {
            if (!lines[id].isEmpty()) {
                lines[id] = QByteArray(lines[id].size(), 'f');
            }
        }
    }
    put(lockPath, lines.join('\n'));

    const FoldedRuns folded = foldLostRuns(m_state->path());
    QCOMPARE(problemTexts(folded), QStringList());
    QCOMPARE(folded.lostRuns.size(), lostRuns);
    QCOMPARE(QFile::exists(file), otherMachine);
    QCOMPARE(
        endsOf(readRuns(m_state->path()).runs), QList<RunEnd> {otherMachine ? RunEnd::Running : RunEnd::Unexpected});
}

void TestRunHistory::endCutShortNotWrittenTwice()
{
    // killed after its end was written and before its file was removed, its file holding its end;
    // an earlier run of the same start, killed, holds no end
    RunRecord closed = runIn(m_counting->path(), lostStart, RunEnd::Closed);
    RunRecord killed = runIn(m_counting->path(), lostStart.addMSecs(-500));
    put(historyPath(), runRecordHeader() + runRecordLine(closed));
    put(runningFile(closed), runRecordHeader() + runRecordLine(closed));
    put(runningFile(killed), runRecordHeader() + runRecordLine(killed));

    CurrentRun run(m_state->path(), QFile::encodeName(m_counting->path()));
    QVERIFY(run.start(now));
    QCOMPARE(foldLostRuns(m_state->path()).lostRuns.size(), 1);
    QCOMPARE(
        endsOf(readRuns(m_state->path()).runs), (QList<RunEnd> {RunEnd::Closed, RunEnd::Unexpected, RunEnd::Running}));
    QVERIFY(!QFile::exists(runningFile(closed)));
    QVERIFY(!QFile::exists(runningFile(killed)));
}

void TestRunHistory::damagedHistoryKeptAndRead()
{
    const QByteArray first = runRecordLine(runIn(u"/home/ann"_qs, lostStart, RunEnd::Closed));
    const QByteArray second = runRecordLine(runIn(u"/home/ann/b"_qs, lostStart.addDays(1), RunEnd::Closed));
    const QByteArray damaged = runRecordHeader() + first + "2026-12-16T10:00:00+01:00,,,gar\xffled\n"
        + QByteArray(1024 * 1024, 'x') + '\n' + QByteArray("\x00\x01\x02\n", 4) + second + "\n" + second.left(40);
    put(historyPath(), damaged);

    RunsRead read = readRuns(m_state->path());
    QCOMPARE(read.runs.size(), 2);
    QCOMPARE(read.damagedLines, (QList<qint64> {3, 4, 5, 8}));
    QVERIFY(
        read.damage().startsWith(u"4 lines of "_qs + QDir::toNativeSeparators(historyPath()) + u", the first line 3"));

    CurrentRun run(m_state->path(), QFile::encodeName(m_counting->path()));
    QVERIFY(run.start(now));
    const QStringList problems = problemTexts(foldLostRuns(m_state->path()));
    QVERIFY2(problems.size() == 1 && problems[0].contains(u"is damaged"), qPrintable(problems.join(u'\n')));
    QCOMPARE(told(run.finish(RunEnd::Closed, now.addSecs(30))), u"succeeded"_qs);
    // nothing of the damaged file is lost, and the new run stands on a line of its own
    const QByteArray after = contents(historyPath());
    QVERIFY(after.startsWith(damaged));
    read = readRuns(m_state->path());
    QCOMPARE(read.runs.size(), 3);
    QCOMPARE(read.runs.last().started, now);
    QCOMPARE(read.damagedLines.size(), 4);

    // said once: the damage still lies in the history's end, and the next starts keep quiet of it,
    // though the torn line has its line end now
    QCOMPARE(problemTexts(foldLostRuns(m_state->path())), QStringList());
    QCOMPARE(problemTexts(foldLostRuns(m_state->path())), QStringList());
    // until there is damage anew
    QFile history(historyPath());
    QVERIFY(history.open(QIODevice::Append));
    QVERIFY(history.write(second.left(30)) == 30);
    history.close();
    QCOMPARE(problemTexts(foldLostRuns(m_state->path())).size(), 1);
    QCOMPARE(problemTexts(foldLostRuns(m_state->path())), QStringList());
}

void TestRunHistory::historyThatCannotBeWritten_data()
{
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a directory in its place") << true << u"Is a directory"_qs;
    QTest::newRow("unreadable") << false << u"Permission denied"_qs;
}

void TestRunHistory::historyThatCannotBeWritten()
{
    QFETCH(bool, directory);
    QFETCH(QString, reason);

    if (directory) {
        QVERIFY(QDir().mkpath(historyPath()));
    } else {
        put(historyPath(), runRecordHeader());
        QFile probe(historyPath());
        if (!QFile::setPermissions(historyPath(), {}) || probe.open(QIODevice::ReadOnly)) {
            QSKIP("this process reads files it may not (root, or Windows, whose files Qt cannot make "
                  "unreadable); ctest runs it without that privilege on Linux");
        }
    }
    CurrentRun run(m_state->path(), QFile::encodeName(m_counting->path()));
    QCOMPARE(told(run.start(now)), u"succeeded"_qs);
    const QStringList problems = problemTexts(foldLostRuns(m_state->path()));
    QVERIFY2(problems.size() == 1 && problems[0].contains(QDir::toNativeSeparators(historyPath()) + u": " + reason),
        qPrintable(problems.join(u'\n')));
    QVERIFY2(
        told(readRuns(m_state->path()).opened).contains(reason), qPrintable(told(readRuns(m_state->path()).opened)));
    QVERIFY(told(run.finish(RunEnd::Closed, now.addSecs(30))).contains(reason));
}

void TestRunHistory::endKeptUntilHistoryCanBeWritten()
{
    QVERIFY(QDir().mkpath(historyPath()));
    {
        CurrentRun run(m_state->path(), QFile::encodeName(m_counting->path()));
        QVERIFY(run.start(lostStart));
        QVERIFY(!run.finish(RunEnd::SessionEnded, lostStart.addSecs(60)));
    }
    QVERIFY(QDir().rmdir(historyPath()));
    // the end the run could not write is written as it was, not as a lost run
    CurrentRun next(m_state->path(), QFile::encodeName(m_counting->path()));
    QVERIFY(next.start(now));
    QVERIFY(foldLostRuns(m_state->path()).lostRuns.isEmpty());
    const RunsRead read = readRuns(m_state->path());
    QCOMPARE(endsOf(read.runs), (QList<RunEnd> {RunEnd::SessionEnded, RunEnd::Running}));
    QCOMPARE(read.runs[0].ended, lostStart.addSecs(60));
}

// A disk too full for a new file: the end goes into the room that the start left in the run's file.
void TestRunHistory::endWrittenIntoRoomKeptForIt()
{
    const RunRecord started = runIn(u"/home/ann/a folder with a long name, as folders have"_qs, lostStart);
    const QString path = runningFile(started);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(writeRunFile(path, started, true));
    const qint64 size = QFileInfo(path).size();

    RunRecord ended = started;
    ended.lastMinute = readLogLine(lostRunsLine);
    QVERIFY(ended.lastMinute);
    ended.end = RunEnd::SessionEnded;
    ended.ended = lostStart.addDays(1);
    QVERIFY(writeRunFileInPlace(path, ended));
    QCOMPARE(QFileInfo(path).size(), size);
    const ResultOf<RunRecord> read = readRunFile(path);
    QVERIFY(read);
    QCOMPARE(*read, ended);

    // a file without the room is left as it was
    QVERIFY(writeRunFile(path, started));
    const QByteArray before = contents(path);
    QVERIFY(!writeRunFileInPlace(path, ended));
    QCOMPARE(contents(path), before);
}

// A run whose start could not be kept in running/ (a full disk, here a file in its place) is kept
// there at a counted minute once it can be, so that a kill after that is known.
void TestRunHistory::startKeptAtALaterMinute()
{
    put(m_state->filePath(u"running"_qs), "in the way");
    {
        CurrentRun run(m_state->path(), QFile::encodeName(m_counting->path()));
        QVERIFY(!run.start(lostStart));
        QVERIFY(QFile::remove(m_state->filePath(u"running"_qs)));
        const std::optional<LoggedMinute> minute = readLogLine(lostRunsLine);
        QVERIFY(minute);
        run.noteMinute(*minute);
        QCOMPARE(endsOf(readRuns(m_state->path()).runs), QList<RunEnd> {RunEnd::Running});
        // killed here: nothing of it is written at its end
    }
    const FoldedRuns folded = foldLostRuns(m_state->path());
    QCOMPARE(endsOf(folded.lostRuns), QList<RunEnd> {RunEnd::Unexpected});
    QCOMPARE(folded.lostRuns[0].started, lostStart);
}

void TestRunHistory::lostRunInOddlyNamedFolder_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("a line break") << QByteArray("new\nline");
    QTest::newRow("bytes that are no text") << QByteArray("bad\xff\xfe");
}

// The next start reads the last minute of a run killed in a folder whose name the history's text
// cannot hold as it is, from that folder's log.
void TestRunHistory::lostRunInOddlyNamedFolder()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps names as text, without line breaks");
#else
    QFETCH(QByteArray, name);
    const QByteArray folder = QFile::encodeName(m_counting->path()) + '/' + name;
    const QByteArray logPath = folder + "/kelvora.log";
    QCOMPARE(::mkdir(folder.constData(), 0700), 0);
    // QTemporaryDir reaches names by text, and so cannot remove these
    const auto removeFolder = qScopeGuard([&] {
        ::unlink(logPath.constData());
        ::rmdir(folder.constData());
    });
    const int log = ::open(logPath.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(log >= 0);
    QCOMPARE(::write(log, lostRunsLine.constData(), size_t(lostRunsLine.size())), ssize_t(lostRunsLine.size()));
    QCOMPARE(::close(log), 0);
    {
        CurrentRun run(m_state->path(), folder);
        QVERIFY(run.start(lostStart));
        // killed here: nothing of it is written at its end
    }

    const FoldedRuns folded = foldLostRuns(m_state->path());
    QCOMPARE(problemTexts(folded), QStringList());
    QCOMPARE(folded.lostRuns.size(), 1);
    QCOMPARE(folded.lostRuns[0].countedMinutes(), qint64(192));
    const RunsRead read = readRuns(m_state->path());
    QCOMPARE(read.runs.size(), 1);
    QCOMPARE(read.runs[0].countedMinutes(), qint64(192));
    // the history holds the name as text, its line break as the picture of one
    QCOMPARE(read.runs[0].folder, QFile::decodeName(folder).replace(u'\n', QChar(0x240A)));
#endif
}

void TestRunHistory::runsAtOnceLoseNothing()
{
    // as many KelVoras in as many folders, each starting and ending runs as fast as it can
    constexpr int writers = 4;
    constexpr int runsEach = 50;
    std::vector<std::unique_ptr<QThread>> threads;
    const QString state = m_state->path();
    std::atomic<int> failures = 0;
    for (int writer = 0; writer < writers; ++writer) {
        threads.emplace_back(QThread::create([state, writer, &failures] {
            const QString folder = u"/home/ann/"_qs + QString::number(writer);
            for (int i = 0; i < runsEach; ++i) {
                // each run of its own, by its start
                CurrentRun run(state, QFile::encodeName(folder));
                const QDateTime started = lostStart.addSecs(writer * 100000 + i * 60);
                failures += !run.start(started);
                failures += !run.finish(RunEnd::Closed, started.addSecs(30));
            }
        }));
        threads.back()->start();
    }
    for (const auto &thread : threads) {
        QVERIFY(thread->wait(60000));
    }
    QCOMPARE(failures, 0);
    const RunsRead read = readRuns(m_state->path());
    QCOMPARE(read.runs.size(), writers * runsEach);
    QVERIFY(read.damagedLines.isEmpty());
    QCOMPARE(contents(historyPath()).count(runRecordHeader()), 1);
}

// What a crash loop leaves: a run's file and its lock for each start, each lock naming a process
// that is gone. All are written, each once, and nothing is left in running/.
void TestRunHistory::crashLoopFoldedOnce()
{
    const QByteArray goneLock = lockOfGone(goneProcessId());

    constexpr int left = 300;
    for (int i = 0; i < left; ++i) {
        putLeftRun(runIn(m_counting->path(), lostStart.addSecs(i * 10)), goneLock);
    }
    // and the lock of one killed before it wrote its file
    put(m_state->filePath(u"running/4321-1.lock"_qs), goneLock);

    const FoldedRuns folded = foldLostRuns(m_state->path());
    QCOMPARE(problemTexts(folded), QStringList());
    QCOMPARE(folded.lostRuns.size(), left);
    QCOMPARE(folded.lostRuns.first().started, lostStart);
    QCOMPARE(QDir(m_state->filePath(u"running"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(foldLostRuns(m_state->path()).lostRuns.isEmpty());
    const RunsRead read = readRuns(m_state->path());
    QCOMPARE(read.runs.size(), left);
    QCOMPARE(endsOf(read.runs), QList<RunEnd>(left, RunEnd::Unexpected));
}

void TestRunHistory::foldStoppedAfterItsAppendFinished_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("between");
    QTest::addColumn<bool>("appended");
    QTest::addColumn<int>("runsBefore");
    QTest::addColumn<bool>("damaged");

    const QByteArray earlier = runRecordLine(runIn(u"/home/ann"_qs, lostStart.addDays(-1), RunEnd::Closed));
    QTest::newRow("appended after the runs in the history")
        << runRecordHeader() + earlier << QByteArray() << true << 1 << false;
    QTest::newRow("appended into a new history") << QByteArray() << runRecordHeader() << true << 0 << false;
    // the torn line stays in the history as damage, said once
    QTest::newRow("appended after a line cut short")
        << runRecordHeader() + earlier.left(40) << QByteArray("\n") << true << 0 << true;
    QTest::newRow("stopped before its append") << runRecordHeader() + earlier << QByteArray() << false << 1 << false;
}

// A fold killed after its append and before it removed the runs' files: its note in running/ says
// what it was appending, and the next fold finds that in the history and only removes the files.
void TestRunHistory::foldStoppedAfterItsAppendFinished()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, between);
    QFETCH(bool, appended);
    QFETCH(int, runsBefore);
    QFETCH(bool, damaged);

    constexpr int left = 3;
    const StoppedFold fold = putStoppedFold(left, before.size());
    const QByteArray &lines = fold.lines;
    const QList<QByteArray> &runLines = fold.runLines;
    put(m_state->filePath(u"running/folding"_qs), fold.note);
    put(historyPath(), appended ? before + between + lines : before);

    const FoldedRuns folded = foldLostRuns(m_state->path());
    QVERIFY2(
        problemTexts(folded).size() == int(damaged) && (!damaged || problemTexts(folded)[0].contains(u"is damaged")),
        qPrintable(problemTexts(folded).join(u'\n')));
    // each run once in the history, whether the stopped fold wrote it or this one
    const QByteArray history = contents(historyPath());
    for (const QByteArray &line : runLines) {
        QCOMPARE(history.count(line), 1);
    }
    QCOMPARE(history.count(runRecordHeader()), 1);
    // the runs were the stopped fold's to tell of
    QCOMPARE(folded.lostRuns.size(), appended ? 0 : left);
    QCOMPARE(QDir(m_state->filePath(u"running"_qs)).entryList(QDir::Files | QDir::Hidden), QStringList());
    const QList<RunRecord> runs = readRuns(m_state->path()).runs;
    QCOMPARE(runs.size(), runsBefore + left);
    QVERIFY(foldLostRuns(m_state->path()).lostRuns.isEmpty());
}

void TestRunHistory::foldStoppedShortReadOnce_data()
{
    QTest::addColumn<bool>("appended");
    QTest::addColumn<int>("filesRemoved");
    QTest::addColumn<bool>("noteKept");
    QTest::addColumn<bool>("folderWritable");

    for (const bool writable : {true, false}) {
        const QByteArray where = writable ? "" : ", in a folder that cannot be written";
        QTest::addRow("note written, nothing appended%s", where.constData()) << false << 0 << true << writable;
        QTest::addRow("appended, no file removed%s", where.constData()) << true << 0 << true << writable;
        QTest::addRow("appended, some files removed%s", where.constData()) << true << 2 << true << writable;
        QTest::addRow("appended, every file removed%s", where.constData()) << true << 5 << true << writable;
        QTest::addRow("appended, the files and the note removed%s", where.constData())
            << true << 5 << false << writable;
    }
}

// A fold killed at any step of its work, and the history read before any start finishes it: each
// run is read once, from running/ or from runs.csv.
void TestRunHistory::foldStoppedShortReadOnce()
{
    QFETCH(bool, appended);
    QFETCH(int, filesRemoved);
    QFETCH(bool, noteKept);
    QFETCH(bool, folderWritable);

    constexpr int left = 5;
    const QByteArray before
        = runRecordHeader() + runRecordLine(runIn(u"/home/ann"_qs, lostStart.addDays(-1), RunEnd::Closed));
    const StoppedFold fold = putStoppedFold(left, before.size());
    const QByteArray &lines = fold.lines;
    const QStringList &files = fold.files;
    if (noteKept) {
        put(m_state->filePath(u"running/folding"_qs), fold.note);
    }
    put(historyPath(), appended ? before + lines : before);
    for (int i = 0; i < filesRemoved; ++i) {
        QVERIFY(QFile::remove(files[i]));
        QVERIFY(QFile::remove(lockFileOf(files[i])));
    }
    const QFile::Permissions writable = QFile::permissions(m_state->path());
    const auto restore = qScopeGuard([this, writable] { QFile::setPermissions(m_state->path(), writable); });
    if (!folderWritable) {
        QVERIFY(QFile::setPermissions(m_state->path(), QFile::ReadOwner | QFile::ExeOwner));
    }

    const RunsRead read = readRuns(m_state->path());
    QCOMPARE(read.runs.size(), 1 + left);
    QSet<QDateTime> starts;
    for (const RunRecord &run : read.runs) {
        starts.insert(run.started);
    }
    QCOMPARE(starts.size(), 1 + left);
    QCOMPARE(endsOf(read.runs).count(RunEnd::Unexpected), left);
    QVERIFY(read.damagedLines.isEmpty());
}

// Readers beside starts that fold the runs of a crash loop: none of them finds a run twice or misses
// one, whether it reads before, during or after a fold.
void TestRunHistory::readDuringFoldsCountsEachRunOnce()
{
    const QByteArray goneLock = lockOfGone(goneProcessId());
    constexpr int left = 2000;
    for (int i = 0; i < left; ++i) {
        putLeftRun(runIn(m_counting->path(), lostStart.addSecs(i * 10)), goneLock);
    }
    std::atomic<bool> folded = false;
    std::atomic<qsizetype> lost = 0;
    QThread *fold = QThread::create([this, &folded, &lost] {
        lost = foldLostRuns(m_state->path()).lostRuns.size();
        folded = true;
    });
    const auto waitForFold = qScopeGuard([fold] {
        fold->wait();
        delete fold;
    });
    fold->start();
    int reads = 0;
    while (!folded || reads == 0) {
        const RunsRead read = readRuns(m_state->path());
        QSet<QDateTime> starts;
        for (const RunRecord &run : read.runs) {
            starts.insert(run.started);
        }
        QCOMPARE(read.runs.size(), left);
        QCOMPARE(starts.size(), left);
        ++reads;
        // a reader holds the history's lock while it reads running/, which takes a slow system
        // (Wine) long: reads back to back would leave the fold no moment to take it
        QThread::msleep(50);
    }
    QCOMPARE(lost.load(), left);
}

void TestRunHistory::runFileWithoutRunPutAside_data()
{
    QTest::addColumn<QByteArray>("contents");

    const QByteArray whole = runRecordHeader() + runRecordLine(runIn(u"/home/ann"_qs, lostStart));
    QTest::newRow("garbage") << QByteArray("\x00\xff garbage\n", 12);
    QTest::newRow("cut short") << whole.left(whole.size() - 20);
    QTest::newRow("empty") << QByteArray();
}

// A run's file that holds no run is said once, with its path, and kept where no start reads it
// again; the runs beside it are written as ever.
void TestRunHistory::runFileWithoutRunPutAside()
{
    QFETCH(QByteArray, contents);

    const RunRecord lost = runIn(m_counting->path(), lostStart);
    put(runningFile(lost), runRecordHeader() + runRecordLine(lost));
    const QString unreadable = m_state->filePath(u"running/4321-1.run"_qs);
    put(unreadable, contents);

    const FoldedRuns folded = foldLostRuns(m_state->path());
    QCOMPARE(folded.lostRuns.size(), 1);
    QCOMPARE(problemTexts(folded).size(), 1);
    const QString aside = unreadable + u".unreadable";
    QCOMPARE(problemTexts(folded)[0],
        u"the run's file "_qs + QDir::toNativeSeparators(unreadable) + u" holds no run; it is kept aside as "
            + QDir::toNativeSeparators(aside));
    QCOMPARE(::contents(aside), contents);
    QVERIFY(!QFile::exists(unreadable));

    const FoldedRuns again = foldLostRuns(m_state->path());
    QCOMPARE(problemTexts(again), QStringList());
    QCOMPARE(readRuns(m_state->path()).runs.size(), 1);
}

QTEST_GUILESS_MAIN(TestRunHistory)
// After a power cut the first start at login may get the process number of the run it lost, and so
// may any process once the numbers come round: the boot's id that Qt writes into the lock tells
// that the number is another process's, even one that holds the lock's file, here this test.
void TestRunHistory::runOfAnEarlierBootFolded()
{
    const RunRecord counting = runIn(m_counting->path(), lostStart);
    const QString file = runningFile(counting);
    put(file, runRecordHeader() + runRecordLine(counting));
    const QString lockPath = lockFileOf(file);
    QLockFile lock(lockPath);
    QVERIFY(lock.tryLock(0));
    QByteArrayList lines = contents(lockPath).split('\n');
    if (lines.size() < 5 || lines[4].isEmpty()) {
        QSKIP("Qt writes no boot's id into its locks here (Linux only)");
    }
    QCOMPARE(lines[0], QByteArray::number(QCoreApplication::applicationPid()));
    // rewritten in place, so that this test still holds the file's lock
    lines[4] = QByteArray(lines[4].size(), '0');
    QFile rewritten(lockPath);
    QVERIFY(rewritten.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QVERIFY(rewritten.write(lines.join('\n')) > 0);
    rewritten.close();

    QCOMPARE(endsOf(readRuns(m_state->path()).runs), QList<RunEnd> {RunEnd::Unexpected});
    const FoldedRuns folded = foldLostRuns(m_state->path());
    QCOMPARE(problemTexts(folded), QStringList());
    QCOMPARE(endsOf(folded.lostRuns), QList<RunEnd> {RunEnd::Unexpected});
    QVERIFY(!QFile::exists(file));
    QCOMPARE(endsOf(readRuns(m_state->path()).runs), QList<RunEnd> {RunEnd::Unexpected});
    // its file went with the run, while this test held it
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Could not remove our own lock file"_qs));
    lock.unlock();
}

void TestRunHistory::entryThatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("lostRuns");

    QTest::newRow("the history") << u"runs.csv"_qs << u"runs.csv: it is a FIFO (named pipe), not a plain file"_qs << 0;
    QTest::newRow("the history's lock") << u"runs.lock"_qs << u"runs.lock: it is a FIFO (named pipe)"_qs << 0;
    QTest::newRow("the fold's journal") << u"running/folding"_qs
                                        << u"folding is a FIFO (named pipe), not a plain file; the runs left in"_qs
                                        << 0;
    QTest::newRow("the left run's lock") << u"lock"_qs << u".lock is a FIFO (named pipe), not a plain file"_qs << 0;
    QTest::newRow("another run's file") << u"running/1234-1797421590000.run"_qs
                                        << u".run is a FIFO (named pipe), not a plain file"_qs << 1;
    QTest::newRow("the left run's log") << u"kelvora.log"_qs << QString() << 1;
}

// A FIFO where the history keeps a file is not read, which would wait for a writer for good, nor
// written, which would lose what goes into it: the start says what it found and where, once, and
// removes no run's file that it could not write into the history.
void TestRunHistory::entryThatIsNoPlainFile()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps no FIFO under a name in a folder");
#else
    QFETCH(QString, entry);
    QFETCH(QString, said);
    QFETCH(int, lostRuns);
    const RunRecord lost = runIn(m_counting->path(), lostStart);
    const QString file = putLeftRun(lost, lockOfGone(goneProcessId()));
    QString fifo = entry == u"lock" ? lockFileOf(file)
        : entry == u"kelvora.log"   ? m_counting->filePath(entry)
                                    : m_state->filePath(entry);
    QFile::remove(fifo);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const RunsRead read = readRuns(m_state->path());
    if (entry == u"runs.csv") {
        QVERIFY2(told(read.opened).contains(said), qPrintable(told(read.opened)));
    }
    const FoldedRuns folded = foldLostRuns(m_state->path());
    const QStringList problems = problemTexts(folded);
    if (said.isEmpty()) {
        QCOMPARE(problems, QStringList());
    } else {
        QVERIFY2(problems.size() == 1 && problems[0].contains(said)
                && problems[0].contains(QDir::toNativeSeparators(m_state->path())),
            qPrintable(problems.join(u'\n')));
    }
    QCOMPARE(folded.lostRuns.size(), lostRuns);
    QCOMPARE(QFile::exists(file), lostRuns == 0);
    struct stat status {
    };
    QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));

    // and this run's end goes nowhere it could be lost: where the history is a FIFO it stays in running/
    CurrentRun run(m_state->path(), QFile::encodeName(m_counting->path()));
    QVERIFY(run.start(now));
    const Result finished = run.finish(RunEnd::Closed, now.addSecs(30));
    QCOMPARE(bool(finished), entry != u"runs.csv" && entry != u"runs.lock");
    QCOMPARE(QFileInfo::exists(runningFile(runIn({}, now))
                                   .replace(u"4321-"_qs, QString::number(QCoreApplication::applicationPid()) + u'-')),
        !finished);
#endif
}

// A history whose end is one line longer than 64 KiB, a file of zeros say, is damaged where a start
// cheaply sees it: it says so once, and reads the rest without holding that line.
void TestRunHistory::endWithoutLineEndSaidOnce()
{
    const QByteArray closed = runRecordLine(runIn(u"/home/ann"_qs, lostStart, RunEnd::Closed));
    put(historyPath(), runRecordHeader() + closed + QByteArray(1024 * 1024, '\0'));

    const QStringList problems = problemTexts(foldLostRuns(m_state->path()));
    QVERIFY2(problems.size() == 1 && problems[0].contains(u"is damaged"), qPrintable(problems.join(u'\n')));
    QCOMPARE(problemTexts(foldLostRuns(m_state->path())), QStringList());
    const RunsRead read = readRuns(m_state->path());
    QCOMPARE(endsOf(read.runs), QList<RunEnd> {RunEnd::Closed});
    QCOMPARE(read.damagedLines, QList<qint64> {3});
}

#include "tst_runhistory.moc"
