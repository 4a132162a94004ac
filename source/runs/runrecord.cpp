// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runrecord.h"

#include <QList>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace
{
constexpr qint64 secondsPerMinute = 60;

qint64 floorDivide(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = dividend / divisor;
    return quotient * divisor > dividend ? quotient - 1 : quotient;
}
constexpr char16_t firstControlPicture = u'\u2400';
constexpr char16_t deletePicture = u'\u2421';

struct EndName {
    RunEnd end;
    QStringView name;
};
constexpr std::array<EndName, 4> endNames {{
    {RunEnd::Running, u"running"},
    {RunEnd::Closed, u"closed"},
    {RunEnd::SessionEnded, u"session-ended"},
    {RunEnd::Unexpected, u"unexpected"},
}};

std::optional<RunEnd> runEndNamed(QStringView name)
{
    for (const EndName &known : endNames) {
        if (known.name == name) {
            return known.end;
        }
    }
    return std::nullopt;
}

// A record is one line whatever a folder is called; the pictures of control characters show
// where they stood.
QString withControlPictures(QStringView text)
{
    QString shown = text.toString();
    for (QChar &c : shown) {
        if (c.unicode() < 0x20) {
            c = QChar(char16_t(firstControlPicture + c.unicode()));
        } else if (c.unicode() == 0x7f) {
            c = QChar(deletePicture);
        }
    }
    return shown;
}

// The fields of one CSV line in the history's columns, as RFC 4180 writes them: views of @p line,
// or of @p unquoted for a field whose quotes were doubled. Nothing where a quote does not close, or
// stands where the RFC has none, or the fields are more or fewer. Views and not strings, as making
// strings took most of the time that reading a long history takes.
std::optional<std::array<QStringView, runRecordColumns>> csvFields(QStringView line, QString &unquoted)
{
    std::array<QStringView, runRecordColumns> fields;
    qsizetype count = 0;
    const auto take = [&fields, &count](QStringView field) {
        if (count == runRecordColumns) {
            return false;
        }
        fields[count++] = field;
        return true;
    };
    qsizetype at = 0;
    while (true) {
        if (at < line.size() && line[at] == u'"') {
            ++at;
            qsizetype quote = line.indexOf(u'"', at);
            if (quote < 0) {
                return std::nullopt;
            }
            QStringView field = line.sliced(at, quote - at);
            at = quote + 1;
            if (at < line.size() && line[at] == u'"') {
                // a doubled quote stands for one; room for the whole line at once, so that the views
                // into what is unquoted stay where they are
                unquoted.reserve(line.size());
                const qsizetype from = unquoted.size();
                unquoted += field;
                while (at < line.size() && line[at] == u'"') {
                    unquoted += u'"';
                    quote = line.indexOf(u'"', at + 1);
                    if (quote < 0) {
                        return std::nullopt;
                    }
                    unquoted += line.sliced(at + 1, quote - at - 1);
                    at = quote + 1;
                }
                field = QStringView(unquoted).sliced(from);
            }
            if (!take(field)) {
                return std::nullopt;
            }
            if (at == line.size()) {
                break;
            }
            if (line[at] != u',') {
                return std::nullopt;
            }
        } else {
            const qsizetype comma = line.indexOf(u',', at);
            const QStringView field = line.sliced(at, (comma < 0 ? line.size() : comma) - at);
            if (field.contains(u'"') || !take(field)) {
                return std::nullopt;
            }
            if (comma < 0) {
                break;
            }
            at = comma;
        }
        ++at;
    }
    if (count != runRecordColumns) {
        return std::nullopt;
    }
    return fields;
}

// The whole number that @p count digits of @p text from @p from make, or -1 where one is no digit.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') {
            return -1;
        }
        value = value * 10 + (c - u'0');
    }
    return value;
}

