// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "lostruns.h"

#include "historyfile.h"
#include "locks.h"
#include "plainfile.h"
#include "runfiles.h"
#include "runslogging.h"

#include <QDir>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Lets go of the lock of a run whose process is gone: the one taken is unlocked, the one told gone
// removed.
void dropLeftLock(QLockFile &lock)
{
    if (lock.isLocked()) {
        lock.unlock();
    } else {
        QFile::remove(lock.fileName());
    }
}

// A run whose process is gone, its lock taken or told gone; its lock goes with its file.
struct TakenRun {
    std::unique_ptr<QLockFile> lock;
    QString fileName;
    RunRecord record;
    QByteArray line;

    void remove(const QDir &running)
    {
        QFile::remove(running.filePath(fileName));
        dropLeftLock(*lock);
    }
};

// What a fold is about to append to the history, and where, with the names of the runs' files it
// then removes: a fold stopped between the two is finished by the next one, which finds its runs
// in the history and removes their files instead of writing them twice. Its first line is the
// history's size before the append, its second the number of files, then a name a line, then the
// lines appended.
constexpr QStringView foldingName = u"folding";
// where the newest damage of the history that a start has said begins, a number of bytes
constexpr QStringView damageSaidName = u"damage-said";
// what a run's file that holds no run is renamed with
constexpr QStringView unreadableSuffix = u".unreadable";

struct Folding {
    qint64 historySize = 0;
    QStringList fileNames;
    QByteArray lines;
};

QString foldingPath(const QDir &running)
{
    return running.filePath(foldingName.toString());
}

// The journal at @p path; fails for one that cannot be read, or holds no journal, in words for
// developers.
ResultOf<Folding> readFolding(const QString &path)
{
    QFile file;
    if (const Result opened = openPlainFile(file, QFile::encodeName(path), QIODevice::ReadOnly); !opened) {
        return opened.failure();
    }
    const Failure noJournal = Failure::said(nativePath(path) % u" holds no journal of a fold", nativePath(path));
    Folding folding;
    bool sized = false;
    bool counted = false;
    folding.historySize = file.readLine().trimmed().toLongLong(&sized);
    const qint64 count = file.readLine().trimmed().toLongLong(&counted);
    if (!sized || !counted || count < 0) {
        return noJournal;
    }
    for (qint64 i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(file.readLine().trimmed());
        // its own names only, nothing outside running/
        if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) {
            return noJournal;
        }
        folding.fileNames.append(name);
    }
    folding.lines = file.readAll();
    return folding;
}

Result writeFolding(const QString &path, const Folding &folding)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failure::onFile(nativePath(path), file.errorString());
    }
    QByteArray data
        = QByteArray::number(folding.historySize) + '\n' + QByteArray::number(folding.fileNames.size()) + '\n';
    for (const QString &name : folding.fileNames) {
        data += name.toUtf8() + '\n';
    }
    data += folding.lines;
    if (file.write(data) != data.size() || !file.commit()) {
        return Failure::onFile(nativePath(path), file.errorString());
    }
    return Result::success();
}

// Whether the history holds @p folding's lines where its append put them: right after its size
// then, behind the header of a new history or the line end of one cut short.
bool isAppended(QFile &history, const Folding &folding)
{
    const QByteArray header = runRecordHeader();
    if (!history.seek(folding.historySize)) {
        return false;
    }
    const QByteArray written = history.read(header.size() + folding.lines.size());
    for (const QByteArray &before : {QByteArray(), QByteArray("\n"), header}) {
        if (written.startsWith(before) && written.mid(before.size()).startsWith(folding.lines)) {
            return true;
        }
    }
    return false;
}

// Finishes a fold that was stopped after it began its append, under the history's lock.
void finishStoppedFold(QFile &history, const QDir &running)
{
    const QString path = foldingPath(running);
    if (!QFile::exists(path)) {
        return;
    }
    if (const ResultOf<Folding> folding = readFolding(path); !folding) {
        // it names no files that its append took, so they stay, to be folded now
        qCDebug(lcRuns, "passed over: %s", qUtf8Printable(folding.failure().text));
    } else if (isAppended(history, *folding)) {
        for (const QString &name : folding->fileNames) {
            QFile::remove(running.filePath(name));
        }
    }
    QFile::remove(path);
}

