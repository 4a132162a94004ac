// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runhistory.h"

#include <QByteArray>

#include <optional>

/// The forms in which the runs are printed: a table with a line of figures for a person, CSV
/// (RFC 4180) for a spreadsheet, JSON for a script.
enum class RunsFormat { Text, Csv, Json };

/// The form named @p name: "text", "csv" or "json"; nothing for any other.
std::optional<RunsFormat> runsFormatNamed(QStringView name);

/// The runs that @p read holds, newest first, in @p format, in UTF-8:
/// - Text: a table, its columns "Started", "Ended or last seen", "Counted", "Clock span" (only
///   where it differs from the counted time), "How it ended" and "Folder", then a line of figures;
///   an empty history is one line that says so.
/// - Csv: a header row, then a row a run, each line ended by CR LF: started, last_minute,
///   running_time, counted_minutes, clock_minutes, ended, end, folder.
/// - Json: an object with "history", "problem" (null), "runs" (the same fields, null where there is
///   nothing), "figures" and "damaged_lines".
/// Where the history could not be read (RunsRead::problem) the text and CSV are empty, and the JSON
/// holds the problem, with "runs" and "figures" null.
/// Times carry their UTC offset; the end is one of closed, session-ended, unexpected, running.
QByteArray runsReport(const RunsRead &read, RunsFormat format);
