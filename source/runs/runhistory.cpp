// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runhistory.h"

#include "historyfile.h"
#include "locks.h"
#include "runfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <algorithm>

namespace
{
// Reads the history of runs together with the runs still in running/, and takes the current run
// from its start to its recorded end. start() sets the time and the key, then keep() makes the
// lock and the run's file. noteMinute() holds the latest minute in memory and tries keep() again
// while it has not worked, and finish() moves the end into the history and removes the file.
// start() has to come first, as without a key the other two write nothing. Failures come back as
// text to show, success as no value.
QString notKeptBecause(const QString &reason)
{
    return RunsText::tr("cannot keep this run in the history of runs: %1").arg(reason);
}
} // namespace

QString RunsRead::damage() const
{
    if (damagedLines.isEmpty()) {
        return {};
    }
    if (damagedLines.size() == 1) {
        return RunsText::tr("Line %1 of %2 holds no run; it is kept as it is.")
            .arg(QString::number(damagedLines.constFirst()), historyPath);
    }
    return RunsText::tr("%1 lines of %2, the first line %3, hold no run; they are kept as they are.")
        .arg(QString::number(damagedLines.size()), historyPath, QString::number(damagedLines.constFirst()));
}

RunsRead readRuns(const QString &folder)
{
    RunsRead read;
    QFile history(HistoryFile::fileIn(folder));
    read.historyPath = nativePath(history.fileName());
    if (QFileInfo(history.fileName()).isDir()) {
        read.problem = RunsText::tr("%1: Is a directory").arg(read.historyPath);
    } else if (history.exists() && !history.open(QIODevice::ReadOnly)) {
        // A history that does not exist is no problem: it passes through these branches untouched
        // and leaves no runs.
        read.problem = read.historyPath % u": " % history.errorString();
    } else if (history.isOpen()) {
        forEachLine(history, [&read](qint64 number, QByteArrayView line) {
            if (holdsNoRun(line)) {
                return;
            }
            if (const std::optional<RunRecord> run = readRunRecordLine(line)) {
                read.runs.append(*run);
            } else {
                read.damagedLines.append(number);
            }
        });
    }

    QList<RunRecord> unfinished;
    const QDir running(runningFolder(folder));
    for (const QFileInfo &runFile : runFilesIn(running)) {
        const std::optional<RunRecord> run = readRunFile(runFile.filePath());
        if (!run) {
            continue;
        }
        QLockFile lock(running.filePath(runLockName(runFile.completeBaseName())));
        // isRunLeft() may take the lock of a run that is gone; the local QLockFile lets go of it
        // at the end of each round. The end set here is only in the returned copy, and the run's
        // file stays as it was.
        unfinished.append(asItStands(*run, runFile, isRunLeft(lock)));
    }
    // The files do not come in order of their start, as their names begin with the process id:
    // "10-…" sorts before "9-…".
    std::sort(unfinished.begin(), unfinished.end(),
        [](const RunRecord &a, const RunRecord &b) { return a.started < b.started; });
    read.runs.append(unfinished);
    return read;
}

CurrentRun::CurrentRun(const QString &historyFolder, const QByteArray &countingFolder) : m_folder(historyFolder)
{
    m_run.folder = nativePath(QFile::decodeName(countingFolder));
    // Decoding can lose bytes that are no valid text, so the exact path is kept beside the
    // readable one.
    m_run.folderPath = countingFolder;
}

// Writes no end: a run destroyed without finish() leaves its file in running/, to be taken for one
// that ended unexpectedly.
CurrentRun::~CurrentRun() = default;

std::optional<QString> CurrentRun::start(const QDateTime &at)
{
    m_run.started = at;
    // For example "4321-1797421590000". The system reuses process ids, so the start in
    // milliseconds tells two runs with the same id apart.
    m_key = QString::number(QCoreApplication::applicationPid()) % u'-' % QString::number(at.toMSecsSinceEpoch());
    return keep();
}

void CurrentRun::noteMinute(const LoggedMinute &minute)
{
    m_run.lastMinute = minute;
    // Once the run is kept, its file is not rewritten each minute; asItStands() gets the later
    // minutes from the log in the run's folder.
    if (!m_kept && !m_finished && !m_key.isEmpty()) {
        [[maybe_unused]] const std::optional<QString> stillNot = keep();
    }
}

std::optional<QString> CurrentRun::keep()
{
    const QString running = runningFolder(m_folder);
    if (const std::optional<QString> problem = makeHistoryFolder(m_folder)) {
        return notKeptBecause(*problem);
    }
    if (!QDir().mkpath(running)) {
        return notKeptBecause(RunsText::tr("cannot make the folder %1").arg(nativePath(running)));
    }
    // The lock comes before the run's file, as a reader that finds the file with a free lock takes
    // the run for a lost one. A retry after a failed write still holds its lock and goes straight
    // on to the file.
    if (!m_lock || !m_lock->isLocked()) {
        m_lock = std::make_unique<QLockFile>(QDir(running).filePath(runLockName(m_key)));
        m_lock->setStaleLockTime(0);
        if (!m_lock->tryLock(0)) {
            return notKeptBecause(
                RunsText::tr("cannot make %1: %2").arg(nativePath(m_lock->fileName()), whyNoLock(*m_lock)));
        }
    }
    const QString path = QDir(running).filePath(runFileName(m_key));
    if (const std::optional<QString> failure = writeRunFile(path, m_run, true)) {
        return notKeptBecause(nativePath(path) % u": " % *failure);
    }
    m_kept = true;
    return std::nullopt;
}

std::optional<QString> CurrentRun::finish(RunEnd how, const QDateTime &at)
{
    if (m_finished || m_key.isEmpty()) {
        return std::nullopt;
    }
    // Set before anything is written, so that a second finish() does nothing even if this one
    // fails, and a late noteMinute() cannot put the run back into running/.
    m_finished = true;
    m_run.end = how;
    m_run.ended = at;
    // A run whose start is in running/ writes its end there first: a kill from here on, or a
    // history that cannot be written, leaves the end for the next start to write, and never a run
    // taken for a lost one. One whose start could not be written there, a full disk say, still
    // gets its record if the history takes it now.
    // On a disk too full for a new file, the end goes into the room that the start kept for it.
    const bool kept = m_kept;
    const QString runFile = QDir(runningFolder(m_folder)).filePath(runFileName(m_key));
    std::optional<QString> notKept = kept ? writeRunFile(runFile, m_run) : std::nullopt;
    // Tried only when replacing the file has failed. Success clears notKept, so the longer message
    // below is left for an end that neither place could take.
    if (notKept && !writeRunFileInPlace(runFile, m_run)) {
        notKept.reset();
    }
    HistoryFile history(m_folder);
    std::optional<QString> failure = history.openLocked();
    if (!failure) {
        failure = appendLine(history.file(), runRecordLine(m_run));
        if (failure) {
            failure = history.path() % u": " % *failure;
        }
    }
    // The file goes only once the history holds the run, and before the lock is freed, so that
    // others do not find a recorded run looking like one left behind. After a failed append it
    // stays, for the next start to fold.
    if (kept && !failure) {
        QFile::remove(runFile);
    }
    if (m_lock) {
        m_lock->unlock();
    }
    if (!failure) {
        return std::nullopt;
    }
    if (notKept) {
        return RunsText::tr("cannot write the end of this run into the history of runs: %1; nor into %2: %3, "
                            "where the next start will take it for a run that ended unexpectedly")
            .arg(*failure, nativePath(runFile), *notKept);
    }
    return RunsText::tr("cannot write the end of this run into the history of runs: %1").arg(*failure);
}
