// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "processes.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool isProcessRunning(qint64 pid)
{
    // signal 0 only asks; a process of another user answers EPERM, and runs
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

bool isLockFileHeld(const QString &fileName)
{
    const int file = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return errno != ENOENT;
    }
    // Qt's holder keeps a native lock on its file, which the system lets go of when it ends
    const bool held = ::flock(file, LOCK_EX | LOCK_NB) != 0;
    ::close(file);
    return held;
}

bool removeUnheldLockFile(const QString &fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return false;
    }
    // Qt's holder keeps a native lock on its file; and the name must still be the file's that was
    // locked here, not a new lock's that a takeover beside this one has made meanwhile
    struct stat locked = {};
    struct stat named = {};
    const bool removed = ::flock(file, LOCK_EX | LOCK_NB) == 0 && ::fstat(file, &locked) == 0
        && ::stat(name.constData(), &named) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino
        && ::unlink(name.constData()) == 0;
    ::close(file);
    return removed;
}

QString lockHostName()
{
    return QSysInfo::machineHostName();
}
