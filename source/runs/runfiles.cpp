// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runfiles.h"

#include "folderpaths.h"
#include "historyfile.h"
#include "locks.h"
#include "plainfile.h"
#include "runningtimelog.h"

#include <QSaveFile>

namespace
{
constexpr QStringView runningName = u"running";
constexpr QStringView runSuffix = u".run";
constexpr QStringView lockSuffix = u".lock";
// A whole log line is some 54 bytes; anything much longer is no line of ours.
constexpr qint64 longestLogLine = 256;
// What an end adds to a run's line at most: its last minute with the counters (some 70 bytes), when
// it ended (25) and how (13).
constexpr qsizetype roomForEnd = 160;

// The run's folder byte for byte, e.g. "folder-path,/home/ann/new%0Aline", for a name that the
// run's line cannot carry as it is: one that is no valid text, or that holds a line break. It goes
// before the run's line, so that a reader that knows no such line reads past it to the run.
constexpr QByteArrayView folderPathField = "folder-path,";

QByteArray folderPathLine(const RunRecord &run)
{
    if (run.folderPath.isEmpty()) {
        return {};
    }
    return folderPathField.toByteArray() + run.folderPath.toPercentEncoding("/") + '\n';
}

std::optional<QByteArray> readFolderPathLine(QByteArrayView line)
{
    if (!line.startsWith(folderPathField)) {
        return std::nullopt;
    }
    return QByteArray::fromPercentEncoding(line.sliced(folderPathField.size()).trimmed().toByteArray());
}

// The run as its file holds it: without the room for its end, which writeRunFileInPlace() fills.
QByteArray runFileContents(const RunRecord &run)
{
    return runRecordHeader() + folderPathLine(run) + runRecordLine(run);
}

// The counted minute that the log in the run's folder holds, when it is that run's: one it wrote
// after its start. The log of a run that never counted a minute is an earlier run's.
std::optional<LoggedMinute> loggedMinuteOf(const RunRecord &run, const QFileInfo &runFile)
{
    // a run of an older KelVora has only its folder's text
    const QByteArray folder
        = run.folderPath.isEmpty() ? QFile::encodeName(QDir::fromNativeSeparators(run.folder)) : run.folderPath;
    QFile log;
    // a log that is a FIFO would wait for a writer
    if (!openPlainFile(
            log, folder + '/' + QFile::encodeName(RunningTimeLog::fileName.toString()), QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const std::optional<LoggedMinute> minute = readLogLine(log.read(longestLogLine + 1));
    // the log's times are whole seconds, the start's a fraction into one
    const qint64 logSecond = minute ? minute->at.toSecsSinceEpoch() : 0;
    const qint64 startSecond = run.started.toSecsSinceEpoch();
    if (!minute || logSecond < startSecond) {
        return std::nullopt;
    }
    // A run that starts at a second 59 counts its first minute in that second, and so may the run
    // killed just before it: the files' own times, both the file system's, tell which came first.
    if (logSecond == startSecond && log.fileTime(QFileDevice::FileModificationTime) < runFile.lastModified()) {
        return std::nullopt;
    }
    return minute;
}

// The files of @p folder whose names end in @p suffix. Qt's name filters are regular expressions,
// and the history is read on a thread of its own too, where Qt's compiled expressions keep a stack
// that Windows may not let go of when the program ends.
QFileInfoList filesEndingIn(const QDir &folder, QStringView suffix)
{
    QFileInfoList files = folder.entryInfoList(QDir::Files);
    files.removeIf([suffix](const QFileInfo &file) { return !file.fileName().endsWith(suffix); });
    return files;
}
} // namespace

QString runningFolder(const QString &folder)
{
    return QDir(folder).filePath(runningName.toString());
}

QFileInfoList runFilesIn(const QDir &running)
{
    return filesEndingIn(running, runSuffix);
}

QFileInfoList runLocksIn(const QDir &running)
{
    return filesEndingIn(running, lockSuffix);
}

QString runFileName(const QString &key)
{
    return key % runSuffix;
}

QString runLockName(const QString &key)
{
    return key % lockSuffix;
}

bool isRunLeft(QLockFile &lock)
{
    lock.setStaleLockTime(0);
    return isHolderGone(lock) || takeLock(lock);
}

RunRecord asItStands(RunRecord run, const QFileInfo &runFile, bool processGone)
{
    if (run.end != RunEnd::Running) {
        return run;
    }
    if (const std::optional<LoggedMinute> minute = loggedMinuteOf(run, runFile)) {
        run.lastMinute = minute;
    }
    if (processGone) {
        run.end = RunEnd::Unexpected;
    }
    return run;
}

ResultOf<RunRecord> readRunFile(const QString &path)
{
    QFile file;
    if (const Result opened = openPlainFile(file, QFile::encodeName(path), QIODevice::ReadOnly); !opened) {
        return opened.failure();
    }
    std::optional<RunRecord> run;
    QByteArray folderPath;
    forEachLine(file, [&run, &folderPath](qint64, QByteArrayView line) {
        if (holdsNoRun(line)) {
            return;
        }
        if (const std::optional<QByteArray> path = readFolderPathLine(line)) {
            folderPath = *path;
        } else {
            run = readRunRecordLine(line);
        }
    });
    if (!run) {
        return Failure::said(nativePath(path) % u" holds no run", nativePath(path));
    }
    run->folderPath = folderPath;
    return *run;
}

Result writeRunFile(const QString &path, const RunRecord &run, bool withRoomForEnd)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failure::onFile(nativePath(path), file.errorString());
    }
    QByteArray data = runFileContents(run);
    if (withRoomForEnd) {
        data += QByteArray(roomForEnd, ' ') + '\n';
    }
    if (file.write(data) != data.size() || !file.flush() || !file.commit()) {
        return Failure::onFile(nativePath(path), file.errorString());
    }
    return Result::success();
}

Result writeRunFileInPlace(const QString &path, const RunRecord &run)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        return Failure::onFile(nativePath(path), file.errorString());
    }
    QByteArray data = runFileContents(run);
    // the rest of the room stays a blank line; a file that has too little is left as it is
    const qint64 room = file.size() - data.size();
    if (room < 1) {
        return Failure::onFile(nativePath(path), RunsText::tr("no room left in it for the run's end"));
    }
    data += QByteArray(room - 1, ' ') + '\n';
    if (file.write(data) != data.size() || !file.flush()) {
        return Failure::onFile(nativePath(path), file.errorString());
    }
    return Result::success();
}
