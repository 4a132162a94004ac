// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "locks.h"

#include "plainfile.h"
#include "processes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>

#include <optional>

namespace
{
struct LockText {
    Q_DECLARE_TR_FUNCTIONS(Locks)
};

// A process killed while it made a lock file leaves it empty. Such a file names no process that
// Qt could find gone, and a lock that a run holds for its whole life is never stale by its age; one
// that has stayed empty this long was left so, as a lock's maker writes it at once.
constexpr std::chrono::seconds emptyLockAge {2};
constexpr std::chrono::milliseconds lockRetry {20};
// Qt's lock file is a few short lines; anything longer is no lock of Qt's.
constexpr qint64 longestLock = 4096;

// What Qt's lock file holds, a line each: the process, the program, the machine's name, and where
// Qt knows them the machine's id and the id of the boot the process ran in (Linux's boot_id).
struct LockInfo {
    qint64 pid = 0;
    QString hostName;
    QByteArray machineId;
    QByteArray bootId;
};

// The lock file @p fileName as Qt wrote it, read without waiting on what is no plain file.
std::optional<LockInfo> readLockInfo(const QString &fileName)
{
    QFile file;
    if (!openPlainFile(file, QFile::encodeName(fileName), QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArrayList lines = file.read(longestLock).split('\n');
    LockInfo info;
    bool number = false;
    info.pid = lines.value(0).toLongLong(&number);
    if (!number || lines.size() < 3) {
        return std::nullopt;
    }
    info.hostName = QString::fromUtf8(lines.value(2));
    info.machineId = lines.value(3);
    info.bootId = lines.value(4);
    return info;
}

// Whether @p info names this machine: by Qt's name for it, and by its id where the lock has one, as
// two machines may share a name, and one's home the other's.
bool isThisMachine(const LockInfo &info)
{
    return info.hostName == lockHostName()
        && (info.machineId.isEmpty() || info.machineId == QSysInfo::machineUniqueId());
}

// Whether @p info names an earlier boot of this machine, whose processes are all gone whatever runs
// under their numbers now: after a power cut the first start may get the number of the run it lost.
bool isEarlierBoot(const LockInfo &info)
{
    const QByteArray thisBoot = QSysInfo::bootUniqueId();
    return !info.bootId.isEmpty() && !thisBoot.isEmpty() && info.bootId != thisBoot;
}

bool isLeftEmpty(const QString &fileName)
{
    const QFileInfo file(fileName);
    // the clock may have been set since, either way
    return file.exists() && file.size() == 0
        && qAbs(file.lastModified().secsTo(QDateTime::currentDateTime())) >= emptyLockAge.count();
}
// Qt takes a stale lock over under a second lock beside it, "NAME.rmlock", and takes that one over,
// when it is stale too, under a third, "NAME.rmlock.rmlock", and so on. Kills during takeovers
// leave such a chain, a link a kill. One left empty blocks every takeover there for 30 s. And each
// link's name is longer than the one before, until the system makes no longer one (some 35 links
// on Linux, at 255 bytes): Qt cannot take the chain over then, and the history would stay locked
// for good. So a link left empty is removed, and so is the chain's end when its process is gone,
// as Qt would take it over from a link beyond it.
bool removeTakeOverLeftBehind(const QLockFile &lock)
{
    QString end;
    for (QString takeOver = lock.fileName() % u".rmlock"; QFileInfo::exists(takeOver); takeOver += u".rmlock") {
        if (isLeftEmpty(takeOver)) {
            return QFile::remove(takeOver);
        }
        end = takeOver;
    }
    return !end.isEmpty() && isHolderGone(QLockFile(end)) && removeUnheldLockFile(end);
}

// Why a lock file cannot be made, in the system's words, e.g. "No space left on device". Qt tells
// only whether it was for want of permission, so a file is made and written there to learn it.
QString whyNoLock(const QLockFile &lock)
{
    if (lock.error() == QLockFile::PermissionError) {
        return LockText::tr("Permission denied");
    }
    QTemporaryFile probe(QFileInfo(lock.fileName()).dir().filePath(u"probe-XXXXXX"_qs));
    const QByteArray someBytes(64, ' ');
    if (!probe.open() || probe.write(someBytes) != someBytes.size() || !probe.flush()) {
        return probe.errorString();
    }
    return LockText::tr("the system refused it");
}

// Why @p lock was not taken: it cannot be made, or another process holds it.
Failure notTaken(const QLockFile &lock)
{
    const QString path = QDir::toNativeSeparators(lock.fileName());
    if (lock.error() != QLockFile::LockFailedError) {
        const QString reason = whyNoLock(lock);
        return Failure::said(LockText::tr("cannot make the lock file %1: %2").arg(path, reason), path, reason);
    }
    qint64 holder = 0;
    lock.getLockInfo(&holder, nullptr, nullptr);
    return Failure::said(
        LockText::tr("another KelVora (process %1) holds the lock %2").arg(QString::number(holder), path), path);
}
} // namespace

bool isHolderGone(const QLockFile &lock)
{
    const std::optional<LockInfo> info = readLockInfo(lock.fileName());
    return info && info->pid > 0 && isThisMachine(*info)
        && (isEarlierBoot(*info) || !isProcessRunning(info->pid) || !isLockFileHeld(lock.fileName()));
}

Result takeLock(QLockFile &lock, std::chrono::milliseconds wait)
{
    // Qt reads a lock it cannot take, which on a FIFO waits for a writer for good
    if (const QString what = whatIsNoPlainFile(QFile::encodeName(lock.fileName())); !what.isEmpty()) {
        const QString path = QDir::toNativeSeparators(lock.fileName());
        const QString reason = noPlainFileReason(what);
        return Failure::said(LockText::tr("cannot take the lock %1: %2").arg(path, reason), path, reason);
    }
    const QDeadlineTimer deadline(wait);
    while (!lock.tryLock(0)) {
        if (isLeftEmpty(lock.fileName()) && QFile::remove(lock.fileName())) {
            continue;
        }
        if (removeTakeOverLeftBehind(lock)) {
            continue;
        }
        // one that cannot be made at all will not be made by waiting
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            return notTaken(lock);
        }
        QThread::msleep(lockRetry.count());
    }
    return Result::success();
}