// Whether the damage whose newest line begins @p at in the history has not been said yet; notes it
// as said. A damage stays in the history's end until 64 KiB of runs follow it, and a start that said
// it at every start would cry wolf.
bool isNewDamage(const QString &historyFolder, qint64 at)
{
    const QString path = QDir(historyFolder).filePath(damageSaidName.toString());
    bool read = false;
    {
        // closed before it is replaced, which Windows refuses for an open file
        QFile said;
        if (openPlainFile(said, QFile::encodeName(path), QIODevice::ReadOnly)
            && said.read(32).trimmed().toLongLong(&read) == at && read) {
            return false;
        }
    }
    // what is no plain file there is not the start's to replace
    if (!whatIsNoPlainFile(QFile::encodeName(path)).isEmpty()) {
        return true;
    }
    // one that cannot be noted is said again at the next start, no worse than a damage unsaid
    QSaveFile note(path);
    if (note.open(QIODevice::WriteOnly)) {
        note.write(QByteArray::number(at) + '\n');
        note.commit();
    }
    return true;
}

// Says once a damage at the end of @p history, whose end is @p tail, in the history's @p folder.
void sayNewDamage(const HistoryFile &history, const QString &folder, const HistoryTail &tail, QList<Failure> &problems)
{
    if (tail.newestDamageAt && isNewDamage(folder, *tail.newestDamageAt)) {
        problems.append(Failure::said(
            RunsText::tr("the end of the history of runs %1 is damaged; it is kept as it is, and new runs are "
                         "written after it")
                .arg(history.path()),
            history.path()));
    }
}

// Puts a run's file that holds no run (garbage, or cut short by a power cut) aside, out of the way
// of every later start, and says so once.
Failure putAside(const QFileInfo &runFile, QLockFile &lock)
{
    const QString aside = runFile.filePath() % unreadableSuffix;
    QFile::remove(aside);
    const bool moved = QFile::rename(runFile.filePath(), aside);
    dropLeftLock(lock);
    const QString path = nativePath(runFile.filePath());
    if (!moved) {
        return Failure::said(RunsText::tr("the run's file %1 holds no run, and cannot be put aside").arg(path), path);
    }
    return Failure::said(
        RunsText::tr("the run's file %1 holds no run; it is kept aside as %2").arg(path, nativePath(aside)), path);
}

// Says each entry of @p running that stands where a run's file, a run's lock or the fold's journal
// would, and is no plain file: it is left as it is, unread, and so is its run.
void sayNoPlainFiles(const QDir &running, QList<Failure> &problems)
{
    const QFileInfoList entries
        = running.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (!name.endsWith(u".run") && !name.endsWith(u".lock") && name != foldingName) {
            continue;
        }
        const QString what = whatIsNoPlainFile(QFile::encodeName(entry.filePath()));
        if (what.isEmpty()) {
            continue;
        }
        const QString path = nativePath(entry.filePath());
        if (name == foldingName) {
            problems.append(
                Failure::said(RunsText::tr("%1 is %2, not a plain file; the runs left in %3 are not written "
                                           "into the history while it is there")
                                  .arg(path, what, nativePath(running.path())),
                    path));
        } else {
            problems.append(Failure::said(
                RunsText::tr("%1 is %2, not a plain file; it is left as it is, and so is its run").arg(path, what),
                path));
        }
    }
}

// Takes each run of running/ whose process is gone; says each run's file that holds none.
std::vector<TakenRun> takeLostRuns(const QDir &running, QList<Failure> &problems)
{
    std::vector<TakenRun> taken;
    for (const QFileInfo &runFile : runFilesIn(running)) {
        auto lock = std::make_unique<QLockFile>(running.filePath(runLockName(runFile.completeBaseName())));
        if (!isRunLeft(*lock)) {
            continue;
        }
        const ResultOf<RunRecord> run = readRunFile(runFile.filePath());
        if (!run) {
            // the user learns of it in the words that also say where it went
            problems.append(putAside(runFile, *lock));
            continue;
        }
        RunRecord record = asItStands(*run, runFile, true);
        QByteArray line = runRecordLine(record);
        taken.push_back({std::move(lock), runFile.fileName(), std::move(record), std::move(line)});
    }
    return taken;
}

// What the history of size @p historySize, whose end is @p tail, is to take of the @p taken runs.
Folding foldingOf(const std::vector<TakenRun> &taken, const HistoryTail &tail, qint64 historySize)
{
    Folding folding;
    folding.historySize = historySize;
    for (const TakenRun &run : taken) {
        folding.fileNames.append(run.fileName);
        // A run that ended as it should wrote its end into its own file before the history; killed
        // before it removed that file, its record is the history's last line already.
        if (run.record.end != RunEnd::Unexpected && run.line == tail.lastLine) {
            continue;
        }
        folding.lines += run.line;
    }
    return folding;
}

