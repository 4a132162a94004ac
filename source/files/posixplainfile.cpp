// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "plainfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct PlainFileText {
    Q_DECLARE_TR_FUNCTIONS(PlainFile)
};

QString kindOf(mode_t mode)
{
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISFIFO(mode)) {
        return PlainFileText::tr("a FIFO (named pipe)");
    }
    if (S_ISSOCK(mode)) {
        return PlainFileText::tr("a socket");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return PlainFileText::tr("a device");
    }
    if (S_ISDIR(mode)) {
        return PlainFileText::tr("a directory");
    }
    return PlainFileText::tr("no plain file");
}

int flagsFor(QIODevice::OpenMode mode)
{
    const bool reads = mode.testFlag(QIODevice::ReadOnly);
    const bool writes = mode.testFlag(QIODevice::WriteOnly) || mode.testFlag(QIODevice::Append);
    int flags = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    if (writes && !mode.testFlag(QIODevice::ExistingOnly)) {
        flags |= O_CREAT;
    }
    if (mode.testFlag(QIODevice::Append)) {
        flags |= O_APPEND;
    }
    return flags;
}

Failure failedOn(const QByteArray &path, const QString &reason)
{
    return Failure::onFile(QDir::toNativeSeparators(QFile::decodeName(path)), reason);
}
} // namespace

QString whatIsNoPlainFile(const QByteArray &path)
{
    struct stat status {
    };
    return ::stat(path.constData(), &status) == 0 ? kindOf(status.st_mode) : QString();
}

QString noPlainFileReason(const QString &what)
{
    return PlainFileText::tr("it is %1, not a plain file").arg(what);
}

Result openPlainFile(QFile &file, const QByteArray &path, QIODevice::OpenMode mode)
{
    // without waiting for the other end of a FIFO, whose open waits for one
    const int descriptor = ::open(path.constData(), flagsFor(mode) | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return failedOn(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    struct stat status {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        // a folder is refused in the system's own words, as where it is opened for writing
        return failedOn(path,
            S_ISDIR(status.st_mode) ? QString::fromLocal8Bit(std::strerror(EISDIR))
                                    : noPlainFileReason(kindOf(status.st_mode)));
    }
    // a plain file's reads and writes never wait anyway; the flag goes, as no caller expects it
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return failedOn(path, file.errorString());
    }
    if (mode.testFlag(QIODevice::Truncate)) {
        file.resize(0);
    }
    return Result::success();
}
