// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "historyfile.h"

#include "locks.h"
#include "runrecord.h"

#include <QDir>

#include <algorithm>
#include <chrono>

namespace
{
constexpr QStringView historyName = u"runs.csv";
constexpr QStringView historyLockName = u"runs.lock";
// What a start reads of the history's end, to learn whether it is whole and what its last record is.
constexpr qint64 tailLength = 64 * 1024;
// Another KelVora holds the history's lock for the milliseconds of one write; a start or an end
// that waits longer than this for it says so and goes on.
constexpr std::chrono::milliseconds lockWait {5000};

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
        // the rest of a line too long for a record
        bool ended = file.atEnd();
        while (!ended) {
            const qint64 more = file.readLine(buffer.data(), buffer.size());
            ended = more <= 0 || buffer.at(more - 1) == '\n';
        }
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
        start = firstEnd < 0 ? end.size() : firstEnd + 1;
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

Result appendLine(QFile &history, const QByteArray &line)
{
    const qint64 size = history.size();
    QByteArray data;
    if (size == 0) {
        data = runRecordHeader();
    } else {
        char last = '\n';
        if (!history.seek(size - 1) || !history.getChar(&last)) {
            return Failure::onFile(nativePath(history.fileName()), history.errorString());
        }
        if (last != '\n') {
            data = "\n";
        }
    }
    data += line;
    if (history.write(data) != data.size()) {
        const Failure failure = Failure::onFile(nativePath(history.fileName()), history.errorString());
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
    : m_folder(folder), m_file(fileIn(folder)), m_lock(QDir(folder).filePath(historyLockName.toString()))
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

void HistoryFile::unlock()
{
    m_lock.unlock();
}

Result HistoryFile::openLocked()
{
    if (Result made = makeHistoryFolder(m_folder); !made) {
        return made;
    }
    if (Result locked = takeLock(m_lock, lockWait); !locked) {
        return locked;
    }
    if (QFileInfo(m_file.fileName()).isDir()) {
        return Failure::said(RunsText::tr("%1: Is a directory").arg(path()), path());
    }
    // unbuffered, so that a record goes to the file in one write
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        return Failure::onFile(path(), m_file.errorString());
    }
    return Result::success();
}
