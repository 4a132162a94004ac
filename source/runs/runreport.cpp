// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runreport.h"

#include "runfigures.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <vector>

namespace
{
using Widths = std::array<qsizetype, runColumnCount>;
using Row = std::array<QString, runColumnCount>;

// what is gathered before it is handed on, in bytes: a terminal or a pipe takes it in a few writes
constexpr qsizetype outputBlock = 64 * 1024;

// What a report says besides its runs, known once the history has been read through.
struct ReportParts {
    QString historyPath;
    Result opened = Result::success();
    QList<qint64> damagedLines;
    RunFigures figures;
    Widths widths {};
};

// The report's bytes, handed on a block at a time.
class Output
{
public:
    explicit Output(const std::function<void(QByteArrayView)> &write) : m_write(write) { }
    ~Output() { flush(); }
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    void add(QByteArrayView bytes)
    {
        m_gathered += bytes;
        if (m_gathered.size() >= outputBlock) {
            flush();
        }
    }
    void flush()
    {
        if (!m_gathered.isEmpty()) {
            m_write(m_gathered);
            m_gathered.clear();
        }
    }

private:
    const std::function<void(QByteArrayView)> &m_write;
    QByteArray m_gathered;
};

// For a person: ISO 8601 with a blank in place of the T, e.g. "2026-12-16 09:26:30 +01:00".
QString readableTime(const QDateTime &at)
{
    QString time = timeWithOffset(at);
    // The blank replaces the T one for one, so the offset's sign is still at index 19 when the
    // next line puts a blank before it. This rests on the fixed places that timeWithOffset()
    // fills: the date in 0 to 9, the time in 11 to 18.
    time[10] = u' ';
    return time.insert(19, u' ');
}

// Whether a terminal gives @p c two columns: East Asia's wide and full-width characters, which the
// table's Japanese and Chinese headings are made of.
bool isWide(char32_t c)
{
    return c >= 0x1100
        && ((c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
            || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
            || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
            || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD));
}

// How many columns of a terminal @p text takes, e.g. 4 for "開始" and 7 for "Started".
qsizetype columnsOf(QStringView text)
{
    qsizetype columns = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        }
        columns += isWide(c) ? 2 : 1;
    }
    return columns;
}

Row headings()
{
    Row row;
    for (int column = 0; column < runColumnCount; ++column) {
        row[column] = runColumnHeading(RunColumn(column));
    }
    return row;
}

Row textRow(const RunRecord &run)
{
    return {readableTime(run.started), readableTime(run.lastSeen()), durationText(run.countedMinutes()),
        clockSpanText(run), endInWords(run.end), run.folder};
}

// The columns of a table of runs: the headings' and the times', which take the same room in every
// row, and the widest of the runs' other texts.
class TableWidths
{
public:
    TableWidths()
    {
        const Row headingRow = headings();
        for (std::size_t column = 0; column < headingRow.size(); ++column) {
            m_widths[column] = columnsOf(headingRow[column]);
        }
        const qsizetype timeWidth = readableTime(QDateTime::fromSecsSinceEpoch(0, Qt::UTC)).size();
        for (const RunColumn column : {RunColumn::Started, RunColumn::EndedOrLastSeen}) {
            widenColumn(column, timeWidth);
        }
    }

    void widen(const RunRecord &run)
    {
        widenDuration(RunColumn::Counted, run.countedMinutes());
        if (run.clockSpanDiffers()) {
            widenDuration(RunColumn::ClockSpan, *run.clockMinutes());
        }
        if (isNew(RunColumn::HowItEnded, qint64(run.end))) {
            widenColumn(RunColumn::HowItEnded, columnsOf(endInWords(run.end)));
        }
    }

    const Widths &widths() const { return m_widths; }

private:
    // A duration's text is made once for each of its forms: made for each of a million runs, it
    // took a fifth of the table's time.
    void widenDuration(RunColumn column, qint64 minutes)
    {
        if (isNew(column, durationForm(minutes))) {
            widenColumn(column, columnsOf(durationText(minutes)));
        }
    }

