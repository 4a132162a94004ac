// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "logline.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

/// How a run ended, as the history of runs names it.
enum class RunEnd {
    Running, ///< it counts still
    Closed, ///< the user closed its window
    SessionEnded, ///< the desktop session ended under it: logout or shutdown
    Unexpected, ///< killed, crashed or cut off by a power cut: no end was written
};

/// The word for @p end in the history and in what --runs prints: "running", "closed",
/// "session-ended" or "unexpected".
QString runEndName(RunEnd end);

/// One run of KelVora: where it counted, when it started, the last minute it counted and how it
/// ended. A run that ended unexpectedly has no time of its end, only when it was last seen.
struct RunRecord {
    QDateTime started;
    /// The last counted minute: its local time and the counters, as the log line holds them.
    std::optional<LoggedMinute> lastMinute;
    /// When it was closed or its session ended; nothing while it runs or after an unexpected end.
    std::optional<QDateTime> ended;
    RunEnd end = RunEnd::Running;
    /// The folder it counted in, as the system writes it, e.g. "/home/ann" or "C:\Users\ann".
    QString folder;
    /// The same folder byte for byte as the system names it, where that is known: for a run that
    /// has not ended, whose log the history still reads. Not in the history, which holds text.
    QByteArray folderPath;

    /// The minutes counted, 0 before the first, e.g. 192 for 3 hours and 12 minutes.
    qint64 countedMinutes() const;
    /// The minutes that the clock passed from the start to the last counted minute, counted as
    /// the run counts them, at each second 59: what a run that missed nothing would have counted.
    /// None before the first counted minute. A suspend, a clock set by hand or a minute left
    /// uncounted makes it differ from the counted minutes; nothing is guessed.
    std::optional<qint64> clockMinutes() const;
    /// Whether the clock's minutes differ from the counted ones.
    bool clockSpanDiffers() const;
    /// When it ended, or for a run that ended unexpectedly or still runs, its last counted minute,
    /// or its start before that.
    QDateTime lastSeen() const;

    bool operator==(const RunRecord &) const = default;
};

/// @p runs as a person reads them, newest first: by their start, and of runs with the same start (a
/// clock set back by hand may give them) the one later in the history first. The history holds them
/// by their end, running ones last.
QList<RunRecord> newestFirst(QList<RunRecord> runs);

/// The history's first line, which names its columns:
/// "started,last_minute,running_time,ended,end,folder".
QByteArray runRecordHeader();

/// The run as one line of the history, in UTF-8 and ended by LF, its fields as RFC 4180 writes
/// them, every time with its UTC offset; e.g.
/// 2026-12-16T09:26:30+01:00,2026-12-16T12:38:59+01:00," Days: Hours:3 Mins:12
/// Secs:59",2026-12-16T12:39:40+01:00,closed,/home/ann A line break or other control character in the folder's name is
/// written as its visible picture (U+2400 and on), so that a record is always one line.
QByteArray runRecordLine(const RunRecord &run);

/// The run that a line of the history holds, its line end included; nothing for the header and for
/// anything that is not a whole record, a line cut short of its end among them.
std::optional<RunRecord> readRunRecordLine(QByteArrayView line);

/// The history's columns: started, last_minute, running_time, ended, end and folder.
inline constexpr qsizetype runRecordColumns = 6;

/// The fields of @p run in the history's columns, before a CSV line quotes them; empty where the
/// run has none.
std::array<QString, runRecordColumns> runRecordFields(const RunRecord &run);

/// One CSV line without its line end, its fields as RFC 4180 writes them: between quotes, their
/// quotes doubled, where one holds a comma, a quote or a line break or has a blank at an end; e.g.
/// the fields "a,b" and "c" give "\"a,b\",c".
class CsvLine
{
public:
    CsvLine();
    /// Adds @p text as the line's next field.
    CsvLine &add(QStringView text);
    const QString &text() const { return m_text; }

private:
    QString m_text;
    bool m_first = true;
};

/// A time as the history writes it: ISO 8601 to the second with its UTC offset, e.g.
/// "2026-12-16T09:26:30+01:00" or "2026-07-01T10:00:00+00:00".
QString timeWithOffset(const QDateTime &at);
