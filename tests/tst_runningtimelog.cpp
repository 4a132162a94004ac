// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "fakeclock.h"
#include "runningtime.h"
#include "runningtimelog.h"

#include <QDir>
#include <QFile>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{
const QDateTime firstMinute(QDate(2009, 3, 14), QTime(9, 26, 59, 400));
const QByteArray firstLine("#2009-03-14 09:26:59#,\" Days: Hours: Mins:1 Secs:59\"\r\n");
const QByteArray earlierLine("#2009-03-13 17:02:59#,\" Days:3 Hours:4 Mins:5 Secs:59\"\r\n");

Counters firstCounters()
{
    return Counters {CounterValue(59), CounterValue(1), CounterValue(), CounterValue()};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
}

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
    QFile::setPermissions(directory, readOnlyDirectory);
    QFile probe(directory + u"/probe"_qs);
    const bool written = probe.open(QIODevice::WriteOnly);
    probe.remove();
    QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // root ignores a directory's write permission
    return written ? u"this process writes into read-only directories (root); ctest runs it without that privilege"_qs
                   : QString();
}

QRegularExpression failureWarning(const QString &path, const QString &reason)
{
    return QRegularExpression(
        u"^kelvora: cannot write the running-time log "_qs + QRegularExpression::escape(path) + u": .*"_qs + reason);
}

QRegularExpression recoveryWarning(const QString &path)
{
    return QRegularExpression(
        u"^kelvora: the running-time log "_qs + QRegularExpression::escape(path) + u" is written again$"_qs);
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
    void failure_data();
    void failure();
    void warnsOncePerFailure();

private:
    QString logPath() const { return m_directory->filePath(u"kelvora.log"_qs); }

    FakeClock m_clock {firstMinute};
    std::unique_ptr<QTemporaryDir> m_directory;
    QString m_startDirectory;
};

void TestRunningTimeLog::init()
{
    m_startDirectory = QDir::currentPath();
    m_directory = std::make_unique<QTemporaryDir>();
    QVERIFY(m_directory->isValid());
    QVERIFY(QDir::setCurrent(m_directory->path()));
    // a warning that a case does not expect is a fault
    QTest::failOnWarning(QRegularExpression(u".*"_qs));
}

void TestRunningTimeLog::cleanup()
{
    QDir::setCurrent(m_startDirectory);
    QFile::setPermissions(m_directory->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_directory.reset();
}

void TestRunningTimeLog::replacesLongFileWithOneLine()
{
    put(logPath(), QByteArray(100000, 'x') + "\r\n" + earlierLine);
    RunningTimeLog log(m_clock);

    QVERIFY(log.write(firstCounters()));

    QCOMPARE(contents(logPath()), firstLine);
    QCOMPARE(contents(logPath()).size(), 54);
    QCOMPARE(QDir(m_directory->path()).entryList(QDir::Files | QDir::Hidden), QStringList {u"kelvora.log"_qs});
}

void TestRunningTimeLog::rewritesInPlaceInReadOnlyDirectory()
{
    if (const QString missing = readOnlyDirectoriesMissing(m_directory->path()); !missing.isEmpty()) {
        QSKIP(qPrintable(missing));
    }
    put(logPath(), earlierLine);
    QFile::setPermissions(m_directory->path(), readOnlyDirectory);
    RunningTimeLog log(m_clock);

    QVERIFY(log.write(firstCounters()));
    QCOMPARE(contents(logPath()), firstLine);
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
    QTest::newRow("read-only directory and log file") << "read-only file"
                                                      << "not writable";
}

void TestRunningTimeLog::failure()
{
    QFETCH(QString, fixture);
    QFETCH(QString, reason);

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
        QVERIFY(QDir(m_directory->path()).rmdir(u"gone"_qs));
    }
    if (readOnly) {
        QFile::setPermissions(m_directory->path(), readOnlyDirectory);
    }

    QTest::ignoreMessage(QtWarningMsg, failureWarning(path, reason));
    QVERIFY(!log.write(firstCounters()));

    QCOMPARE(contents(path), fixture == u"read-only file" ? earlierLine : QByteArray());
    QCOMPARE(QDir(m_directory->path()).entryList(QDir::Files | QDir::Hidden).size(), fixture == u"read-only file");
}

void TestRunningTimeLog::warnsOncePerFailure()
{
    QVERIFY(QDir(m_directory->path()).mkdir(u"kelvora.log"_qs));
    RunningTimeLog log(m_clock);

    QTest::ignoreMessage(QtWarningMsg, failureWarning(logPath(), u"directory"_qs));
    QVERIFY(!log.write(firstCounters()));
    QVERIFY(!log.write(firstCounters()));

    QVERIFY(QDir(m_directory->path()).rmdir(u"kelvora.log"_qs));
    QTest::ignoreMessage(QtWarningMsg, recoveryWarning(logPath()));
    QVERIFY(log.write(firstCounters()));
    QVERIFY(log.write(firstCounters()));
    QCOMPARE(contents(logPath()), firstLine);
}

QTEST_GUILESS_MAIN(TestRunningTimeLog)
#include "tst_runningtimelog.moc"