// Appends @p folding's lines to @p history, its journal in @p running written first, so that a fold
// stopped between the two is finished by the next one; a journal whose append failed goes.
Result appendFolding(HistoryFile &history, const QDir &running, const Folding &folding)
{
    if (folding.lines.isEmpty()) {
        return Result::success();
    }
    const QString journal = foldingPath(running);
    if (const Result written = writeFolding(journal, folding); !written) {
        return written;
    }
    if (const Result appended = appendLine(history, folding.lines); !appended) {
        QFile::remove(journal);
        return appended;
    }
    return Result::success();
}

// Removes the files of the runs now in the history, their locks and the journal that named them.
void removeFolded(std::vector<TakenRun> &taken, const QDir &running)
{
    for (TakenRun &run : taken) {
        run.remove(running);
    }
    QFile::remove(foldingPath(running));
}

// The runs of @p taken that ended unexpectedly, by their start.
QList<RunRecord> lostRunsOf(const std::vector<TakenRun> &taken)
{
    QList<RunRecord> lost;
    for (const TakenRun &run : taken) {
        if (run.record.end == RunEnd::Unexpected) {
            lost.append(run.record);
        }
    }
    std::sort(lost.begin(), lost.end(), [](const RunRecord &a, const RunRecord &b) { return a.started < b.started; });
    return lost;
}

// Removes the locks whose runs were killed before they wrote their files.
void dropLocksWithoutRuns(const QDir &running)
{
    for (const QFileInfo &lockFile : runLocksIn(running)) {
        if (running.exists(runFileName(lockFile.completeBaseName()))) {
            continue;
        }
        QLockFile lock(lockFile.filePath());
        if (isRunLeft(lock)) {
            dropLeftLock(lock);
        }
    }
}
} // namespace

FoldedRuns foldLostRuns(const QString &historyFolder)
{
    FoldedRuns folded;
    HistoryFile history(historyFolder);
    if (const Result opened = history.openLocked(); !opened) {
        folded.problems.append(
            opened.failure().toldAs(RunsText::tr("cannot keep the history of runs: %1").arg(opened.failure().text)));
        return folded;
    }
    const HistoryTail tail = readTail(history.file());
    sayNewDamage(history, historyFolder, tail, folded.problems);
    const QDir running(runningFolder(historyFolder));
    if (!running.exists()) {
        return folded;
    }
    sayNoPlainFiles(running, folded.problems);
    // without its journal a fold stopped halfway would write its runs twice
    if (!whatIsNoPlainFile(QFile::encodeName(foldingPath(running))).isEmpty()) {
        return folded;
    }
    finishStoppedFold(history.file(), running);
    std::vector<TakenRun> taken = takeLostRuns(running, folded.problems);
    if (const Result appended = appendFolding(history, running, foldingOf(taken, tail, history.file().size()));
        !appended) {
        folded.problems.append(
            appended.failure().toldAs(RunsText::tr("cannot write to %1").arg(appended.failure().text)));
        return folded;
    }
    removeFolded(taken, running);
    dropLocksWithoutRuns(running);
    folded.lostRuns = lostRunsOf(taken);
    return folded;
}

QStringList runFilesFoldedInto(QFile &history, qint64 upTo, const QString &historyFolder)
{
    const QString path = foldingPath(QDir(runningFolder(historyFolder)));
    if (!history.isOpen() || !QFile::exists(path)) {
        return {};
    }
    const ResultOf<Folding> folding = readFolding(path);
    // lines that reach past what the reader reads are not in its history yet
    if (!folding || folding->historySize + folding->lines.size() > upTo || !isAppended(history, *folding)) {
        return {};
    }
    return folding->fileNames;
}

LostRunsFold::LostRunsFold(const QString &historyFolder, QObject *parent)
    : QObject(parent), m_historyFolder(historyFolder)
{
}

LostRunsFold::~LostRunsFold()
{
    wait();
}

void LostRunsFold::start()
{
    if (m_thread) {
        return;
    }
    m_thread = QThread::create([this] { m_folded = foldLostRuns(m_historyFolder); });
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, [this] { Q_EMIT folded(m_folded); });
    m_thread->start();
}

void LostRunsFold::wait()
{
    if (m_thread) {
        m_thread->wait();
    }
}