    bool isNew(RunColumn column, qint64 value) { return m_seen.insert({column, value}).second; }

    void widenColumn(RunColumn column, qsizetype columns)
    {
        m_widths[std::size_t(column)] = std::max(m_widths[std::size_t(column)], columns);
    }

    Widths m_widths {};
    std::set<std::pair<RunColumn, qint64>> m_seen;
};

QByteArray textLine(const Row &row, const Widths &widths)
{
    QString line;
    for (std::size_t column = 0; column + 1 < row.size(); ++column) {
        line += row[column] + QString(widths[column] + 2 - columnsOf(row[column]), u' ');
    }
    return (line % row.back() % u'\n').toUtf8();
}

QByteArray csvLine(const RunRecord &run)
{
    const std::optional<qint64> clock = run.clockMinutes();
    const std::array<QString, runRecordColumns> fields = runRecordFields(run);
    CsvLine line;
    line.add(fields[0]).add(fields[1]).add(fields[2]);
    // the minutes after the running time, where a spreadsheet reads them as numbers
    line.add(QString::number(run.countedMinutes())).add(clock ? QString::number(*clock) : QString());
    line.add(fields[3]).add(fields[4]).add(fields[5]);
    return (line.text() % u"\r\n").toUtf8();
}

// @p text as a JSON string, as Qt's JSON document writes it: UTF-8, with the quote, the backslash
// and the control characters escaped, and a lone half of a surrogate pair as its number. Written
// byte by byte, as a million runs make some ten million strings.
void addJsonString(QByteArray &json, QStringView text)
{
    static constexpr char hexDigits[] = "0123456789abcdef";
    // the most that a UTF-16 unit takes: "\u00XX" or "\uXXXX"
    constexpr qsizetype mostBytes = 6;
    const qsizetype start = json.size();
    json.resize(start + 2 + mostBytes * text.size());
    char *out = json.data() + start;
    const auto escaped = [&out](char16_t c, int digits) {
        *out++ = '\\';
        *out++ = 'u';
        for (int shift = 12; shift >= 0; shift -= 4) {
            *out++ = shift >= 4 * digits ? '0' : hexDigits[(c >> shift) & 0xf];
        }
    };
    *out++ = '"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\') {
            *out++ = char(c);
        } else if (c < 0x80) {
            *out++ = '\\';
            switch (c) {
            case u'"':
            case u'\\':
                *out++ = char(c);
                break;
            case u'\b':
                *out++ = 'b';
                break;
            case u'\f':
                *out++ = 'f';
                break;
            case u'\n':
                *out++ = 'n';
                break;
            case u'\r':
                *out++ = 'r';
                break;
            case u'\t':
                *out++ = 't';
                break;
            default:
                --out;
                escaped(c, 2);
            }
        } else if (c < 0x800) {
            *out++ = char(0xc0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3f));
        } else if (!QChar::isSurrogate(c)) {
            *out++ = char(0xe0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3f));
            *out++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, text[++i].unicode());
            *out++ = char(0xf0 | (u >> 18));
            *out++ = char(0x80 | ((u >> 12) & 0x3f));
            *out++ = char(0x80 | ((u >> 6) & 0x3f));
            *out++ = char(0x80 | (u & 0x3f));
        } else {
            escaped(c, 4);
        }
    }
    *out++ = '"';
    json.truncate(out - json.constData());
}

void addJsonText(QByteArray &json, const std::optional<QString> &text)
{
    if (text) {
        addJsonString(json, *text);
    } else {
        json += "null";
    }
}

// A JSON object's members as Qt's indented JSON writes them, four blanks a level, in the order of
// their names, as Qt's objects keep them.
class JsonMembers
{
public:
    JsonMembers(QByteArray &json, int level) : m_json(json), m_indent(blanks.first(4 * level)) { }
    QByteArray &next(QStringView name)
    {
        if (!m_first) {
            m_json += ",\n";
        }
        m_first = false;
        m_json += m_indent;
        addJsonString(m_json, name);
        return m_json += ": ";
    }

private:
    // deep enough for a run's members, the deepest
    static constexpr QByteArrayView blanks = "            ";
    QByteArray &m_json;
    const QByteArrayView m_indent;
    bool m_first = true;
};

