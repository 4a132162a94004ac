// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runrecord.h"

#include <QList>
#include <QLocale>
#include <QRegularExpression>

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
QString withControlPictures(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        if (c.unicode() < 0x20) {
            c = QChar(char16_t(firstControlPicture + c.unicode()));
        } else if (c.unicode() == 0x7f) {
            c = QChar(deletePicture);
        }
    }
    return shown;
}

// The fields of one CSV line, or nothing where its quotes do not close.
std::optional<QStringList> csvFields(QStringView line)
{
    QStringList fields;
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c != u'"') {
                field.append(c);
            } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                field.append(c);
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (c == u'"') {
            inQuotes = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else {
            field.append(c);
        }
    }
    if (inQuotes) {
        return std::nullopt;
    }
    fields.append(field);
    return fields;
}

std::optional<QDateTime> readTime(const QString &text)
{
    const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    // a time without its offset would be read as this machine's local time, which it may not be
    if (!at.isValid() || at.timeSpec() == Qt::LocalTime) {
        return std::nullopt;
    }
    return at;
}

enum Column { StartedColumn, LastMinuteColumn, RunningTimeColumn, EndedColumn, EndColumn, FolderColumn, ColumnCount };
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
    const int offset = at.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    // the C locale keeps the digits ASCII whatever the user's settings
    return QLocale::c().toString(at, u"yyyy-MM-ddTHH:mm:ss") % (offset < 0 ? u'-' : u'+')
        % QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString csvField(const QString &text)
{
    static const QRegularExpression needsQuotes(uR"([,"\r\n]|^ | $)"_qs);
    if (!needsQuotes.match(text).hasMatch()) {
        return text;
    }
    QString doubled = text;
    return u'"' % doubled.replace(u"\""_qs, u"\"\""_qs) % u'"';
}

QByteArray runRecordHeader()
{
    return "started,last_minute,running_time,ended,end,folder\n";
}

QByteArray runRecordLine(const RunRecord &run)
{
    const QString line = timeWithOffset(run.started) % u','
        % (run.lastMinute ? timeWithOffset(run.lastMinute->at) : QString()) % u','
        % (run.lastMinute ? csvField(runningTimeText(run.lastMinute->counters)) : QString()) % u','
        % (run.ended ? timeWithOffset(*run.ended) : QString()) % u',' % runEndName(run.end) % u','
        % csvField(withControlPictures(run.folder)) % u'\n';
    return line.toUtf8();
}

std::optional<RunRecord> readRunRecordLine(QByteArrayView line)
{
    // a line cut short may still look whole up to where it was cut, in its folder's name
    if (!line.endsWith('\n')) {
        return std::nullopt;
    }
    line.chop(line.endsWith("\r\n") ? 2 : 1);
    const std::optional<QStringList> fields = csvFields(QString::fromUtf8(line));
    if (!fields || fields->size() != ColumnCount) {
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
    run.folder = fields->at(FolderColumn);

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
