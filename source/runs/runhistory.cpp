// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runhistory.h"

#include "historyfile.h"
#include "locks.h"
#include "plainfile.h"
#include "runfiles.h"
#include "runslogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <algorithm>

namespace
{
Failure notKeptBecause(const Failure &failure)
{
    return failure.toldAs(RunsText::tr("cannot keep this run in the history of runs: %1").arg(failure.text));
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
    return RunsText::tr(
        "%n lines of %1, the first line %2, hold no run; they are kept as they are.", nullptr, int(damagedLines.size()))
        .arg(historyPath, QString::number(damagedLines.constFirst()));
}

RunsRead readRuns(const QString &folder)
{
    RunsRead read;
    QFile history(HistoryFile::fileIn(folder));
    read.historyPath = nativePath(history.fileName());
    if (QFileInfo(history.fileName()).isDir()) {
        read.opened = Failure::said(RunsText::tr("%1: Is a directory").arg(read.historyPath), read.historyPath);
    } else if (const Result opened = history.exists()
                   ? openPlainFile(history, QFile::encodeName(history.fileName()), QIODevice::ReadOnly)
                   : Result::success();
               !opened) {
        // a FIFO would wait for a writer for good
        read.opened = opened.failure();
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
        const ResultOf<RunRecord> run = readRunFile(runFile.filePath());
        if (!run) {
            // a run's file that holds none is the next start's to put aside and tell the user of
            qCDebug(lcRuns, "passed over: %s", qUtf8Printable(run.failure().text));
            continue;
        }
        QLockFile lock(running.filePath(runLockName(runFile.completeBaseName())));
        unfinished.append(asItStands(*run, runFile, isRunLeft(lock)));
    }
    std::sort(unfinished.begin(), unfinished.end(),
        [](const RunRecord &a, const RunRecord &b) { return a.started < b.started; });
    read.runs.append(unfinished);
    return read;
}

CurrentRun::CurrentRun(const QString &historyFolder, const QByteArray &countingFolder) : m_folder(historyFolder)
{
    m_run.folder = nativePath(QFile::decodeName(countingFolder));
    m_run.folderPath = countingFolder;
}

CurrentRun::~CurrentRun() = default;

Result CurrentRun::start(const QDateTime &at)
{
    m_run.started = at;
    m_key = QString::number(QCoreApplication::applicationPid()) % u'-' % QString::number(at.toMSecsSinceEpoch());
    return keep();
}

void CurrentRun::noteMinute(const LoggedMinute &minute)
{
    m_run.lastMinute = minute;
    if (!m_kept && !m_finished && !m_key.isEmpty()) {
        // the start has told the user why the run is not kept; a minute that cannot keep it either
        // is no news to them
        if (const Result kept = keep(); !kept) {
            qCDebug(lcRuns, "still not kept: %s", qUtf8Printable(kept.failure().text));
        }
    }
}

Result CurrentRun::keep()
{
    const QString running = runningFolder(m_folder);
    if (const Result made = makeHistoryFolder(m_folder); !made) {
        return notKeptBecause(made.failure());
    }
    if (!QDir().mkpath(running)) {
        const QString path = nativePath(running);
        return notKeptBecause(Failure::said(RunsText::tr("cannot make the folder %1").arg(path), path));
    }
    if (!m_lock || !m_lock->isLocked()) {
        m_lock = std::make_unique<QLockFile>(QDir(running).filePath(runLockName(m_key)));
        m_lock->setStaleLockTime(0);
        if (const Result locked = takeLock(*m_lock); !locked) {
            const Failure &failure = locked.failure();
            return notKeptBecause(Failure::said(
                RunsText::tr("cannot make %1: %2").arg(failure.path, failure.reason), failure.path, failure.reason));
        }
    }
    if (const Result written = writeRunFile(QDir(running).filePath(runFileName(m_key)), m_run, true); !written) {
        return notKeptBecause(written.failure());
    }
    m_kept = true;
    return Result::success();
}

Result CurrentRun::finish(RunEnd how, const QDateTime &at)
{
    if (m_finished || m_key.isEmpty()) {
        return Result::success();
    }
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
    Result endKept = kept ? writeRunFile(runFile, m_run) : Result::success();
    // an end in the room is as good as a whole one; where it fails too, the whole write's reason is
    // the one to tell, as the room is only for a full disk
    if (!endKept && writeRunFileInPlace(runFile, m_run)) {
        endKept = Result::success();
    }
    HistoryFile history(m_folder);
    Result appended = history.openLocked();
    if (appended) {
        appended = appendLine(history, runRecordLine(m_run));
    }
    if (kept && appended) {
        QFile::remove(runFile);
    }
    if (m_lock) {
        m_lock->unlock();
    }
    if (appended) {
        return Result::success();
    }
    const Failure &failure = appended.failure();
    if (!endKept) {
        return failure.toldAs(
            RunsText::tr("cannot write the end of this run into the history of runs: %1; nor into %2: %3, "
                         "where the next start will take it for a run that ended unexpectedly")
                .arg(failure.text, endKept.failure().path, endKept.failure().reason));
    }
    return failure.toldAs(
        RunsText::tr("cannot write the end of this run into the history of runs: %1").arg(failure.text));
}