QByteArray jsonRun(const RunRecord &run)
{
    QByteArray json;
    // a run's object is some 450 bytes, and each string is given room for its most before it is
    // cut to what it takes
    json.reserve(1024);
    json += "        {\n";
    JsonMembers members(json, 3);
    const std::optional<qint64> clock = run.clockMinutes();
    members.next(u"clock_minutes") += clock ? QByteArray::number(*clock) : QByteArray("null");
    members.next(u"clock_span_differs") += run.clockSpanDiffers() ? "true" : "false";
    members.next(u"counted_minutes") += QByteArray::number(run.countedMinutes());
    addJsonString(members.next(u"end"), runEndName(run.end));
    addJsonText(members.next(u"ended"), run.ended ? std::optional(timeWithOffset(*run.ended)) : std::nullopt);
    addJsonString(members.next(u"folder"), run.folder);
    addJsonText(members.next(u"last_minute"),
        run.lastMinute ? std::optional(timeWithOffset(run.lastMinute->at)) : std::nullopt);
    addJsonText(members.next(u"running_time"),
        run.lastMinute ? std::optional(runningTimeText(run.lastMinute->counters)) : std::nullopt);
    addJsonString(members.next(u"started"), timeWithOffset(run.started));
    return json += "\n        }";
}

// The members before the runs, which come last, as their name does.
QByteArray jsonBeforeRuns(const ReportParts &parts)
{
    QByteArray json;
    JsonMembers members(json, 1);
    QByteArray &damaged = members.next(u"damaged_lines") += "[\n";
    for (qsizetype i = 0; i < parts.damagedLines.size(); ++i) {
        damaged += "        " + QByteArray::number(parts.damagedLines[i])
            + (i + 1 < parts.damagedLines.size() ? ",\n" : "\n");
    }
    damaged += "    ]";
    QByteArray &figures = members.next(u"figures");
    if (!parts.opened) {
        // runs and figures unknown, not none
        figures += "null";
    } else {
        figures += "{\n";
        JsonMembers figure(figures, 2);
        figure.next(u"average_minutes") += QByteArray::number(parts.figures.averageMinutes);
        figure.next(u"longest_minutes") += QByteArray::number(parts.figures.longestMinutes);
        figure.next(u"runs") += QByteArray::number(parts.figures.runs);
        figure.next(u"total_minutes") += QByteArray::number(parts.figures.totalMinutes);
        figure.next(u"unexpected_ends") += QByteArray::number(parts.figures.unexpectedEnds);
        figures += "\n    }";
    }
    addJsonString(members.next(u"history"), parts.historyPath);
    QByteArray &problem = members.next(u"problem");
    if (parts.opened) {
        problem += "null";
    } else {
        addJsonString(problem, parts.opened.failure().text);
    }
    members.next(u"runs") += parts.opened ? "[" : "null";
    return json;
}

// A report written in the order of its lines: what is known before the history is read through
// (writeHead), what is known after it (writeBeforeRuns), each run, and the end.
class Report
{
public:
    Report(RunsFormat format, Output &output) : m_format(format), m_output(output) { }

    // A table or a sheet of the runs that could be read would pass for the whole history, an
    // empty one for a history without runs; only JSON has room to say why there is none.
    void writeHead(const Result &opened)
    {
        if (m_format == RunsFormat::Csv && opened) {
            m_output.add("started,last_minute,running_time,counted_minutes,clock_minutes,ended,end,folder\r\n");
        } else if (m_format == RunsFormat::Json) {
            m_output.add("{\n");
        }
    }

    void writeBeforeRuns(const ReportParts &parts)
    {
        m_parts = &parts;
        if (m_format == RunsFormat::Text && parts.opened) {
            m_output.add(parts.figures.runs == 0 ? (noRunsText(parts.historyPath) % u'\n').toUtf8()
                                                 : textLine(headings(), parts.widths));
        } else if (m_format == RunsFormat::Json) {
            m_output.add(jsonBeforeRuns(parts));
        }
    }

