// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"
#include "runrecord.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QString>

// running/: a file and a lock for each run that has started and not ended, which the next start
// folds into the history. Used within the history's files only.

/// running/ in the history's @p folder.
QString runningFolder(const QString &folder);

/// The files of the runs in @p running, and their locks, e.g. "4321-1797421590000.run" and ".lock".
QFileInfoList runFilesIn(const QDir &running);
QFileInfoList runLocksIn(const QDir &running);

/// The names of a run's file and lock in running/, for its @p key.
QString runFileName(const QString &key);
QString runLockName(const QString &key);

/// Whether the process of the run whose lock is @p lock is gone: told by its process where it can
/// be, which writes nothing, and else by taking the lock, which it then holds.
bool isRunLeft(QLockFile &lock);

/// A run of running/ as it now stands: with its latest minute, which its folder's log holds when
/// the log is the run's, and ended unexpectedly once its process is gone (@p processGone).
RunRecord asItStands(RunRecord run, const QFileInfo &runFile, bool processGone);

/// The run that a run's file at @p path holds. Fails for a file that cannot be read, with the
/// system's reason, e.g. "/home/ann/.local/state/kelvora/running/4321-1797421590000.run:
/// Permission denied", and for one that holds no run, with no reason; the failure's words are for
/// developers, as each caller tells the user in words of its own.
ResultOf<RunRecord> readRunFile(const QString &path);

/// Replaces the run's file at @p path with @p run, whole, and with room for its end where
/// @p withRoomForEnd (a blank line that readers pass over), which writeRunFileInPlace() can then
/// use. Fails with the path and the system's reason, e.g.
/// "/home/ann/.local/state/kelvora/running/4321-1797421590000.run: No space left on device".
Result writeRunFile(const QString &path, const RunRecord &run, bool withRoomForEnd = false);

/// Writes @p run over the file at @p path within the room it holds, for a disk too full for a new
/// file: a close is then still recorded as a close. Not whole at every moment, as writeRunFile() is;
/// for when that fails. Fails with the path and the reason, e.g. "/home/ann/.local/state/kelvora/
/// running/4321-1797421590000.run: no room left in it for the run's end".
Result writeRunFileInPlace(const QString &path, const RunRecord &run);
