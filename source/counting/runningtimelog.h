// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logline.h"
#include "result.h"

#include <QString>

#include <optional>

class Clock;
class QDir;

/// What the user must learn of the log: that its lines stopped being written, or that they are
/// written again. There is one for a whole run of failed minutes and one when it ends.
struct LogNotice {
    bool failing = false;
    /// The log's absolute path, e.g. "/home/ann/kelvora.log".
    QString path;
    /// The system's reason for the failure, e.g. "Is a directory"; empty once it works again.
    QString reason;

    /// A heading, e.g. "Cannot write the running-time log".
    QString summary() const;
    /// What failed and why, then the path, e.g. "Cannot write the running-time log: Read-only file
    /// system. Counting goes on; /home/ann/kelvora.log keeps its last line."
    QString body() const;
    /// One line for standard error, e.g. "kelvora: cannot write the running-time log
    /// /home/ann/kelvora.log: Is a directory; counting goes on and the file keeps its last line".
    QString consoleLine() const;
};

/// Keeps "kelvora.log" in the current directory holding one whole line: the newest
/// counted minute. Each line replaces the file atomically, so a crash, a power cut or a
/// full disk leaves the previous line, never an empty or half-written file.
/// A failure is said once on stderr, with the path and the system's reason, and its end once
/// more; each write that says so also hands the caller the notice, for the desktop. Nothing else
/// depends on it.
class RunningTimeLog
{
public:
    static constexpr QStringView fileName = u"kelvora.log";

    /// The file lies in the directory that is current now.
    explicit RunningTimeLog(const Clock &clock);

    struct Written {
        /// Whether the new line is in place.
        bool inPlace = false;
        /// Set when this write began a run of failures or ended one.
        std::optional<LogNotice> notice;
        /// The minute as the line records it, or would have where it could not be written.
        LoggedMinute minute;
    };

    /// Replaces the line with the counters and the clock's time read after the file has
    /// been opened.
    Written write(const Counters &counters);

private:
    std::optional<LogNotice> noteOutcome(const Result &replaced);

    const Clock &m_clock;
    const QString m_path;
    bool m_failing = false;
};

/// Finishes what a run killed in the middle of replacing the log in @p folder left behind: the
/// new file, "kelvora.log." and six letters or digits, holding the line that was to replace the
/// log's. Only the one process that counts in the folder may call it, before its first line.
/// Such a file whose line is newer than the log's becomes the log, since it is the later record;
/// one left empty by a write cut short is removed. Any other file of such a name, a copy of an
/// older or the same line among them, is the user's and stays. Returns the files it took away,
/// e.g. {"kelvora.log.Xa41Qz"}.
QStringList finishInterruptedReplace(const QDir &folder);
