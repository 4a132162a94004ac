// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "fakeclock.h"
#include "runningtime.h"
#include "runningtimelog.h"

#include <QDir>
#include <QFile>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace
{
// Tests how the running-time log replaces its one line on disk, how it reports failure and
// recovery, and how a replacement cut off halfway is finished at a later start. A case runs in a
// fresh temporary folder that init makes the current one, because RunningTimeLog is given a clock
// but no path. The case lays out files, builds the log, calls write or finishInterruptedReplace,
// then compares the bytes and names left in the folder. An unannounced warning fails the case, so
// expected ones are registered with ignoreMessage before the call that causes them.
const QDateTime firstMinute(QDate(2009, 3, 14), QTime(9, 26, 59, 400));
// What firstCounters looks like when written at firstMinute: the 400 milliseconds are dropped, and
// the two counters without a value leave nothing after "Days:" and "Hours:". The line ends in CR
// LF on every platform, so files are compared as bytes.
const QByteArray firstLine("#2009-03-14 09:26:59#,\" Days: Hours: Mins:1 Secs:59\"\r\n");
const QByteArray earlierLine("#2009-03-13 17:02:59#,\" Days:3 Hours:4 Mins:5 Secs:59\"\r\n");

Counters firstCounters()
{
    // Seconds and minutes come first, giving "Mins:1 Secs:59" in firstLine. A default-built value
    // prints as blank, not as 0.
    return Counters {CounterValue(59), CounterValue(1), CounterValue(), CounterValue()};
}

// A file that is missing or cannot be opened gives the same empty result as an empty file. Where
// that difference matters, the caller has to check existence separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites whatever the file held. A failed check here returns from this helper alone: the case
// is marked as failed, but its remaining lines still run. The data reaches the disk when the QFile
// goes out of scope, before the caller goes on.
void put(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

// The execute bit must stay, since without it the files inside could not be reached by name; the
// read bit lets a case still list the folder. What is missing is the right to create, rename or
// remove entries.
const QFile::Permissions readOnlyDirectory = QFile::ReadOwner | QFile::ExeOwner;

bool onWindows()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

// Why a read-only directory cannot be made here, or the empty text when it can.
QString readOnlyDirectoriesMissing(const QString &directory)
{
    // Qt makes a folder read-only through its read-only attribute, which Windows keeps from files only
    if (onWindows()) {
        return u"Windows ignores a folder's read-only attribute, so a folder cannot refuse new files"_qs;
    }
    // Finds out by trying: the folder is made read-only, a file is created in it, and write
    // permission is given back before returning. Callers can therefore still place their files,
    // and must make the folder read-only again themselves.
    QFile::setPermissions(directory, readOnlyDirectory);
    QFile probe(directory + u"/probe"_qs);
    const bool written = probe.open(QIODevice::WriteOnly);
    // Does nothing useful if the open failed, but when it succeeded the probe must go, or it would
    // show up in the cases' folder listings.
    probe.remove();
    QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // root ignores a directory's write permission
    return written ? u"this process writes into read-only directories (root); ctest runs it without that privilege"_qs
                   : QString();
}

// The path is escaped and matched literally, while reason goes in as a regular expression. A
// reason with alternatives therefore needs its own parentheses, or the bar would split the whole
// pattern, and literal parentheses in it need backslashes.
QRegularExpression failureWarning(const QString &path, const QString &reason)
{
    return QRegularExpression(u"^kelvora: cannot write the running-time log "_qs
        + QRegularExpression::escape(QDir::toNativeSeparators(path)) + u": .*"_qs + reason);
}

// Anchored at both ends, unlike the failure pattern, so extra text after the message would not
// match.
QRegularExpression recoveryWarning(const QString &path)
{
    return QRegularExpression(u"^kelvora: the running-time log "_qs
        + QRegularExpression::escape(QDir::toNativeSeparators(path)) + u" is written again$"_qs);
}
} // namespace

class TestRunningTimeLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void replacesLongFileWithOneLine();
    void rewritesInPlaceInReadOnlyDirectory();
    void writesThroughLink();
    void keepsPermissions_data();
    void keepsPermissions();
    void failure_data();
    void failure();
    void warnsOncePerFailure();
    void logThatIsNoPlainFile_data();
    void logThatIsNoPlainFile();
    void interruptedReplace_data();
    void interruptedReplace();
    void interruptedReplacesOfSeveralRuns();

private:
    QString logPath() const { return m_directory->filePath(u"kelvora.log"_qs); }

    // No case moves this clock, so repeated writes in one case are expected to give the same
    // firstLine.
    FakeClock m_clock {firstMinute};
    std::unique_ptr<QTemporaryDir> m_directory;
    QString m_startDirectory;
};