    void writeRun(const RunRecord &run)
    {
        switch (m_format) {
        case RunsFormat::Text:
            m_output.add(textLine(textRow(run), m_parts->widths));
            break;
        case RunsFormat::Csv:
            m_output.add(csvLine(run));
            break;
        case RunsFormat::Json:
            m_output.add(m_written == 0 ? "\n" : ",\n");
            m_output.add(jsonRun(run));
            break;
        }
        ++m_written;
    }

    void writeEnd()
    {
        if (m_format == RunsFormat::Text && m_parts->opened && m_parts->figures.runs > 0) {
            m_output.add((u'\n' % m_parts->figures.text() % u'\n').toUtf8());
        } else if (m_format == RunsFormat::Json) {
            m_output.add(m_parts->opened ? "\n    ]\n}\n" : "\n}\n");
        }
        m_output.flush();
    }

private:
    const RunsFormat m_format;
    Output &m_output;
    const ReportParts *m_parts = nullptr;
    qint64 m_written = 0;
};

// A run's place in the order in which a person reads them: by its start, and of runs with the same
// start the one later in the history first.
struct RunPlace {
    qint64 started;
    qint64 at;

    bool operator<(const RunPlace &other) const
    {
        return started != other.started ? started > other.started : at > other.at;
    }
};
} // namespace

// The comparison is exact, case included: "JSON" gives nothing.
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
    QByteArray report;
    const std::function<void(QByteArrayView)> write = [&report](QByteArrayView bytes) { report += bytes; };
    Output output(write);
    Report writer(format, output);
    writer.writeHead(read.opened);
    TableWidths widths;
    for (const RunRecord &run : read.runs) {
        widths.widen(run);
    }
    const ReportParts parts {read.historyPath, read.opened, read.damagedLines, runFigures(read.runs), widths.widths()};
    writer.writeBeforeRuns(parts);
    if (read.opened) {
        for (const RunRecord &run : newestFirst(read.runs)) {
            writer.writeRun(run);
        }
    }
    writer.writeEnd();
    return report;
}

RunsRead writeRunsReport(RunsReader &reader, RunsFormat format, const std::function<void(QByteArrayView)> &write)
{
    Output output(write);
    Report writer(format, output);
    writer.writeHead(reader.opened());
    output.flush();

    ReportParts parts {reader.historyPath(), reader.opened(), {}, {}, {}};
    TableWidths widths;
    // the runs' places alone, 16 bytes a run, where the runs themselves would take hundreds
    std::vector<RunPlace> places;
    const auto count = [&parts, &widths, &places, format](const RunRecord &run, qint64 at) {
        parts.figures.count(run);
        if (format == RunsFormat::Text) {
            widths.widen(run);
        }
        places.push_back({run.started.toMSecsSinceEpoch(), at});
    };
    reader.forEachRun(count, [&parts](qint64 line) { parts.damagedLines.append(line); });
    // the unfinished runs come after runs.csv's, past any place in it
    const QList<RunRecord> &unfinished = reader.unfinished();
    const qint64 firstUnfinished = std::numeric_limits<qint64>::max() - unfinished.size();
    for (qsizetype i = 0; i < unfinished.size(); ++i) {
        count(unfinished[i], firstUnfinished + i);
    }
    parts.widths = widths.widths();
    writer.writeBeforeRuns(parts);
    if (reader.opened()) {
        std::sort(places.begin(), places.end());
        for (const RunPlace &place : places) {
            if (place.at >= firstUnfinished) {
                writer.writeRun(unfinished[place.at - firstUnfinished]);
            } else if (const std::optional<RunRecord> run = reader.runAt(place.at)) {
                writer.writeRun(*run);
            }
        }
    }
    writer.writeEnd();
    return {{}, parts.historyPath, parts.damagedLines, parts.opened, reader.liveLocks()};
}
