// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "replacefile.h"

#include "plainfile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A folder's name on Linux is bytes, and may be no valid text (a name from another system, or a
// broken one). Qt's atomic write makes the path absolute through text, which loses such bytes, so
// here the system is given the names as they are, relative to the current folder where they are,
// in the same steps as Qt's.
namespace
{
// The system's @p error in writing the file at @p path.
Failure failedOn(const QString &path, int error)
{
    return Failure::onFile(path, QString::fromLocal8Bit(std::strerror(error)));
}

// Where @p path leads: a log that is a link to a file elsewhere is written there and stays a link,
// as Qt's own atomic write does.
QByteArray followLinks(QByteArray path)
{
    for (int hop = 0; hop < 40; ++hop) {
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0) {
            return path;
        }
        target.truncate(length);
        // a relative target is relative to the link's own folder
        const qsizetype slash = path.lastIndexOf('/');
        path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
    }
    return path;
}

// Calls @p take with new names "NAME.XXXXXX" beside @p path until one is not taken yet; returns
// the name it took, empty when none could be.
QByteArray takeNameBeside(const QByteArray &path, const std::function<bool(const QByteArray &)> &take)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = path + '.';
        for (int i = 0; i < 6; ++i) {
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
        }
        if (take(name)) {
            return name;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

// A file of no name in the folder of @p path, named only once its content is whole, as Qt's own
// atomic write does: a kill before that leaves nothing behind. Where the file system has no such
// files, -1 and nothing made.
int createUnnamedBeside(const QByteArray &path)
{
#ifdef O_TMPFILE
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
    Q_UNUSED(path);
    return -1;
#endif
}

// Names the file of no name @p fd "NAME.XXXXXX" beside @p path; returns the name, empty if it could not.
QByteArray nameBeside(int fd, const QByteArray &path)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return takeNameBeside(path, [&self](const QByteArray &name) {
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
    });
}

// "NAME.XXXXXX" beside @p path, made anew with the permissions a new file gets, into @p made.
int createBeside(const QByteArray &path, QByteArray &made)
{
    int fd = -1;
    made = takeNameBeside(path, [&fd](const QByteArray &name) {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd >= 0;
    });
    return fd;
}

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t now = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (now < 0 && errno == EINTR) {
            continue;
        }
        if (now <= 0) {
            return false;
        }
        written += now;
    }
    return true;
}

// Gives up the replace of @p path at a step that failed with @p error: closes @p fd unless it is
// -1, and removes the new file @p made where it has a name.
Failure givenUp(const QString &path, int error, int fd, const QByteArray &made)
{
    if (fd >= 0) {
        ::close(fd);
    }
    if (!made.isEmpty()) {
        ::unlink(made.constData());
    }
    return failedOn(path, error);
}

// @p path is the file as the caller named it, for the failure; @p name the one the system is given.
Result rewriteInPlace(const QString &path, const QByteArray &name, const QByteArray &data, int createError)
{
    QFile file;
    if (!openPlainFile(file, name, QIODevice::WriteOnly | QIODevice::ExistingOnly)) {
        return failedOn(path, createError);
    }
    const int fd = file.handle();
    const bool written = ::ftruncate(fd, 0) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    return written ? Result::success() : failedOn(path, errno);
}
} // namespace

Result replaceFile(const QString &path, const std::function<QByteArray()> &content)
{
    const QByteArray name = followLinks(QFile::encodeName(path));
    // A FIFO or a device in the log's place is the user's, not to be written into, which may wait
    // for good, nor to be replaced by a file; a folder the system refuses in its own words.
    struct stat target {
    };
    const bool exists = ::stat(name.constData(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode) && !S_ISDIR(target.st_mode)) {
        return Failure::onFile(path, noPlainFileReason(whatIsNoPlainFile(name)));
    }
    QByteArray made;
    int fd = createUnnamedBeside(name);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        fd = createBeside(name, made);
    }
    if (fd < 0) {
        const int createError = errno;
        return rewriteInPlace(path, name, content(), createError);
    }
    // the log keeps the permissions it was given
    if (exists) {
        ::fchmod(fd, target.st_mode & 07777);
    }
    if (!writeAll(fd, content()) || ::fsync(fd) != 0) {
        return givenUp(path, errno, fd, made);
    }
    if (unnamed) {
        made = nameBeside(fd, name);
        if (made.isEmpty()) {
            return givenUp(path, errno, fd, made);
        }
    }
    if (::close(fd) != 0 || ::rename(made.constData(), name.constData()) != 0) {
        return givenUp(path, errno, -1, made);
    }
    return Result::success();
}