void TestRunningTimeLog::init()
{
    // Must be read before the folder changes, as cleanup returns to it.
    m_startDirectory = QDir::currentPath();
    m_directory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_directory->isValid());
    QVERIFY(QDir::setCurrent(m_directory->path()));
    // a warning that a case does not expect is a fault
    QTest::failOnWarning(QRegularExpression(u".*"_qs));
}

void TestRunningTimeLog::cleanup()
{
    // Leaves the folder before deleting it, as Windows cannot remove a process's current folder.
    // Write permission comes back next, because a case may have left the folder read-only and its
    // entries could then not be deleted. Resetting the pointer last removes the folder.
    QDir::setCurrent(m_startDirectory);
    QFile::setPermissions(m_directory->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_directory.reset();
}

void TestRunningTimeLog::replacesLongFileWithOneLine()
{
    // The old content is far longer than the new line, so a write that did not cut the file down
    // would leave a tail of x characters behind.
    put(logPath(), QByteArray(100000, 'x') + "\r\n" + earlierLine);
    RunningTimeLog log(m_clock);

    QVERIFY(log.write(firstCounters()).inPlace);

    QCOMPARE(contents(logPath()), firstLine);
    QCOMPARE(contents(logPath()).size(), 54);
    // Hidden files are listed too, so a temporary file left beside the log would be noticed under
    // any name.
    QCOMPARE(QDir(m_directory->path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"kelvora.log"_qs});
}

void TestRunningTimeLog::rewritesInPlaceInReadOnlyDirectory()
{
    if (const QString missing = readOnlyDirectoriesMissing(m_directory->path()); !missing.isEmpty()) {
        QSKIP(qPrintable(missing));
    }
    put(logPath(), earlierLine);
    // Set after the log file exists, since it could not be created afterwards. The file itself
    // stays writable: no new file can be made beside it, so success means the existing one was
    // written directly.
    QFile::setPermissions(m_directory->path(), readOnlyDirectory);
    RunningTimeLog log(m_clock);

    QVERIFY(log.write(firstCounters()).inPlace);
    QCOMPARE(contents(logPath()), firstLine);
}

// A log that is a link to a file elsewhere (a user's choice of where it lives) stays a link, and
// the file it leads to gets the line.
void TestRunningTimeLog::writesThroughLink()
{
    if (onWindows()) {
        QSKIP("a link on Windows is a shortcut file, not followed by the system");
    }
    QVERIFY(QDir(m_directory->path()).mkdir(u"elsewhere"_qs));
    const QString target = m_directory->filePath(u"elsewhere/uptime.log"_qs);
    put(target, earlierLine);
    // The relative target is resolved from the link's own folder, not from the current one.
    QVERIFY(QFile::link(u"elsewhere/uptime.log"_qs, logPath()));
    RunningTimeLog log(m_clock);

    QVERIFY(log.write(firstCounters()).inPlace);
    QVERIFY(QFileInfo(logPath()).isSymLink());
    QCOMPARE(contents(target), firstLine);
    // The new line may be prepared next to the real file, so that folder is checked for leftovers
    // as well.
    QCOMPARE(QDir(m_directory->filePath(u"elsewhere"_qs)).entryList(QDir::Files | QDir::Hidden),
        QStringList {u"uptime.log"_qs});
}

void TestRunningTimeLog::keepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("umask");

    // In each row the mode differs from what a new file would get by default. Under 022 that is
    // 0666 less 022, or 0644, which is neither 0600, 0640 nor 0660; under 077 it is 0600, not
    // 0644. A log that merely took the default would fail every row.
    QTest::newRow("the owner's alone, under a umask that shares") << 0600 << 022;
    QTest::newRow("the group reads it") << 0640 << 022;
    QTest::newRow("the group writes it too") << 0660 << 022;
    QTest::newRow("everyone reads it, under a umask that keeps files private") << 0644 << 077;
}

