// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "historyfile.h"

#include "locks.h"
#include "plainfile.h"
#include "runrecord.h"

#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace
{
constexpr QStringView historyName = u"runs.csv";
constexpr QStringView historyLockName = u"runs.lock";
// What a start reads of the history's end, to learn whether it is whole and what its last record is.
constexpr qint64 tailLength = 64 * 1024;
// Another KelVora holds the history's lock for the milliseconds of one write; a start or an end
// that waits longer than this for it says so and goes on.
constexpr std::chrono::milliseconds lockWait {5000};

// Reads past the rest of a line too long for a record, in whole buffers rather than line by line:
// a file of a gigabyte of zeros is one such line, which a reader then passes over in a fraction of a
// second.
void skipRestOfLine(QFile &file, QByteArray &buffer)
{
    while (true) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got <= 0) {
            return;
        }
        const char *const end = static_cast<const char *>(std::memchr(buffer.constData(), '\n', size_t(got)));
        if (end) {
            file.seek(file.pos() - got + (end - buffer.constData()) + 1);
            return;
        }
    }
}

bool isHeader(QByteArrayView line)
{
    const QByteArray header = runRecordHeader();
    return line.startsWith(header.chopped(1)) && line.trimmed() == header.trimmed();
}
} // namespace

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool holdsNoRun(QByteArrayView line)
{
    const bool blank = line.trimmed().isEmpty() && !line.isEmpty();
    return blank || isHeader(line);
}

void forEachLine(QFile &file, const std::function<void(qint64, QByteArrayView)> &take)
{
    QByteArray buffer(longestRecordLine + 2, Qt::Uninitialized);
    qint64 number = 0;
    while (true) {
        const qint64 got = file.readLine(buffer.data(), buffer.size());
        if (got <= 0) {
            return;
        }
        ++number;
        QByteArrayView line(buffer.constData(), got);
        if (line.endsWith('\n')) {
            take(number, line);
            continue;
        }
        skipRestOfLine(file, buffer);
        take(number, {});
    }
}

HistoryTail readTail(QFile &history)
{
    HistoryTail tail;
    const qint64 size = history.size();
    const qint64 from = std::max<qint64>(0, size - tailLength);
    if (!history.seek(from)) {
        return tail;
    }
    const QByteArray end = history.read(size - from);
    // the first line may begin before what was read
    qsizetype start = 0;
    if (from > 0) {
        const qsizetype firstEnd = end.indexOf('\n');
        if (firstEnd < 0) {
            // a line longer than any record fills the whole end, e.g. a file of zeros
            tail.newestDamageAt = from;
            return tail;
        }
        start = firstEnd + 1;
    }
    while (start < end.size()) {
        const qsizetype lineEnd = end.indexOf('\n', start);
        const qsizetype next = lineEnd < 0 ? end.size() : lineEnd + 1;
        const QByteArrayView line = QByteArrayView(end).sliced(start, next - start);
        const qint64 lineAt = from + start;
        start = next;
        if (holdsNoRun(line)) {
            continue;
        }
        tail.lastLine = line.toByteArray();
        if (!readRunRecordLine(line)) {
            tail.newestDamageAt = lineAt;
        }
    }
    return tail;
}

Result appendLine(HistoryFile &historyFile, const QByteArray &line)
{
    QFile &history = historyFile.file();
    const qint64 size = history.size();
    QByteArray data;
    if (size == 0) {
        data = runRecordHeader();
    } else {
        char last = '\n';
        if (!history.seek(size - 1) || !history.getChar(&last)) {
            return Failure::onFile(historyFile.path(), history.errorString());
        }
        if (last != '\n') {
            data = "\n";
        }
    }
    data += line;
    if (history.write(data) != data.size()) {
        const Failure failure = Failure::onFile(historyFile.path(), history.errorString());
        history.resize(size);
        return failure;
    }
    return Result::success();
}

Result makeHistoryFolder(const QString &folder)
{
    if (QDir(folder).exists()) {
        return Result::success();
    }
    // where a user has been, and when, is the user's own business
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return Failure::said(RunsText::tr("cannot make the folder %1").arg(nativePath(folder)), nativePath(folder));
    }
    return Result::success();
}

HistoryFile::HistoryFile(const QString &folder)
    : m_folder(folder), m_lock(QDir(folder).filePath(historyLockName.toString()))
{
}

QString HistoryFile::fileIn(const QString &folder)
{
    return QDir(folder).filePath(historyName.toString());
}

Result HistoryFile::lock()
{
    return takeLock(m_lock, lockWait);
}

Result HistoryFile::openLocked()
{
    if (Result made = makeHistoryFolder(m_folder); !made) {
        return made;
    }
    if (Result locked = lock(); !locked) {
        return locked;
    }
    // unbuffered, so that a record goes to the file in one write
    return openPlainFile(
        m_file, QFile::encodeName(fileIn(m_folder)), QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered);
}
