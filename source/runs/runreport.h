// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runhistory.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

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

/// The same report of the history that @p reader reads, handed to @p write a block at a time as it
/// is made, and holding no more than 16 bytes a run meanwhile: the CSV's header and the JSON's
/// first line at once, the rest once the history has been read through for its order, its figures
/// and the table's widths. Returns what the read found, but for the runs (RunsRead::runs is
/// empty): its damaged lines and whether the history could be read. E.g. for a history of
/// 1,000,000 runs, 150 MB, some 30 MB of memory and a few seconds.
RunsRead writeRunsReport(RunsReader &reader, RunsFormat format, const std::function<void(QByteArrayView)> &write);