// Who may read the log is the user's choice, made once: each minute's new file takes the old one's
// permissions, not those that the umask gives a new file.
void TestRunningTimeLog::keepsPermissions()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps no owner, group and others' permissions, only a read-only attribute");
#else
    QFETCH(int, mode);
    QFETCH(int, umask);

    put(logPath(), earlierLine);
    // Set explicitly, because the umask limits the mode of a file being created but not a chmod.
    QCOMPARE(::chmod(QFile::encodeName(logPath()).constData(), mode_t(mode)), 0);
    const mode_t startUmask = ::umask(mode_t(umask));
    // The umask belongs to the whole process and a failed check returns early, so the guard
    // restores it on every way out; otherwise later cases would run under it.
    const auto restoreUmask = qScopeGuard([startUmask] { ::umask(startUmask); });
    RunningTimeLog log(m_clock);

    QVERIFY(log.write(firstCounters()).inPlace);

    QCOMPARE(contents(logPath()), firstLine);
    struct stat written {
    };
    QCOMPARE(::stat(QFile::encodeName(logPath()).constData(), &written), 0);
    // The mask drops the file type bits. Both sides are turned into octal text so that a mismatch
    // reads as 644 against 600 rather than as decimal numbers.
    QCOMPARE(QString::number(written.st_mode & 07777, 8), QString::number(mode, 8));
#endif
}

void TestRunningTimeLog::failure_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("reason");

    QTest::newRow("the log is a directory") << "directory"
                                            << "directory";
    QTest::newRow("the directory was removed after start") << "removed"
                                                           << "(No such file or directory|Operation not permitted)";
    QTest::newRow("read-only directory, no log file") << "read-only"
                                                      << "Permission denied";
    // the system's words on Linux, Qt's own on Windows
    QTest::newRow("read-only directory and log file") << "read-only file"
                                                      << "(Permission denied|not writable)";
}

void TestRunningTimeLog::failure()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reason);

    // Covers both "read-only" and "read-only file", which differ in whether a log is already
    // there.
    const bool readOnly = fixture.startsWith(u"read-only");
    if (readOnly) {
        if (const QString missing = readOnlyDirectoriesMissing(m_directory->path()); !missing.isEmpty()) {
            QSKIP(qPrintable(missing));
        }
    }
    if (fixture == u"removed" && onWindows()) {
        QSKIP("Windows cannot remove a folder that a process has as its current folder");
    }
    QString path = logPath();
    if (fixture == u"directory") {
        QVERIFY(QDir(m_directory->path()).mkdir(u"kelvora.log"_qs));
    } else if (fixture == u"removed") {
        QVERIFY(QDir(m_directory->path()).mkdir(u"gone"_qs));
        QVERIFY(QDir::setCurrent(m_directory->filePath(u"gone"_qs)));
        path = m_directory->filePath(u"gone/kelvora.log"_qs);
    } else if (fixture == u"read-only file") {
        put(path, earlierLine);
        QFile::setPermissions(path, QFile::ReadOwner);
    }
    RunningTimeLog log(m_clock);
    if (fixture == u"removed") {
        // Removed after the log is built, while it is still the process's current folder, to
        // imitate a folder that vanishes during a run.
        QVERIFY(QDir(m_directory->path()).rmdir(u"gone"_qs));
    }
    // Comes last in the setup, since the steps before it create entries in this folder.
    if (readOnly) {
        QFile::setPermissions(m_directory->path(), readOnlyDirectory);
    }

    QTest::ignoreMessage(QtWarningMsg, failureWarning(path, reason));
    QVERIFY(!log.write(firstCounters()).inPlace);

    // A failed write must leave the old line untouched. In the other fixtures there is no readable
    // file at the path, which contents reports as empty.
    QCOMPARE(contents(path), fixture == u"read-only file" ? earlierLine : QByteArray());
    // The comparison yields 1 for the fixture that has a log file and 0 for the rest; the folder
    // named kelvora.log is not counted, as only files are listed.
    QCOMPARE(QDir(m_directory->path()).entryList(QDir::Files | QDir::Hidden).size(), fixture == u"read-only file");
}

