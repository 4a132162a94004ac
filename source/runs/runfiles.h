// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runrecord.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QString>

#include <optional>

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

/// The run that a run's file holds; none for a file that holds none.
std::optional<RunRecord> readRunFile(const QString &path);

/// Replaces the run's file at @p path with @p run, whole, and with room for its end where @p withRoomForEnd
/// (a blank line that readers pass over), which writeRunFileInPlace() can then use. Returns the
/// system's reason for a failure.
[[nodiscard]] std::optional<QString> writeRunFile(const QString &path, const RunRecord &run, bool withRoomForEnd = false);

/// Writes @p run over the file at @p path within the room it holds, for a disk too full for a new
/// file: a close is then still recorded as a close. Not whole at every moment, as writeRunFile() is;
/// for when that fails. Returns the system's reason for a failure.
[[nodiscard]] std::optional<QString> writeRunFileInPlace(const QString &path, const RunRecord &run);
