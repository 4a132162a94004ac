// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

// The history of runs as whatever a damaged disk, an editor or a power cut may leave in its
// file: the reader shows what it can, and a run then started and ended adds its record after the
// bytes there, leaving every one of them as it was.

#include "runhistory.h"
#include "runreport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
const QDateTime now(QDate(2026, 12, 17), QTime(8, 0, 0), QTimeZone(3600));

[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void expect(bool holds, const char *what)
{
    if (!holds) {
        fault(what);
    }
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QTemporaryDir state;
    const QString history = QDir(state.path()).filePath(u"runs.csv"_qs);
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(history);
        expect(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "cannot write the history");
    }

    const RunsRead before = readRuns(state.path());
    expect(bool(before.opened), "a history of any bytes cannot be read");
    for (const RunRecord &run : before.runs) {
        // what the reader took for a run, the writer writes as the same run
        expect(readRunRecordLine(runRecordLine(run)) == run, "a run read does not read back as itself");
    }
    for (const RunsFormat format : {RunsFormat::Text, RunsFormat::Csv, RunsFormat::Json}) {
        runsReport(before, format);
    }

    CurrentRun run(state.path(), QByteArray("/home/ann"));
    expect(bool(run.start(now)), "a run's start was not written");
    expect(bool(run.finish(RunEnd::Closed, now.addSecs(60))), "a run's end was not written");
    expect(contents(history).startsWith(bytes), "the history's earlier bytes were changed");
    const RunsRead after = readRuns(state.path());
    // a record cut short of its line end alone is whole once the next one starts on a line of its own
    expect(after.runs.size() >= before.runs.size() + 1, "the new run was not read");
    expect(after.runs.last().started == now && after.runs.last().end == RunEnd::Closed, "the new run is not the last");
    expect(after.damagedLines.size() <= before.damagedLines.size(), "the new run damaged a line");
    return 0;
}