void TestRunningTimeLog::warnsOncePerFailure()
{
    // A folder in the log's place blocks the write whatever the user's privileges, so this case
    // needs no skip for root.
    QVERIFY(QDir(m_directory->path()).mkdir(u"kelvora.log"_qs));
    RunningTimeLog log(m_clock);
    // as the system writes paths
    const QString shownPath = QDir::toNativeSeparators(logPath());

    QTest::ignoreMessage(QtWarningMsg, failureWarning(logPath(), u"directory"_qs));
    const RunningTimeLog::Written failed = log.write(firstCounters());
    QVERIFY(!failed.inPlace);
    QVERIFY(failed.notice);
    QVERIFY(failed.notice->failing);
    QCOMPARE(failed.notice->summary(), u"Cannot write the running-time log"_qs);
    QVERIFY2(
        failed.notice->body().startsWith(u"Cannot write the running-time log: "_qs), qPrintable(failed.notice->body()));
    QVERIFY2(failed.notice->body().endsWith(u". Counting goes on; "_qs + shownPath + u" keeps its last line."_qs),
        qPrintable(failed.notice->body()));
    // The failure continues, so there is no second notice. A repeated warning would fail the case
    // too, because ignoreMessage covers a single message.
    QVERIFY(!log.write(firstCounters()).notice);

    // Clears the obstacle while the same log object lives on; it has to remember that it was
    // failing in order to report the recovery, once.
    QVERIFY(QDir(m_directory->path()).rmdir(u"kelvora.log"_qs));
    QTest::ignoreMessage(QtWarningMsg, recoveryWarning(logPath()));
    const RunningTimeLog::Written recovered = log.write(firstCounters());
    QVERIFY(recovered.inPlace);
    QVERIFY(recovered.notice);
    QVERIFY(!recovered.notice->failing);
    QCOMPARE(recovered.notice->summary(), u"The running-time log is written again"_qs);
    QCOMPARE(recovered.notice->body(), shownPath);
    QVERIFY(!log.write(firstCounters()).notice);
    QCOMPARE(contents(logPath()), firstLine);
}

void TestRunningTimeLog::logThatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");

    QTest::newRow("a FIFO") << u"fifo"_qs << u"it is a FIFO \\(named pipe\\), not a plain file"_qs;
    QTest::newRow("a link to a device") << u"device"_qs << u"it is a device, not a plain file"_qs;
}

// A FIFO in the log's place, or a device, is the user's: written into, or opened to be read, it would
// hold the program until a reader or a writer comes; replaced by a file, the user's would be gone. So
// it is neither, and the notice says what it is; a FIFO named as a new file beside it is no file of
// ours to finish or remove either.
void TestRunningTimeLog::logThatIsNoPlainFile()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps no FIFO or device under a name in a folder");
#else
    QFETCH(QString, kind);
    QFETCH(QString, said);
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo("kelvora.log", 0600), 0);
    } else {
        QVERIFY(QFile::link(u"/dev/null"_qs, logPath()));
    }
    // Six letters after the dot make this a name that finishInterruptedReplace would consider, so
    // it is left alone for being a FIFO, not for its name. The relative path works because init
    // made the temporary folder current.
    QCOMPARE(::mkfifo("kelvora.log.ABCDEF", 0600), 0);
    RunningTimeLog log(m_clock);

    QTest::ignoreMessage(QtWarningMsg, failureWarning(logPath(), said));
    const RunningTimeLog::Written failed = log.write(firstCounters());
    QVERIFY(!failed.inPlace);
    QVERIFY(failed.notice);
    QVERIFY2(failed.notice->body().contains(QRegularExpression(said)), qPrintable(failed.notice->body()));
    QCOMPARE(finishInterruptedReplace(QDir(m_directory->path())), QStringList());

    struct stat status {
    };
    // lstat looks at the link itself; stat would follow it to the device and could not show that
    // the link is still there.
    QCOMPARE(::lstat("kelvora.log", &status), 0);
    QVERIFY(kind == u"fifo" ? S_ISFIFO(status.st_mode) : S_ISLNK(status.st_mode));
    QCOMPARE(::stat("kelvora.log.ABCDEF", &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    // The System flag is needed for FIFOs to be listed at all. Two entries means that nothing was
    // added or removed.
    QCOMPARE(QDir(m_directory->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 2);
#endif
}

// An empty log column means that no log file exists. The rows vary one condition at a time: the
// leftover's name needs six letters or digits at its end, and its content must be empty or a whole
// line later than the log's.
void TestRunningTimeLog::interruptedReplace_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("leftover");
    QTest::addColumn<QByteArray>("leftoverContent");
    QTest::addColumn<QByteArray>("logAfter");
    QTest::addColumn<bool>("leftoverStays");

    const QByteArray laterLine("#2009-03-14 09:27:59#,\" Days: Hours: Mins:2 Secs:59\"\r\n");
    const QString newFile = u"kelvora.log.Xa41Qz"_qs;

    QTest::newRow("a later line becomes the log") << firstLine << newFile << laterLine << laterLine << false;
    // At midnight the stamp holds the date alone, and it must still count as later than 09:26:59
    // on the day before.
    QTest::newRow("a later line at midnight becomes the log")
        << firstLine << newFile << QByteArray("#2009-03-15#,\" Days: Hours:23 Mins:60 Secs:59\"\r\n")
        << QByteArray("#2009-03-15#,\" Days: Hours:23 Mins:60 Secs:59\"\r\n") << false;
    QTest::newRow("an empty new file is removed") << firstLine << newFile << QByteArray() << firstLine << false;
    // An equal time is not later, so the file stays.
    QTest::newRow("a copy of the log's line is the user's") << firstLine << newFile << firstLine << firstLine << true;
    // The name does fit the pattern, "crash1" being six letters and digits, so the older time
    // alone is what keeps this file.
    QTest::newRow("an older line is the user's")
        << laterLine << u"kelvora.log.crash1"_qs << firstLine << laterLine << true;
    // The first 30 characters end after "Days: ", so the later date and time are complete and
    // readable. The line must still be refused, or the log would lose its counters.
    QTest::newRow("a line cut short is no log line") << firstLine << newFile << laterLine.left(30) << firstLine << true;
    QTest::newRow("other text is the user's") << firstLine << newFile << QByteArray("notes\r\n") << firstLine << true;
    QTest::newRow("without a log nothing tells which is later")
        << QByteArray() << newFile << laterLine << QByteArray() << true;
    QTest::newRow("five characters are no such name")
        << firstLine << u"kelvora.log.Xa41Q"_qs << laterLine << firstLine << true;
    QTest::newRow("seven characters are no such name")
        << firstLine << u"kelvora.log.Xa41Qz7"_qs << laterLine << firstLine << true;
    QTest::newRow("another punctuation is no such name")
        << firstLine << u"kelvora.log.Xa4-Qz"_qs << laterLine << firstLine << true;
}

void TestRunningTimeLog::interruptedReplace()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, leftover);
    QFETCH(QByteArray, leftoverContent);
    QFETCH(QByteArray, logAfter);
    QFETCH(bool, leftoverStays);

    if (!log.isEmpty()) {
        put(logPath(), log);
    }
    put(m_directory->filePath(leftover), leftoverContent);

    const QStringList takenAway = finishInterruptedReplace(QDir(m_directory->path()));

    QCOMPARE(contents(logPath()), logAfter);
    QCOMPARE(QFile::exists(m_directory->filePath(leftover)), leftoverStays);
    // The returned list names a leftover whether it became the log or was deleted for being empty.
    QCOMPARE(takenAway, leftoverStays ? QStringList() : QStringList {leftover});
}