// ISO 8601 to the second with its offset, as timeWithOffset() writes it: "2026-12-16T09:26:30+01:00",
// or "Z" for UTC. Read by hand, as Qt's reader of every ISO form takes most of the time that a long
// history takes to read.
std::optional<QDateTime> readTime(QStringView text)
{
    constexpr qsizetype withZ = 20;
    constexpr qsizetype withOffset = 25;
    if (text.size() != withZ && text.size() != withOffset) {
        return std::nullopt;
    }
    const bool separated
        = text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':' && text[16] == u':';
    const QDate date(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    int offset = 0;
    if (text.size() == withZ) {
        if (text[19] != u'Z') {
            return std::nullopt;
        }
    } else {
        const int hours = digitsAt(text, 20, 2);
        const int minutes = digitsAt(text, 23, 2);
        // UTC offsets reach from -12:00 to +14:00
        if ((text[19] != u'+' && text[19] != u'-') || text[22] != u':' || hours < 0 || hours > 14 || minutes < 0
            || minutes > 59) {
            return std::nullopt;
        }
        offset = (text[19] == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
    if (!separated || !date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

enum Column { StartedColumn, LastMinuteColumn, RunningTimeColumn, EndedColumn, EndColumn, FolderColumn };
} // namespace

QString runEndName(RunEnd end)
{
    for (const EndName &known : endNames) {
        if (known.end == end) {
            return known.name.toString();
        }
    }
    Q_UNREACHABLE();
}

qint64 RunRecord::countedMinutes() const
{
    return lastMinute ? lastMinute->countedMinutes() : 0;
}

std::optional<qint64> RunRecord::clockMinutes() const
{
    if (!lastMinute) {
        return std::nullopt;
    }
    // the seconds 59 up to a moment, however far back one counts from, as the minutes of the epoch
    // end at them; a log line written a moment into the next minute still counts the same
    const auto fiftyNinesUpTo = [](qint64 second) { return floorDivide(second + 1, secondsPerMinute); };
    return fiftyNinesUpTo(lastMinute->at.toSecsSinceEpoch()) - fiftyNinesUpTo(started.toSecsSinceEpoch() - 1);
}

bool RunRecord::clockSpanDiffers() const
{
    const std::optional<qint64> minutes = clockMinutes();
    return minutes && *minutes != countedMinutes();
}

QDateTime RunRecord::lastSeen() const
{
    if (ended) {
        return *ended;
    }
    return lastMinute ? lastMinute->at : started;
}

QString timeWithOffset(const QDateTime &at)
{
    // by hand, as Qt's formatting takes most of the time that a long history takes to print
    QString text(u"0000-00-00T00:00:00+00:00"_qs);
    const auto put = [&text](qsizetype at, qsizetype count, int value) {
        for (qsizetype i = at + count - 1; i >= at; --i) {
            text[i] = QChar(char16_t(u'0' + value % 10));
            value /= 10;
        }
    };
    const QDate date = at.date();
    const QTime time = at.time();
    const int offset = at.offsetFromUtc();
    const int offsetMinutes = std::abs(offset) / 60;
    put(0, 4, date.year());
    put(5, 2, date.month());
    put(8, 2, date.day());
    put(11, 2, time.hour());
    put(14, 2, time.minute());
    put(17, 2, time.second());
    text[19] = offset < 0 ? u'-' : u'+';
    put(20, 2, offsetMinutes / 60);
    put(23, 2, offsetMinutes % 60);
    return text;
}

CsvLine::CsvLine()
{
    // a run's line is some 130 characters, a long folder's name more
    m_text.reserve(160);
}

CsvLine &CsvLine::add(QStringView text)
{
    if (!m_first) {
        m_text += u',';
    }
    m_first = false;
    const bool needsQuotes = std::any_of(text.begin(), text.end(),
                                 [](QChar c) { return c == u',' || c == u'"' || c == u'\r' || c == u'\n'; })
        || text.startsWith(u' ') || text.endsWith(u' ');
    if (!needsQuotes) {
        m_text += text;
        return *this;
    }
    m_text += u'"';
    for (const QChar c : text) {
        if (c == u'"') {
            m_text += u'"';
        }
        m_text += c;
    }
    m_text += u'"';
    return *this;
}

QList<RunRecord> newestFirst(QList<RunRecord> runs)
{
    // Sorted by the start's milliseconds: comparing the times themselves, each with its offset, took
    // 300 ms for 100,000 runs in the tests' build. Reversed first, so that of runs with the same
    // start the later in the history comes first.
    QList<std::pair<qint64, qsizetype>> order;
    order.reserve(runs.size());
    for (qsizetype i = runs.size() - 1; i >= 0; --i) {
        order.append({runs.at(i).started.toMSecsSinceEpoch(), i});
    }
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<RunRecord> sorted;
    sorted.reserve(runs.size());
    for (const auto &[started, i] : std::as_const(order)) {
        sorted.append(std::move(runs[i]));
    }
    return sorted;
}

QByteArray runRecordHeader()
{
    return "started,last_minute,running_time,ended,end,folder\n";
}

std::array<QString, runRecordColumns> runRecordFields(const RunRecord &run)
{
    return {timeWithOffset(run.started), run.lastMinute ? timeWithOffset(run.lastMinute->at) : QString(),
        run.lastMinute ? runningTimeText(run.lastMinute->counters) : QString(),
        run.ended ? timeWithOffset(*run.ended) : QString(), runEndName(run.end), run.folder};
}

QByteArray runRecordLine(const RunRecord &run)
{
    std::array<QString, runRecordColumns> fields = runRecordFields(run);
    fields.back() = withControlPictures(run.folder);
    CsvLine line;
    for (const QString &field : fields) {
        line.add(field);
    }
    return (line.text() % u'\n').toUtf8();
}

std::optional<RunRecord> readRunRecordLine(QByteArrayView line)
{
    // a line cut short may still look whole up to where it was cut, in its folder's name
    if (!line.endsWith('\n')) {
        return std::nullopt;
    }
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    const QString text = QString::fromUtf8(line);
    QString unquoted;
    const std::optional<std::array<QStringView, runRecordColumns>> fields = csvFields(text, unquoted);
    if (!fields) {
        return std::nullopt;
    }
    RunRecord run;
    const std::optional<QDateTime> started = readTime(fields->at(StartedColumn));
    const std::optional<RunEnd> end = runEndNamed(fields->at(EndColumn));
    if (!started || !end || fields->at(FolderColumn).isEmpty()) {
        return std::nullopt;
    }
    run.started = *started;
    run.end = *end;
    // as the history writes it: a control character there stands for itself no more than in a name shown
    run.folder = withControlPictures(fields->at(FolderColumn));

    // a minute has both its time and its counters, or neither
    if (!fields->at(LastMinuteColumn).isEmpty() || !fields->at(RunningTimeColumn).isEmpty()) {
        const std::optional<QDateTime> at = readTime(fields->at(LastMinuteColumn));
        const std::optional<Counters> counters = readRunningTimeText(fields->at(RunningTimeColumn));
        if (!at || !counters) {
            return std::nullopt;
        }
        run.lastMinute = LoggedMinute {*at, *counters};
    }
    // only a run that ended as it should knows when
    const bool knowsItsEnd = run.end == RunEnd::Closed || run.end == RunEnd::SessionEnded;
    if (fields->at(EndedColumn).isEmpty() == knowsItsEnd) {
        return std::nullopt;
    }
    if (knowsItsEnd) {
        run.ended = readTime(fields->at(EndedColumn));
        if (!run.ended) {
            return std::nullopt;
        }
    }
    return run;
}
