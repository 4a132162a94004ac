// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runreport.h"

#include "runfigures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace
{
// For a person: ISO 8601 with a blank in place of the T, e.g. "2026-12-16 09:26:30 +01:00".
QString readableTime(const QDateTime &at)
{
    QString time = timeWithOffset(at);
    time[10] = u' ';
    return time.insert(19, u' ');
}

// How many columns of a terminal @p text takes: two for each character of East Asia's wide and
// full-width ones, which the table's Japanese and Chinese headings are made of, one for any other;
// e.g. 4 for "開始" and 7 for "Started".
qsizetype columnsOf(QStringView text)
{
    qsizetype columns = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
            || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
            || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
            || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        columns += wide ? 2 : 1;
    }
    return columns;
}

QByteArray textReport(const RunsRead &read)
{
    if (read.runs.isEmpty()) {
        return (noRunsText(read.historyPath) % u'\n').toUtf8();
    }
    using Row = std::array<QString, runColumnCount>;
    Row headings;
    for (int column = 0; column < runColumnCount; ++column) {
        headings[column] = runColumnHeading(RunColumn(column));
    }
    QList<Row> rows {headings};
    for (const RunRecord &run : newestFirst(read.runs)) {
        rows.append({readableTime(run.started), readableTime(run.lastSeen()), durationText(run.countedMinutes()),
            clockSpanText(run), endInWords(run.end), run.folder});
    }
    std::array<qsizetype, runColumnCount> widths {};
    for (const auto &row : std::as_const(rows)) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], columnsOf(row[column]));
        }
    }
    QString text;
    for (const auto &row : std::as_const(rows)) {
        QString line;
        for (std::size_t column = 0; column + 1 < row.size(); ++column) {
            line += row[column] + QString(widths[column] + 2 - columnsOf(row[column]), u' ');
        }
        text += line + row.back() + u'\n';
    }
    return (text % u'\n' % runFigures(read.runs).text() % u'\n').toUtf8();
}

QByteArray csvReport(const RunsRead &read)
{
    QString text = u"started,last_minute,running_time,counted_minutes,clock_minutes,ended,end,folder\r\n"_qs;
    for (const RunRecord &run : newestFirst(read.runs)) {
        const std::optional<qint64> clock = run.clockMinutes();
        QStringList fields = runRecordFields(run);
        // the minutes after the running time, where a spreadsheet reads them as numbers
        fields.insert(3, QString::number(run.countedMinutes()));
        fields.insert(4, clock ? QString::number(*clock) : QString());
        text += csvRow(fields) % u"\r\n";
    }
    return text.toUtf8();
}

QJsonValue orNull(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QByteArray jsonReport(const RunsRead &read)
{
    if (!read.opened) {
        // runs and figures unknown, not none
        return QJsonDocument(QJsonObject {
                                 {u"history"_qs, read.historyPath},
                                 {u"problem"_qs, read.opened.failure().text},
                                 {u"runs"_qs, QJsonValue::Null},
                                 {u"figures"_qs, QJsonValue::Null},
                                 {u"damaged_lines"_qs, QJsonArray()},
                             })
            .toJson(QJsonDocument::Indented);
    }
    QJsonArray runs;
    for (const RunRecord &run : newestFirst(read.runs)) {
        const std::optional<qint64> clock = run.clockMinutes();
        runs.append(QJsonObject {
            {u"started"_qs, timeWithOffset(run.started)},
            {u"last_minute"_qs,
                orNull(run.lastMinute ? std::optional(timeWithOffset(run.lastMinute->at)) : std::nullopt)},
            {u"running_time"_qs,
                orNull(run.lastMinute ? std::optional(runningTimeText(run.lastMinute->counters)) : std::nullopt)},
            {u"counted_minutes"_qs, run.countedMinutes()},
            {u"clock_minutes"_qs, clock ? QJsonValue(*clock) : QJsonValue(QJsonValue::Null)},
            {u"clock_span_differs"_qs, run.clockSpanDiffers()},
            {u"ended"_qs, orNull(run.ended ? std::optional(timeWithOffset(*run.ended)) : std::nullopt)},
            {u"end"_qs, runEndName(run.end)},
            {u"folder"_qs, run.folder},
        });
    }
    const RunFigures figures = runFigures(read.runs);
    QJsonArray damaged;
    for (const qint64 line : read.damagedLines) {
        damaged.append(line);
    }
    const QJsonObject report {
        {u"history"_qs, read.historyPath},
        {u"problem"_qs, QJsonValue::Null},
        {u"runs"_qs, runs},
        {u"figures"_qs,
            QJsonObject {
                {u"runs"_qs, figures.runs},
                {u"unexpected_ends"_qs, figures.unexpectedEnds},
                {u"longest_minutes"_qs, figures.longestMinutes},
                {u"average_minutes"_qs, figures.averageMinutes},
                {u"total_minutes"_qs, figures.totalMinutes},
            }},
        {u"damaged_lines"_qs, damaged},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Indented);
}
} // namespace

std::optional<RunsFormat> runsFormatNamed(QStringView name)
{
    if (name == u"text") {
        return RunsFormat::Text;
    }
    if (name == u"csv") {
        return RunsFormat::Csv;
    }
    if (name == u"json") {
        return RunsFormat::Json;
    }
    return std::nullopt;
}

QByteArray runsReport(const RunsRead &read, RunsFormat format)
{
    switch (format) {
    // A table or a sheet of the runs that could be read would pass for the whole history, an
    // empty one for a history without runs; only JSON has room to say why there is none.
    case RunsFormat::Text:
        return read.opened ? textReport(read) : QByteArray();
    case RunsFormat::Csv:
        return read.opened ? csvReport(read) : QByteArray();
    case RunsFormat::Json:
        return jsonReport(read);
    }
    Q_UNREACHABLE();
}
