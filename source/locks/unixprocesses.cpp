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

namespace
{
// Opens a lock file and takes the native lock that Qt's holder keeps on it for as long as it holds
// it, and the system lets go of when the holder ends: the open file, or -1 with errno set,
// EWOULDBLOCK where a process holds it.
int openUnheld(const QByteArray &name)
{
    // a FIFO in a lock's place would wait for a writer
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(file);
        errno = error;
        return -1;
    }
    return file;
}
} // namespace

bool isLockFileHeld(const QString &fileName)
{
    const int file = openUnheld(QFile::encodeName(fileName));
    if (file < 0) {
        return errno != ENOENT;
    }
    ::close(file);
    return false;
}

bool removeUnheldLockFile(const QString &fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int file = openUnheld(name);
    if (file < 0) {
        return false;
    }
    // the name must still be the file's that was locked here, not a new lock's that a takeover
    // beside this one has made meanwhile
    struct stat locked = {};
    struct stat named = {};
    const bool removed = ::fstat(file, &locked) == 0 && ::stat(name.constData(), &named) == 0
        && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino && ::unlink(name.constData()) == 0;
    ::close(file);
    return removed;
}

QString lockHostName()
{
    return QSysInfo::machineHostName();
}