void TestRunningTimeLog::interruptedReplacesOfSeveralRuns()
{
    put(logPath(), firstLine);
    const QByteArray secondLine("#2009-03-14 09:27:59#,\" Days: Hours: Mins:2 Secs:59\"\r\n");
    const QByteArray thirdLine("#2009-03-14 09:28:59#,\" Days: Hours: Mins:3 Secs:59\"\r\n");
    // The latest line sits under the name that sorts first, so picking the last name instead of
    // the latest time would give secondLine.
    put(m_directory->filePath(u"kelvora.log.aaaaaa"_qs), thirdLine);
    put(m_directory->filePath(u"kelvora.log.zzzzzz"_qs), secondLine);
    // "folder" and "linked" are six letters each, so these names fit the pattern and what they are
    // must keep them in place.
    QVERIFY(QDir(m_directory->path()).mkdir(u"kelvora.log.folder"_qs));
    QVERIFY(
        QFile::link(m_directory->filePath(u"kelvora.log.aaaaaa"_qs), m_directory->filePath(u"kelvora.log.linked"_qs))
        || onWindows());

    const QStringList takenAway = finishInterruptedReplace(QDir(m_directory->path()));

    QCOMPARE(contents(logPath()), thirdLine);
    // Both leftovers are later than the log as it stood at the start, so both go: one becomes the
    // log and the other is outdated. Judging zzzzzz against the new log, 09:27:59 against
    // 09:28:59, would leave it behind as an older line.
    QCOMPARE(takenAway.size(), 2);
    QVERIFY(QFileInfo(m_directory->filePath(u"kelvora.log.folder"_qs)).isDir());
    // a link is the user's, wherever it points
    QVERIFY(QFileInfo(m_directory->filePath(u"kelvora.log.linked"_qs)).isSymLink() || onWindows());
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestRunningTimeLog)
#include "tst_runningtimelog.moc"
