// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"
#include "runrecord.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

/// The folder where a user's history of runs lies: $XDG_STATE_HOME/kelvora (by default
/// ~/.local/state/kelvora) on Linux, %LOCALAPPDATA%\KelVora on Windows.
QString runHistoryFolder();

/// What the history of runs in a folder holds: runs.csv, one line a finished run, and in running/
/// a file and a lock for each run that has started and not ended. A run there whose process is
/// gone ended unexpectedly; the next start writes it into runs.csv.
struct RunsRead {
    /// The runs, oldest first: those in runs.csv, then the ones in running/ by their start.
    QList<RunRecord> runs;
    /// runs.csv, as the system writes paths, e.g. "/home/ann/.local/state/kelvora/runs.csv".
    QString historyPath;
    /// The lines of runs.csv that hold no run, counted from 1.
    QList<qint64> damagedLines;
    /// Whether runs.csv could be read, true also when there is none yet; else why not, e.g.
    /// "/home/ann/.local/state/kelvora/runs.csv: Permission denied".
    Result opened = Result::success();
    /// The locks of the runs that counted when read, for hasLiveRunEnded().
    QStringList liveLocks;

    /// What the damaged lines are, for a person, e.g. "Line 3 of /home/ann/.local/state/kelvora/runs.csv
    /// holds no run; it is kept as it is."; empty when there are none.
    QString damage() const;
};

/// Reads the history in @p folder. A run still in running/ shows as running while its process
/// counts and as ended unexpectedly once it does not; either shows the last minute that its folder's
/// log holds. Reads only: what is to be written for a lost run, the next start writes.
RunsRead readRuns(const QString &folder);

/// Whether a run whose lock is one of @p liveLocks (RunsRead::liveLocks) has ended since it was
/// read, as closed or as killed: its lock is gone, or no process holds it. E.g. true a moment after
/// the run of process 4321 was killed, whose lock is
/// "/home/ann/.local/state/kelvora/running/4321-1797421590000.lock".
bool hasLiveRunEnded(const QStringList &liveLocks);

/// The history in a folder as it stood at one moment, read a run at a time: a history of years
/// holds a million runs, more than is worth holding at once. The moment is taken under the
/// history's lock, which the fold of lost runs and the end of each run hold while they write, so
/// that a run moved from running/ into runs.csv meanwhile is read once, from one or the other;
/// where the lock cannot be taken (a folder that cannot be written), the note of a fold stopped
/// short tells which runs of running/ runs.csv holds already.
class RunsReader
{
public:
    /// Takes the moment of the history in @p folder; readRuns() reads it whole.
    explicit RunsReader(const QString &folder);

    /// runs.csv, as the system writes paths, e.g. "/home/ann/.local/state/kelvora/runs.csv".
    const QString &historyPath() const { return m_historyPath; }
    /// Whether runs.csv could be read, as RunsRead::opened.
    const Result &opened() const { return m_opened; }
    /// The runs of running/ that runs.csv did not hold at that moment, by their start.
    const QList<RunRecord> &unfinished() const { return m_unfinished; }
    /// The locks of the unfinished runs that counted then.
    const QStringList &liveLocks() const { return m_liveLocks; }

    /// Calls @p take with each run of runs.csv as it stood, oldest line first, and the byte its line
    /// begins at, e.g. 52 for the run after the header; and @p damaged with the number of each line
    /// that holds no run, counted from 1.
    void forEachRun(
        const std::function<void(const RunRecord &, qint64)> &take, const std::function<void(qint64)> &damaged);
    /// The run whose line begins at byte @p at, as forEachRun() gave it; nothing where none does.
    /// Cheapest from the newest line to the oldest, the order in which a person reads them.
    std::optional<RunRecord> runAt(qint64 at);

private:
    QString m_historyPath;
    Result m_opened = Result::success();
    QFile m_history;
    // how much of runs.csv the moment holds
    qint64 m_size = 0;
    QList<RunRecord> m_unfinished;
    QStringList m_liveLocks;
    // what runAt() read last
    QByteArray m_block;
    qint64 m_blockAt = 0;
};

/// This process's run in the history of runs in a folder: its start, its last counted minute and
/// how it ends. Runs in other folders, and in other processes, keep theirs in the same history at
/// the same time; a kill at any moment leaves every earlier run whole.
class CurrentRun
{
public:
    /// For a run counting in @p countingFolder, as the system names it (currentFolderPath()),
    /// written into the history in @p historyFolder.
    CurrentRun(const QString &historyFolder, const QByteArray &countingFolder);
    ~CurrentRun();
    CurrentRun(const CurrentRun &) = delete;
    CurrentRun &operator=(const CurrentRun &) = delete;

    /// Records this run's start @p at, a local time, in running/, where the next start finds it
    /// should this process be killed, with room for its end kept there for a disk that fills up
    /// meanwhile. Fails with what kept it from it, e.g. "cannot keep this run in the history of
    /// runs: cannot make the folder /home/ann/.local/state/kelvora/running".
    /// Call it once, before the first counted minute.
    Result start(const QDateTime &at);

    /// Keeps the last counted minute, for the end. A run whose start could not be recorded (a full
    /// disk) is recorded now if it can be, in silence, as its start has said why it was not.
    void noteMinute(const LoggedMinute &minute);

    /// Writes the run's end, @p how at @p at, into the history. Fails with what kept it from it,
    /// e.g. "cannot write the end of this run into the history of runs:
    /// /home/ann/.local/state/kelvora/runs.csv: No space left on device". A run that never started,
    /// or has finished already, has nothing to write and succeeds.
    Result finish(RunEnd how, const QDateTime &at);

    /// The run as it stands.
    const RunRecord &record() const { return m_run; }

private:
    const QString m_folder;
    RunRecord m_run;
    QString m_key;
    Result keep();

    std::unique_ptr<QLockFile> m_lock;
    // whether its start is in running/
    bool m_kept = false;
    bool m_finished = false;
};
