// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "replacefile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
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
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray besideName(const QByteArray &path)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = path + '.';
    for (int i = 0; i < 6; ++i) {
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    }
    return name;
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
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = besideName(path);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            return name;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

// "NAME.XXXXXX" beside @p path, made anew, with the permissions a new file gets.
int createBeside(const QByteArray &path, QByteArray &made)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        made = besideName(path);
        const int fd = ::open(made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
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

std::optional<QString> rewriteInPlace(const QByteArray &path, const QByteArray &data, int createError)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return systemReason(createError);
    }
    const bool written = ::ftruncate(fd, 0) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    return written ? std::nullopt : std::optional(systemReason(error));
}
} // namespace

std::optional<QString> replaceFile(const QString &path, const std::function<QByteArray()> &content)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray made;
    int fd = createUnnamedBeside(name);
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        fd = createBeside(name, made);
    }
    if (fd < 0) {
        const int createError = errno;
        return rewriteInPlace(name, content(), createError);
    }
    // the log keeps the permissions it was given
    struct stat existing {};
    if (::stat(name.constData(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
    bool written = writeAll(fd, content()) && ::fsync(fd) == 0;
    if (written && unnamed) {
        made = nameBeside(fd, name);
        written = !made.isEmpty();
    }
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && ::rename(made.constData(), name.constData()) == 0) {
        return std::nullopt;
    }
    error = written ? errno : error;
    if (!made.isEmpty()) {
        ::unlink(made.constData());
    }
    return systemReason(error);
}
