// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runhistory.h"

#include "historyfile.h"
#include "locks.h"
#include "lostruns.h"
#include "plainfile.h"
#include "runfiles.h"
#include "runslogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <algorithm>

namespace
{
// what a reader of the history reads at once, in bytes
constexpr qint64 readBlock = 1024 * 1024;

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
    RunsReader reader(folder);
    RunsRead read;
    read.historyPath = reader.historyPath();
    read.opened = reader.opened();
    reader.forEachRun([&read](const RunRecord &run, qint64) { read.runs.append(run); },
        [&read](qint64 line) { read.damagedLines.append(line); });
    read.runs.append(reader.unfinished());
    read.liveLocks = reader.liveLocks();
    return read;
}

bool hasLiveRunEnded(const QStringList &liveLocks)
{
    return std::any_of(liveLocks.cbegin(), liveLocks.cend(), [](const QString &path) {
        QLockFile lock(path);
        return !QFile::exists(path) || isRunLeft(lock);
    });
}

RunsReader::RunsReader(const QString &folder) : m_history(HistoryFile::fileIn(folder))
{
    m_historyPath = nativePath(m_history.fileName());
    // Held only while running/ is read and runs.csv measured: what is appended later lies beyond
    // the size read, and the runs it moved are still among those read from running/.
    HistoryFile moment(folder);
    if (QFileInfo::exists(folder)) {
        if (const Result still = moment.lock(); !still) {
            qCDebug(lcRuns, "read without the history's lock: %s", qUtf8Printable(still.failure().text));
        }
    }
    if (QFileInfo(m_history.fileName()).isDir()) {
        m_opened = Failure::said(RunsText::tr("%1: Is a directory").arg(m_historyPath), m_historyPath);
    } else if (m_history.exists()) {
        // a FIFO would wait for a writer for good
        if (const Result opened = openPlainFile(
                m_history, QFile::encodeName(m_history.fileName()), QIODevice::ReadOnly | QIODevice::Unbuffered);
            !opened) {
            m_opened = opened.failure();
        }
    }
    m_size = m_history.isOpen() ? m_history.size() : 0;
    const QStringList folded = runFilesFoldedInto(m_history, m_size, folder);
    const HistoryTail tail = m_history.isOpen() ? readTail(m_history) : HistoryTail();

    const QDir running(runningFolder(folder));
    for (const QFileInfo &runFile : runFilesIn(running)) {
        if (folded.contains(runFile.fileName())) {
            continue;
        }
        const ResultOf<RunRecord> run = readRunFile(runFile.filePath());
        if (!run) {
            // a run's file that holds none is the next start's to put aside and tell the user of
            qCDebug(lcRuns, "passed over: %s", qUtf8Printable(run.failure().text));
            continue;
        }
        // one that wrote its end into runs.csv and was killed before it removed its file
        if (run->end != RunEnd::Running && run->end != RunEnd::Unexpected && runRecordLine(*run) == tail.lastLine) {
            continue;
        }
        const QString lockPath = running.filePath(runLockName(runFile.completeBaseName()));
        QLockFile lock(lockPath);
        const RunRecord record = asItStands(*run, runFile, isRunLeft(lock));
        if (record.end == RunEnd::Running) {
            m_liveLocks.append(lockPath);
        }
        m_unfinished.append(record);
    }
    std::sort(m_unfinished.begin(), m_unfinished.end(),
        [](const RunRecord &a, const RunRecord &b) { return a.started < b.started; });
}

void RunsReader::forEachRun(
    const std::function<void(const RunRecord &, qint64)> &take, const std::function<void(qint64)> &damaged)
{
    if (!m_history.isOpen() || !m_history.seek(0)) {
        return;
    }
    qint64 number = 0;
    const auto takeLine = [&](QByteArrayView line, qint64 at) {
        ++number;
        if (holdsNoRun(line)) {
            return;
        }
        if (const std::optional<RunRecord> run = readRunRecordLine(line)) {
            take(*run, at);
        } else {
            damaged(number);
        }
    };
    // a line that the block before began, held only while it may still be a record
    QByteArray begun;
    qint64 begunAt = -1;
    bool begunTooLong = false;
    QByteArray block(readBlock, Qt::Uninitialized);
    for (qint64 blockAt = 0; blockAt < m_size;) {
        const qint64 got = m_history.read(block.data(), std::min(readBlock, m_size - blockAt));
        if (got <= 0) {
            break;
        }
        const QByteArrayView read(block.constData(), got);
        for (qsizetype from = 0; from < got;) {
            const qsizetype lineEnd = read.indexOf('\n', from);
            const qsizetype next = lineEnd < 0 ? got : lineEnd + 1;
            const QByteArrayView piece = read.sliced(from, next - from);
            const qint64 pieceAt = blockAt + from;
            from = next;
            if (begunAt < 0 && lineEnd >= 0) {
                takeLine(piece.size() > longestRecordLine + 1 ? QByteArrayView() : piece, pieceAt);
                continue;
            }
            if (begunAt < 0) {
                begunAt = pieceAt;
                begun.clear();
                begunTooLong = false;
            }
            begunTooLong = begunTooLong || begun.size() + piece.size() > longestRecordLine + 1;
            if (!begunTooLong) {
                begun += piece;
            }
            if (lineEnd >= 0) {
                takeLine(begunTooLong ? QByteArrayView() : QByteArrayView(begun), begunAt);
                begunAt = -1;
            }
        }
        blockAt += got;
    }
    // a last line cut short of its line end holds no whole record, whatever it looks like
    if (begunAt >= 0) {
        takeLine({}, begunAt);
    }
}

std::optional<RunRecord> RunsReader::runAt(qint64 at)
{
    const auto lineInBlock = [this, at]() -> std::optional<QByteArrayView> {
        if (at < m_blockAt || at >= m_blockAt + m_block.size()) {
            return std::nullopt;
        }
        const QByteArrayView rest = QByteArrayView(m_block).sliced(at - m_blockAt);
        const qsizetype lineEnd = rest.indexOf('\n');
        return lineEnd < 0 ? std::nullopt : std::optional(rest.first(lineEnd + 1));
    };
    std::optional<QByteArrayView> line = lineInBlock();
    if (!line && at >= 0 && at < m_size) {
        // newest first goes mostly from the history's end back: a block that ends with this line
        // holds the lines asked for next
        const qint64 from = at < m_blockAt ? std::max<qint64>(0, at + longestRecordLine + 2 - readBlock) : at;
        if (!m_history.seek(from)) {
            return std::nullopt;
        }
        m_block = m_history.read(std::min(readBlock, m_size - from));
        m_blockAt = from;
        line = lineInBlock();
    }
    return line ? readRunRecordLine(*line) : std::nullopt;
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
            // a lock that another process holds has no system's reason, and says so in its own words
            return notKeptBecause(failure.reason.isEmpty()
                    ? failure
                    : Failure::said(RunsText::tr("cannot make %1: %2").arg(failure.path, failure.reason), failure.path,
                        failure.reason));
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
