// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <functional>
#include <optional>

// runs.csv itself: its lines read one by one and its end read alone, a line appended, and the
// file opened under its lock. Used within the history's files only.

/// What the history's files say, in the user's language where a translation has it.
struct RunsText {
    Q_DECLARE_TR_FUNCTIONS(RunHistory)
};

/// @p path as the system writes paths, e.g. "C:\Users\ann" on Windows.
QString nativePath(const QString &path);

/// A record is some 150 bytes, and a folder's name is at most a few thousand; a longer line, in
/// bytes, is no record, and is passed over without being held.
constexpr qint64 longestRecordLine = 64 * 1024;

/// Calls @p take with each line of @p file and its number from 1, the line end included; a line
/// longer than any record comes as an empty view, as does a last line cut short of its line end.
void forEachLine(QFile &file, const std::function<void(qint64, QByteArrayView)> &take);

/// Whether @p line holds nothing, or is the history's header: neither is a run, nor damage.
bool holdsNoRun(QByteArrayView line);

/// The history's end, read alone: where its newest damaged line begins, if it holds one, and its
/// last line.
struct HistoryTail {
    std::optional<qint64> newestDamageAt;
    QByteArray lastLine;
};
HistoryTail readTail(QFile &history);

class HistoryFile;

/// Adds @p line at the end of the open @p history, after its header when it is new, and on a line of
/// its own after anything cut short. A write that fails is taken back, so that nothing of it is left
/// to be taken for a record. Fails with the history's path and the system's reason, e.g.
/// "/home/ann/.local/state/kelvora/runs.csv: No space left on device".
Result appendLine(HistoryFile &history, const QByteArray &line);

/// Makes the history's @p folder, for its user alone, when it is missing. Fails with what kept it
/// from it, e.g. "cannot make the folder /home/ann/.local/state/kelvora".
Result makeHistoryFolder(const QString &folder);

/// runs.csv in a folder, under the history's lock.
class HistoryFile
{
public:
    /// The history in @p folder, neither locked nor open yet.
    explicit HistoryFile(const QString &folder);

    /// runs.csv in @p folder.
    static QString fileIn(const QString &folder);

    QString path() const { return nativePath(fileIn(m_folder)); }

    /// Takes the lock of the history, and opens it for reading and appending, made when missing,
    /// and its folder with it; a history that is no plain file (a FIFO, a device) is neither read
    /// nor written. Fails with what kept it from it, e.g. "another KelVora (process 1234) holds the
    /// lock /home/ann/.local/state/kelvora/runs.lock", or
    /// "/home/ann/.local/state/kelvora/runs.csv: it is a FIFO (named pipe), not a plain file".
    Result openLocked();

    /// Takes the lock of the history alone, as openLocked() does, and makes nothing else: for a
    /// reader, whose moment it holds still for the others. Fails as openLocked() does, e.g. in a
    /// folder that cannot be written "cannot make the lock file
    /// /home/ann/.local/state/kelvora/runs.lock: Permission denied".
    Result lock();

    QFile &file() { return m_file; }

private:
    const QString m_folder;
    QFile m_file;
    QLockFile m_lock;
};
