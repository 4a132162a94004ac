// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runhistory.h"

#include "runningtimelog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <functional>

namespace
{
constexpr QStringView historyName = u"runs.csv";
constexpr QStringView historyLockName = u"runs.lock";
constexpr QStringView runningName = u"running";
constexpr QStringView runSuffix = u".run";
constexpr QStringView lockSuffix = u".lock";

// A record is some 150 bytes, and a folder's name is at most a few thousand; a longer line is no
// record, and is passed over without being held.
constexpr qint64 longestLine = 64 * 1024;
// What a start reads of the history's end, to learn whether it is whole and what its last record is.
constexpr qint64 tailLength = 64 * 1024;
// A whole log line is some 54 bytes; anything much longer is no line of ours.
constexpr qint64 longestLogLine = 256;
// Another KelVora holds the history's lock for the milliseconds of one write; a start or an end
// that waits longer than this for it says so and goes on.
constexpr std::chrono::milliseconds lockWait {5000};

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A process killed while it made a lock file leaves it empty. Such a file names no process that
// Qt could find gone, and a lock that a run holds for its whole life is never stale by its age; one
// that has stayed empty this long was left so, as a lock's maker writes it at once.
constexpr std::chrono::seconds emptyLockAge {2};
constexpr std::chrono::milliseconds lockRetry {20};

bool isLeftEmpty(const QLockFile &lock)
{
    const QFileInfo file(lock.fileName());
    // the clock may have been set since, either way
    return file.exists() && file.size() == 0
        && qAbs(file.lastModified().secsTo(QDateTime::currentDateTime())) >= emptyLockAge.count();
}

// Why a lock file cannot be made, in the system's words, e.g. "No space left on device": Qt tells
// only whether it was for want of permission, so a file is made and written there to learn it.
QString whyNoLock(const QLockFile &lock)
{
    if (lock.error() == QLockFile::PermissionError) {
        return u"Permission denied"_qs;
    }
    QTemporaryFile probe(QFileInfo(lock.fileName()).dir().filePath(u"probe-XXXXXX"_qs));
    const QByteArray someBytes(64, ' ');
    if (!probe.open() || probe.write(someBytes) != someBytes.size() || !probe.flush()) {
        return probe.errorString();
    }
    return u"the system refused it"_qs;
}

// Takes @p lock within @p wait, a lock left empty by a killed process included.
bool takeLock(QLockFile &lock, std::chrono::milliseconds wait = {})
{
    const QDeadlineTimer deadline(wait);
    while (!lock.tryLock(0)) {
        if (isLeftEmpty(lock) && QFile::remove(lock.fileName())) {
            continue;
        }
        // one that cannot be made at all will not be made by waiting
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(lockRetry.count());
    }
    return true;
}

// Calls @p take with each line of @p file and its number from 1, the line end included; a line
// longer than any record comes as an empty view, as does a last line cut short of its line end.
void forEachLine(QFile &file, const std::function<void(qint64, QByteArrayView)> &take)
{
    QByteArray buffer(longestLine + 2, Qt::Uninitialized);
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

bool isBlank(QByteArrayView line)
{
    return line.trimmed().isEmpty() && !line.isEmpty();
}

bool isHeader(QByteArrayView line)
{
    const QByteArray header = runRecordHeader();
    return line.startsWith(header.chopped(1)) && line.trimmed() == header.trimmed();
}

// The counted minute that the log in the run's folder holds, when it is that run's: one it wrote
// after its start. The log of a run that never counted a minute is an earlier run's.
std::optional<LoggedMinute> loggedMinuteOf(const RunRecord &run, const QFileInfo &runFile)
{
    QFile log(QDir(QDir::fromNativeSeparators(run.folder)).filePath(RunningTimeLog::fileName.toString()));
    if (!log.open(QIODevice::ReadOnly)) {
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

// A run of running/ as it now stands: with its latest minute, and ended unexpectedly once its
// process is gone.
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

std::optional<RunRecord> readRunFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    std::optional<RunRecord> run;
    forEachLine(file, [&run](qint64, QByteArrayView line) {
        if (!isHeader(line)) {
            run = readRunRecordLine(line);
        }
    });
    return run;
}

std::optional<QString> writeRunFile(const QString &path, const RunRecord &run)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    const QByteArray data = runRecordHeader() + runRecordLine(run);
    if (file.write(data) != data.size() || !file.flush() || !file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

// The history's end: whether it is whole, and its last line.
struct Tail {
    bool damaged = false;
    QByteArray lastLine;
};

Tail readTail(QFile &history)
{
    Tail tail;
    const qint64 size = history.size();
    const qint64 from = std::max<qint64>(0, size - tailLength);
    if (!history.seek(from)) {
        return tail;
    }
    const QByteArray end = history.read(size - from);
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < end.size();) {
        const qsizetype lineEnd = end.indexOf('\n', start);
        const qsizetype next = lineEnd < 0 ? end.size() : lineEnd + 1;
        lines.append(QByteArrayView(end).sliced(start, next - start));
        start = next;
    }
    // the first line may begin before what was read
    if (from > 0 && !lines.isEmpty()) {
        lines.removeFirst();
    }
    for (const QByteArrayView line : std::as_const(lines)) {
        if (isHeader(line) || isBlank(line)) {
            continue;
        }
        tail.lastLine = line.toByteArray();
        tail.damaged = tail.damaged || !readRunRecordLine(line);
    }
    return tail;
}

// Adds @p line at the end of the history, after its header when it is new, and on a line of its
// own after anything cut short. A write that fails is taken back, so that nothing of it is left
// to be taken for a record.
std::optional<QString> appendLine(QFile &history, const QByteArray &line)
{
    const qint64 size = history.size();
    QByteArray data;
    if (size == 0) {
        data = runRecordHeader();
    } else {
        char last = '\n';
        if (!history.seek(size - 1) || !history.getChar(&last)) {
            return history.errorString();
        }
        if (last != '\n') {
            data = "\n";
        }
    }
    data += line;
    if (history.write(data) != data.size()) {
        const QString reason = history.errorString();
        history.resize(size);
        return reason;
    }
    return std::nullopt;
}

class History
{
public:
    explicit History(const QString &folder)
        : m_folder(folder)
        , m_file(QDir(folder).filePath(historyName.toString()))
        , m_lock(QDir(folder).filePath(historyLockName.toString()))
    {
    }

    QString path() const { return nativePath(m_file.fileName()); }

    /// Takes the lock of the history, and opens it for reading and appending, made when missing.
    std::optional<QString> openLocked()
    {
        if (!QDir(m_folder).exists()) {
            // where a user has been, and when, is the user's own business
            if (!QDir().mkpath(m_folder)
                || !QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
                return u"cannot make the folder "_qs % nativePath(m_folder);
            }
        }
        if (!takeLock(m_lock, lockWait)) {
            if (m_lock.error() != QLockFile::LockFailedError) {
                return u"cannot make the lock file "_qs % nativePath(m_lock.fileName()) % u": " % whyNoLock(m_lock);
            }
            qint64 holder = 0;
            m_lock.getLockInfo(&holder, nullptr, nullptr);
            return u"another KelVora (process "_qs % QString::number(holder) % u") holds the lock "
                % nativePath(m_lock.fileName());
        }
        if (QFileInfo(m_file.fileName()).isDir()) {
            return path() % u": Is a directory";
        }
        // unbuffered, so that a record goes to the file in one write
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
            return path() % u": " % m_file.errorString();
        }
        return std::nullopt;
    }

    QFile &file() { return m_file; }

private:
    const QString m_folder;
    QFile m_file;
    QLockFile m_lock;
};

// The files of @p folder whose names end in @p suffix. Qt's name filters are regular expressions,
// and the history is read on a thread of its own too, where Qt's compiled expressions keep a stack
// that Windows may not let go of when the program ends.
QFileInfoList filesEndingIn(const QDir &folder, QStringView suffix)
{
    QFileInfoList files = folder.entryInfoList(QDir::Files);
    files.removeIf([suffix](const QFileInfo &file) { return !file.fileName().endsWith(suffix); });
    return files;
}

QString runningFolder(const QString &folder)
{
    return QDir(folder).filePath(runningName.toString());
}
} // namespace

QString RunsRead::damage() const
{
    if (damagedLines.isEmpty()) {
        return {};
    }
    if (damagedLines.size() == 1) {
        return u"Line "_qs % QString::number(damagedLines.constFirst()) % u" of " % historyPath
            % u" holds no run; it is kept as it is.";
    }
    return QString::number(damagedLines.size()) % u" lines of " % historyPath % u", the first line "
        % QString::number(damagedLines.constFirst()) % u", hold no run; they are kept as they are.";
}

RunsRead readRuns(const QString &folder)
{
    RunsRead read;
    QFile history(QDir(folder).filePath(historyName.toString()));
    read.historyPath = nativePath(history.fileName());
    if (QFileInfo(history.fileName()).isDir()) {
        read.problem = read.historyPath % u": Is a directory";
    } else if (history.exists() && !history.open(QIODevice::ReadOnly)) {
        read.problem = read.historyPath % u": " % history.errorString();
    } else if (history.isOpen()) {
        forEachLine(history, [&read](qint64 number, QByteArrayView line) {
            if (isHeader(line) || isBlank(line)) {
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
    for (const QFileInfo &runFile : filesEndingIn(running, runSuffix)) {
        const std::optional<RunRecord> run = readRunFile(runFile.filePath());
        if (!run) {
            continue;
        }
        QLockFile lock(running.filePath(runFile.completeBaseName() % lockSuffix));
        lock.setStaleLockTime(0);
        unfinished.append(asItStands(*run, runFile, takeLock(lock)));
    }
    std::sort(unfinished.begin(), unfinished.end(),
        [](const RunRecord &a, const RunRecord &b) { return a.started < b.started; });
    read.runs.append(unfinished);
    return read;
}

CurrentRun::CurrentRun(const QString &historyFolder, const QString &countingFolder) : m_folder(historyFolder)
{
    m_run.folder = nativePath(countingFolder);
}

CurrentRun::~CurrentRun() = default;

CurrentRun::Started CurrentRun::start(const QDateTime &at)
{
    m_run.started = at;
    m_key = QString::number(QCoreApplication::applicationPid()) % u'-' % QString::number(at.toMSecsSinceEpoch());
    Started started;
    const QString foldProblem = foldLostRuns(started.lostRuns);
    const QString startProblem = recordStart();
    started.problem = foldProblem.isEmpty() ? startProblem : foldProblem;
    return started;
}

QString CurrentRun::foldLostRuns(QList<RunRecord> &lost)
{
    History history(m_folder);
    if (const std::optional<QString> problem = history.openLocked()) {
        return u"cannot keep the history of runs: "_qs % *problem;
    }
    const Tail tail = readTail(history.file());
    QString problem;
    if (tail.damaged) {
        problem = u"the end of the history of runs "_qs % history.path()
            % u" is damaged; it is kept as it is, and new runs are written after it";
    }

    const QDir running(runningFolder(m_folder));
    for (const QFileInfo &runFile : filesEndingIn(running, runSuffix)) {
        QLockFile lock(running.filePath(runFile.completeBaseName() % lockSuffix));
        lock.setStaleLockTime(0);
        if (!takeLock(lock)) {
            continue;
        }
        const std::optional<RunRecord> run = readRunFile(runFile.filePath());
        if (!run) {
            continue;
        }
        const RunRecord ended = asItStands(*run, runFile, true);
        const QByteArray line = runRecordLine(ended);
        // A run that ended as it should wrote its end into its own file before the history; killed
        // before it removed that file, its record is the history's last line already.
        const bool written = run->end != RunEnd::Running && tail.lastLine == line;
        if (!written) {
            if (const std::optional<QString> failure = appendLine(history.file(), line)) {
                return u"cannot write to "_qs % history.path() % u": " % *failure;
            }
            if (ended.end == RunEnd::Unexpected) {
                lost.append(ended);
            }
        }
        QFile::remove(runFile.filePath());
    }
    // a lock whose run was killed before it wrote its file
    for (const QFileInfo &lockFile : filesEndingIn(running, lockSuffix)) {
        if (!running.exists(lockFile.completeBaseName() % runSuffix)) {
            QLockFile lock(lockFile.filePath());
            lock.setStaleLockTime(0);
            takeLock(lock);
        }
    }
    std::sort(lost.begin(), lost.end(), [](const RunRecord &a, const RunRecord &b) { return a.started < b.started; });
    return problem;
}

QString CurrentRun::recordStart()
{
    const QString running = runningFolder(m_folder);
    if (!QDir().mkpath(running)) {
        return u"cannot keep this run in the history of runs: cannot make the folder "_qs % nativePath(running);
    }
    m_lock = std::make_unique<QLockFile>(QDir(running).filePath(m_key % lockSuffix));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        return u"cannot keep this run in the history of runs: cannot make "_qs % nativePath(m_lock->fileName());
    }
    const QString path = QDir(running).filePath(m_key % runSuffix);
    if (const std::optional<QString> failure = writeRunFile(path, m_run)) {
        return u"cannot keep this run in the history of runs: "_qs % nativePath(path) % u": " % *failure;
    }
    return {};
}

QString CurrentRun::finish(RunEnd how, const QDateTime &at)
{
    if (m_finished || m_key.isEmpty()) {
        return {};
    }
    m_finished = true;
    m_run.end = how;
    m_run.ended = at;
    // A run whose start is in running/ writes its end there first: a kill from here on, or a
    // history that cannot be written, leaves the end for the next start to write, and never a run
    // taken for a lost one. One whose start could not be written there, a full disk say, still
    // gets its record if the history takes it now.
    const bool kept = m_lock && m_lock->isLocked();
    const QString runFile = QDir(runningFolder(m_folder)).filePath(m_key % runSuffix);
    if (kept) {
        writeRunFile(runFile, m_run);
    }
    History history(m_folder);
    std::optional<QString> failure = history.openLocked();
    if (!failure) {
        failure = appendLine(history.file(), runRecordLine(m_run));
        if (failure) {
            failure = history.path() % u": " % *failure;
        }
    }
    if (kept) {
        if (!failure) {
            QFile::remove(runFile);
        }
        m_lock->unlock();
    }
    return failure ? u"cannot write the end of this run into the history of runs: "_qs % *failure : QString();
}
