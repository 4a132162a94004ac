// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runfigures.h"
#include "runhistory.h"
#include "runrecord.h"
#include "runreport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

namespace
{
// A constant offset of one hour, with no daylight saving rules and no lookup of a named zone, so
// the "+01:00" in the expected texts doesn't depend on the machine's own time zone.
const QTimeZone berlinWinter(3600);

QDateTime at(int day, int hour, int minute, int second, const QTimeZone &zone = berlinWinter)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), zone);
}

// A negative day or hour count stands for an empty counter, which the record line writes as
// "Days:" with nothing after it. The seconds are always 59, the second at which a minute is
// counted. The aggregate is filled from seconds up to days, the reverse of the parameters.
Counters counters(qint64 days, qint64 hours, qint64 minutes)
{
    const auto orEmpty = [](qint64 value) { return value < 0 ? CounterValue() : CounterValue(value); };
    return Counters {CounterValue(59), CounterValue(minutes), orEmpty(hours), orEmpty(days)};
}

// A run that started at 09:26:30 on 16 December and counted the given hours and minutes, its last
// minute at the time it would have had on a clock that missed nothing, unless given.
RunRecord run(RunEnd end, qint64 hours, qint64 minutes, QDateTime lastAt = {})
{
    RunRecord record;
    record.started = at(16, 9, 26, 30);
    record.end = end;
    record.folder = u"/home/ann"_qs;
    // Without minutes there is no last minute at all, whatever the hours say. A run of a whole
    // hour is therefore asked for as 0 hours and 60 minutes, not as 1 and 0.
    if (minutes > 0) {
        const qint64 counted = hours * 60 + minutes;
        if (!lastAt.isValid()) {
            // The first minute is counted at 09:26:59, so the last one comes counted - 1 minutes
            // later. For 3 h 12 min that is 191 minutes on, at 12:37:59.
            lastAt = at(16, 9, 26, 59).addSecs((counted - 1) * 60);
        }
        // Zero hours are passed on as -1, so a run of three minutes reads "Hours: Mins:3" and not
        // "Hours:0 Mins:3".
        record.lastMinute = LoggedMinute {lastAt, counters(-1, hours > 0 ? hours : -1, minutes)};
    }
    // Only these two ends carry an end time, and the reader refuses a closed run without one and
    // an unexpected run with one. The last minute has to be set before this, as the end is taken
    // from lastSeen(): 12:37:59 gives 12:38:19.
    if (end == RunEnd::Closed || end == RunEnd::SessionEnded) {
        record.ended = record.lastSeen().addSecs(20);
    }
    return record;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the test of the same name, which then runs once per row. QFETCH and QTEST look columns up by
// name and type, so a column changed in the one slot must be changed in the other. The tests go
// from a single record line through the clock span, the figures and the notice to the whole
// reports.
class TestRunRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineRoundTrip_data();
    void lineRoundTrip();
    void lineWritten();
    void damagedLines_data();
    void damagedLines();
    void clockSpan_data();
    void clockSpan();
    void figures_data();
    void figures();
    void lostRunsNotice_data();
    void lostRunsNotice();
    void newestFirstByStart();
    void reports();
    void emptyReports();
    void unreadableReports();
};

void TestRunRecord::lineRoundTrip_data()
{
    QTest::addColumn<RunRecord>("record");

    QTest::newRow("closed after 3 h 12 min") << run(RunEnd::Closed, 3, 12);
    QTest::newRow("ended with the session") << run(RunEnd::SessionEnded, 0, 1);
    QTest::newRow("unexpected before its first minute") << run(RunEnd::Unexpected, 0, 0);
    // 25 hours with the days left empty: the hours may pass 23 without turning into a day. The
    // last minute falls on the next day, at 10:32:59 on 17 December.
    QTest::newRow("running") << run(RunEnd::Running, 25, 7);
    // The comma would split a bare field in two, the quotes would end a quoted one early, and
    // trimming would lose the trailing blank.
    RunRecord commas = run(RunEnd::Closed, 0, 5);
    commas.folder = u"/home/ann/a, \"b\" and c "_qs;
    QTest::newRow("a folder with commas, quotes and a trailing blank") << commas;
    RunRecord quotes = run(RunEnd::Closed, 0, 5);
    quotes.folder = u"\"\"/a\"\"\""_qs;
    QTest::newRow("a folder of quotes, begun and ended by them") << quotes;
    RunRecord windows = run(RunEnd::Unexpected, 1, 2);
    windows.folder = u"C:\\Users\\Änne\\Документы"_qs;
    QTest::newRow("a Windows folder in other scripts") << windows;
    // The offset is -09:30, so the half hour has to keep the sign of the hours. As moments, the
    // end at 09:29:01 UTC lies before the last minute, which is 18:58:59 UTC: the reader has to
    // take the times as written and not insist on their order.
    RunRecord elsewhere = run(RunEnd::Closed, 0, 3);
    elsewhere.started = at(16, 9, 26, 30, QTimeZone(-9 * 3600 - 30 * 60));
    elsewhere.lastMinute->at = at(16, 9, 28, 59, QTimeZone(-9 * 3600 - 30 * 60));
    elsewhere.ended = at(16, 9, 29, 1, QTimeZone::utc());
    QTest::newRow("times west of Greenwich and in UTC") << elsewhere;
}

void TestRunRecord::lineRoundTrip()
{
    QFETCH(RunRecord, record);

    const QByteArray line = runRecordLine(record);
    // A record is exactly one line, its newline included, whatever its folder holds.
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    const std::optional<RunRecord> read = readRunRecordLine(line);
    // QVERIFY leaves the test when it fails, so the optional is not dereferenced while empty.
    QVERIFY(read);
    QCOMPARE(*read, record);
    // and each time keeps its offset, not only its moment
    QCOMPARE(read->started.offsetFromUtc(), record.started.offsetFromUtc());
}

// The round trip would still pass if writer and reader changed together. The literal bytes here
// pin the format, so that history already on disk stays readable.
void TestRunRecord::lineWritten()
{
    QCOMPARE(runRecordLine(run(RunEnd::Closed, 3, 12)),
        QByteArray("2026-12-16T09:26:30+01:00,2026-12-16T12:37:59+01:00,\" Days: Hours:3 Mins:12 Secs:59\","
                   "2026-12-16T12:38:19+01:00,closed,/home/ann\n"));
    // With no minute counted and no end, three fields in a row are empty, hence the four commas
    // between the start and "unexpected".
    RunRecord controls = run(RunEnd::Unexpected, 0, 0);
    controls.folder = u"/home/ann/two\nlines\tand a tab"_qs;
    // one line whatever the folder is called: the pictures of the control characters stand in
    QCOMPARE(runRecordLine(controls),
        u"2026-12-16T09:26:30+01:00,,,,unexpected,/home/ann/two\u240Alines\u2409and a tab\n"_qs.toUtf8());
    QCOMPARE(runRecordHeader(), QByteArray("started,last_minute,running_time,ended,end,folder\n"));
}

void TestRunRecord::damagedLines_data()
{
    QTest::addColumn<QByteArray>("line");

    // The rows below each spoil one thing in this good line. Those that edit it work on a copy, as
    // insert() and replace() change the array in place.
    const QByteArray whole = runRecordLine(run(RunEnd::Closed, 3, 12));
    QTest::newRow("the header") << runRecordHeader();
    QTest::newRow("empty") << QByteArray();
    // The five bytes cut off are "/ann" and the newline. What is left still has six fields and a
    // believable folder, "/home", so the missing newline is the only sign of the damage.
    QTest::newRow("cut short in the folder") << whole.left(whole.size() - 5);
    // The first 70 bytes end in "Mi" of "Mins", inside the quoted running time.
    QTest::newRow("cut short in the running time") << whole.left(70);
    QTest::newRow("a field too many") << QByteArray(whole).insert(whole.indexOf(",closed"), ",x");
    QTest::newRow("an end no one writes") << QByteArray(whole).replace("closed", "paused");
    QTest::newRow("closed without its end") << QByteArray(whole).replace("2026-12-16T12:38:19+01:00", "");
    QTest::newRow("unexpected with an end")
        << runRecordLine(run(RunEnd::Closed, 3, 12)).replace("closed", "unexpected");
    QTest::newRow("a time without its offset") << QByteArray(whole).replace("09:26:30+01:00", "09:26:30");
    // "2026-12-16T09" matches the start alone, because the last minute and the end are in the
    // twelfth hour. Only the start becomes 30 February.
    QTest::newRow("no such day") << QByteArray(whole).replace("2026-12-16T09", "2026-02-30T09");
    QTest::newRow("a minute's time without its counters")
        << QByteArray(whole).replace("\" Days: Hours:3 Mins:12 Secs:59\"", "");
    QTest::newRow("garbled counters") << QByteArray(whole).replace("Mins:12", "Mins:x2");
    QTest::newRow("no folder") << QByteArray(whole).replace("/home/ann", "");
    // The length is given because the first byte is zero, at which a plain C string would end.
    QTest::newRow("binary bytes") << QByteArray("\x00\xff\xfe,\x01\x02\n", 8);
    QTest::newRow("an open quote") << QByteArray(whole).replace("/home/ann", "\"/home/ann");
    // A doubled quote is a quote within the field, not its end, so this field is still open when
    // the line runs out.
    QTest::newRow("an open quote after a doubled one") << QByteArray(whole).replace("/home/ann", "\"/home/\"\"ann");
    QTest::newRow("a quote inside a bare field") << QByteArray(whole).replace("/home/ann", "/home/\"ann");
    // After a closing quote only a comma or the end of the line may follow.
    QTest::newRow("more after a closing quote") << QByteArray(whole).replace("/home/ann", "\"/home\"/ann");
    QTest::newRow("a field too few") << QByteArray(whole).replace(",/home/ann", "");
}

void TestRunRecord::damagedLines()
{
    QFETCH(QByteArray, line);

    // One bad field costs the whole line: the reader gives back nothing rather than a record with
    // gaps.
    QVERIFY(!readRunRecordLine(line));
}

// The expected minutes are the times the clock stood at second 59 from the start to the last
// minute, both included: 09:26:30 to 09:30:59 passes five of them. The shown text stays empty
// while the clock agrees with the counters.
void TestRunRecord::clockSpan_data()
{
    QTest::addColumn<RunRecord>("record");
    QTest::addColumn<qint64>("clockMinutes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a minute counted 29 s after the start") << run(RunEnd::Closed, 0, 1) << qint64(1) << QString();
    RunRecord atOnce = run(RunEnd::Closed, 0, 1);
    atOnce.started = at(16, 9, 26, 59);
    QTest::newRow("a start during second 59 counts at once") << atOnce << qint64(1) << QString();
    QTest::newRow("3 h 12 min as the clock went") << run(RunEnd::Closed, 3, 12) << qint64(192) << QString();
    // Ninety seconds after the start, the clock has passed 09:26:59 and 09:27:59 only. The minute
    // just begun at 09:28:00 must not be taken for a third.
    RunRecord late = run(RunEnd::Closed, 0, 2);
    late.lastMinute->at = at(16, 9, 28, 0);
    QTest::newRow("a line written a moment into the next minute") << late << qint64(2) << QString();
    QTest::newRow("a minute left uncounted")
        << run(RunEnd::Closed, 0, 4, at(16, 9, 30, 59)) << qint64(5) << u"5 min"_qs;
    // The count alone would have put the last minute at 12:37:59. The clock is two hours further
    // on, so it spans 192 + 120 = 312 minutes.
    QTest::newRow("two hours of suspend")
        << run(RunEnd::Unexpected, 3, 12, at(16, 14, 37, 59)) << qint64(312) << u"5 h 12 min"_qs;
    // 1 hour and 60 minutes are 120 counted minutes, while the clock went only from 09:26:30 to
    // 10:25:59.
    QTest::newRow("the clock set back an hour")
        << run(RunEnd::Closed, 1, 60, at(16, 10, 25, 59)) << qint64(60) << u"1 h 0 min"_qs;
    // The span may be negative. The sign stands once, before the hours, and applies to the minutes
    // too: -61 is "-1 h 1 min".
    QTest::newRow("the clock set back before the start")
        << run(RunEnd::Closed, 0, 3, at(16, 8, 24, 59)) << qint64(-61) << u"-1 h 1 min"_qs;
}

void TestRunRecord::clockSpan()
{
    QFETCH(RunRecord, record);
    QFETCH(qint64, clockMinutes);

    // No row expects -999, so a record that gives no span fails the comparison instead of passing
    // by chance.
    QCOMPARE(record.clockMinutes().value_or(-999), clockMinutes);
    QTEST(clockSpanText(record), "shown");
    // The flag and the text have to agree, since the JSON report gives the flag where the text
    // report shows the span.
    QCOMPARE(record.clockSpanDiffers(), !clockSpanText(record).isEmpty());
}

void TestRunRecord::figures_data()
{
    QTest::addColumn<QList<RunRecord>>("runs");
    QTest::addColumn<qint64>("unexpectedEnds");
    QTest::addColumn<qint64>("longest");
    QTest::addColumn<qint64>("average");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");

    // 192 + 0 + 60 + 8 minutes over four runs, the one that counted nothing among them
    QTest::newRow("four runs, two of them unexpected")
        << QList<RunRecord> {run(RunEnd::Closed, 3, 12), run(RunEnd::Unexpected, 0, 0), run(RunEnd::Unexpected, 0, 60),
               run(RunEnd::Running, 0, 8)}
        << qint64(2) << qint64(192) << qint64(65) << qint64(260)
        << u"4 runs, 2 ended unexpectedly; counted: longest 3 h 12 min, average 1 h 5 min, total 4 h 20 min"_qs;
    QTest::newRow("one run")
        << QList<RunRecord> {run(RunEnd::SessionEnded, 1, 5)} << qint64(0) << qint64(65) << qint64(65) << qint64(65)
        << u"1 run, 0 ended unexpectedly; counted: longest 1 h 5 min, average 1 h 5 min, total 1 h 5 min"_qs;
    // 1.5 minutes, which rounding would make 2
    QTest::newRow("an average cut down to the minute")
        << QList<RunRecord> {run(RunEnd::Closed, 0, 1), run(RunEnd::Closed, 0, 2)} << qint64(0) << qint64(2)
        << qint64(1) << qint64(3)
        << u"2 runs, 0 ended unexpectedly; counted: longest 2 min, average 1 min, total 3 min"_qs;
    // the longest first, and a run that counted nothing still counts in the average
    QTest::newRow("the longest before shorter ones")
        << QList<RunRecord> {run(RunEnd::Unexpected, 2, 1), run(RunEnd::Unexpected, 0, 0), run(RunEnd::Closed, 0, 30)}
        << qint64(2) << qint64(121) << qint64(50) << qint64(151)
        << u"3 runs, 2 ended unexpectedly; counted: longest 2 h 1 min, average 50 min, total 2 h 31 min"_qs;
    // With no runs the average is 0, so the division by the number of runs must be left out.
    QTest::newRow("no runs") << QList<RunRecord>() << qint64(0) << qint64(0) << qint64(0) << qint64(0)
                             << u"0 runs, 0 ended unexpectedly; counted: longest 0 min, average 0 min, total 0 min"_qs;
}

void TestRunRecord::figures()
{
    QFETCH(QList<RunRecord>, runs);

    const RunFigures figures = runFigures(runs);
    QCOMPARE(figures.runs, qint64(runs.size()));
    QTEST(figures.unexpectedEnds, "unexpectedEnds");
    QTEST(figures.longestMinutes, "longest");
    QTEST(figures.averageMinutes, "average");
    QTEST(figures.totalMinutes, "total");
    QTEST(figures.text(), "text");
}

void TestRunRecord::lostRunsNotice_data()
{
    QTest::addColumn<QList<RunRecord>>("lost");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");

    QTest::newRow("one, after 3 h 12 min")
        << QList<RunRecord> {run(RunEnd::Unexpected, 3, 12)} << u"KelVora's last run ended unexpectedly"_qs
        << u"It had counted 3 h 12 min when last seen at 12:37:59 on 16 Dec, in /home/ann"_qs;
    QTest::newRow("one, before its first minute")
        << QList<RunRecord> {run(RunEnd::Unexpected, 0, 0)} << u"KelVora's last run ended unexpectedly"_qs
        << u"It had counted no minute yet when last seen at its start at 09:26:30 on 16 Dec, in /home/ann"_qs;
    // The newest run is the last in the list, the one that counted 2 min. The summary gives the
    // number of runs and the body describes that one alone.
    QTest::newRow("two: the newest is told")
        << QList<RunRecord> {run(RunEnd::Unexpected, 0, 0), run(RunEnd::Unexpected, 0, 2)}
        << u"KelVora's last 2 runs ended unexpectedly"_qs
        << u"The newest had counted 2 min when last seen at 09:27:59 on 16 Dec, in /home/ann. Earlier runs\u2026 in "
           "the window's menu shows them all."_qs;
}

void TestRunRecord::lostRunsNotice()
{
    QFETCH(QList<RunRecord>, lost);

    // The leading :: is needed: inside this class the bare name finds the test slot, which takes
    // no arguments, and hides the function under test.
    const LostRunsNotice notice = ::lostRunsNotice(lost);
    QTEST(notice.summary, "summary");
    QTEST(notice.body, "body");
    QVERIFY(notice.consoleLine.startsWith(u"kelvora: "));
}

void TestRunRecord::newestFirstByStart()
{
    // as the history holds them, by their end, the running one last
    const auto ran = [](int startHour, int endHour, RunEnd end) {
        // The folder names the start and end hours, so the order can be compared as plain strings.
        // A running record has no end, and its end hour serves only for that name.
        RunRecord record = run(end, 0, 0);
        record.started = at(16, startHour, 0, 0);
        record.ended = end == RunEnd::Running ? std::nullopt : std::optional(at(16, endHour, 0, 0));
        record.folder = u"/home/ann/"_qs + QString::number(startHour) + u'-' + QString::number(endHour);
        return record;
    };
    // The ends rise from 11 to 15 while the starts don't. The running one stands last but began
    // first, at 8, so merely reversing the history would wrongly put it on top.
    const QList<RunRecord> history {ran(10, 11, RunEnd::Closed), ran(9, 12, RunEnd::Closed),
        ran(13, 14, RunEnd::SessionEnded), ran(13, 15, RunEnd::Closed), ran(8, 0, RunEnd::Running)};
    // the two of the same start (a clock set back) with the later in the history first
    const QStringList expected {u"/home/ann/13-15"_qs, u"/home/ann/13-14"_qs, u"/home/ann/10-11"_qs,
        u"/home/ann/9-12"_qs, u"/home/ann/8-0"_qs};

    QStringList ordered;
    for (const RunRecord &record : newestFirst(history)) {
        ordered.append(record.folder);
    }
    QCOMPARE(ordered, expected);
    // --runs lists them in the same order
    RunsRead read;
    read.runs = history;
    QStringList listed;
    // mid(1) drops the header. Splitting at commas finds the folder because it is the last column
    // and none of these folders holds a comma. Trimming takes off the carriage return that the
    // report puts before each newline.
    for (const QByteArray &line : runsReport(read, RunsFormat::Csv).split('\n').mid(1)) {
        if (!line.isEmpty()) {
            listed.append(QString::fromUtf8(line.split(',').last()).trimmed());
        }
    }
    QCOMPARE(listed, expected);
}

void TestRunRecord::reports()
{
    RunsRead read;
    read.historyPath = u"/home/ann/.local/state/kelvora/runs.csv"_qs;
    // All three times are moved to the next day together. From 08:00:00 to 08:02:59 the clock
    // spans the same 3 minutes as were counted, which leaves "Clock span" blank in the text
    // report.
    RunRecord later = run(RunEnd::SessionEnded, 0, 3);
    later.started = at(17, 8, 0, 0);
    later.lastMinute->at = at(17, 8, 2, 59);
    later.ended = at(17, 8, 3, 10);
    later.folder = u"/home/ann/a, b"_qs;
    // The older run comes first here, as in the history, and the reports turn the order round.
    read.runs = {run(RunEnd::Unexpected, 3, 12, at(16, 14, 37, 59)), later};
    read.damagedLines = {4};

    // The unexpected run has no end, so its last minute stands in the second column. The average
    // is 195 / 2, cut down to 97 minutes.
    QCOMPARE(QString::fromUtf8(runsReport(read, RunsFormat::Text)),
        u"Started                     Ended or last seen          Counted     Clock span  How it ended            "
        u"Folder\n"
        "2026-12-17 08:00:00 +01:00  2026-12-17 08:03:10 +01:00  3 min                   Ended with the session  "
        "/home/ann/a, b\n"
        "2026-12-16 09:26:30 +01:00  2026-12-16 14:37:59 +01:00  3 h 12 min  5 h 12 min  Unexpected              "
        "/home/ann\n"
        "\n"
        "2 runs, 1 ended unexpectedly; counted: longest 3 h 12 min, average 1 h 37 min, total 3 h 15 min\n"_qs);
    // Unlike the history file, this report ends its lines with \r\n and adds the counted and clock
    // minutes as numbers. It gives the clock minutes even where they agree, as in "3,3", and
    // leaves the end of the unexpected run empty.
    QCOMPARE(runsReport(read, RunsFormat::Csv),
        QByteArray("started,last_minute,running_time,counted_minutes,clock_minutes,ended,end,folder\r\n"
                   "2026-12-17T08:00:00+01:00,2026-12-17T08:02:59+01:00,\" Days: Hours: Mins:3 Secs:59\",3,3,"
                   "2026-12-17T08:03:10+01:00,session-ended,\"/home/ann/a, b\"\r\n"
                   "2026-12-16T09:26:30+01:00,2026-12-16T14:37:59+01:00,\" Days: Hours:3 Mins:12 Secs:59\",192,312,,"
                   "unexpected,/home/ann\r\n"));

    const QJsonObject json = QJsonDocument::fromJson(runsReport(read, RunsFormat::Json)).object();
    QCOMPARE(json[u"history"].toString(), read.historyPath);
    QCOMPARE(json[u"damaged_lines"].toArray(), QJsonArray {4});
    QCOMPARE(json[u"figures"].toObject()[u"unexpected_ends"].toInt(), 1);
    const QJsonObject newest = json[u"runs"].toArray().at(0).toObject();
    QCOMPARE(newest[u"end"].toString(), u"session-ended"_qs);
    QCOMPARE(newest[u"ended"].toString(), u"2026-12-17T08:03:10+01:00"_qs);
    const QJsonObject lost = json[u"runs"].toArray().at(1).toObject();
    // A key that is absent reads as undefined, for which isNull() is false. The report therefore
    // has to write "ended" with an explicit null.
    QVERIFY(lost[u"ended"].isNull());
    QCOMPARE(lost[u"counted_minutes"].toInt(), 192);
    QCOMPARE(lost[u"clock_minutes"].toInt(), 312);
    QCOMPARE(lost[u"clock_span_differs"].toBool(), true);
}

void TestRunRecord::emptyReports()
{
    RunsRead read;
    read.historyPath = u"/home/ann/.local/state/kelvora/runs.csv"_qs;
    // An empty history gets a sentence with its path instead of a bare table head, while the CSV
    // keeps its header so that it still parses as a table.
    QCOMPARE(runsReport(read, RunsFormat::Text),
        QByteArray("No runs in the history yet (/home/ann/.local/state/kelvora/runs.csv).\n"));
    QCOMPARE(runsReport(read, RunsFormat::Csv),
        QByteArray("started,last_minute,running_time,counted_minutes,clock_minutes,ended,end,folder\r\n"));
    const QJsonObject json = QJsonDocument::fromJson(runsReport(read, RunsFormat::Json)).object();
    QCOMPARE(json[u"runs"].toArray().size(), 0);
    QVERIFY(json[u"problem"].isNull());
}

void TestRunRecord::unreadableReports()
{
    // the history unreadable, with one run still counting in running/: neither "no runs" nor a
    // table that passes for the whole history
    RunsRead read;
    read.historyPath = u"/home/ann/.local/state/kelvora/runs.csv"_qs;
    read.opened = Failure::onFile(read.historyPath, u"Permission denied"_qs);
    read.runs = {run(RunEnd::Running, 0, 5)};

    // Not even the CSV header is written, as that alone is what an empty history gives.
    QCOMPARE(runsReport(read, RunsFormat::Text), QByteArray());
    QCOMPARE(runsReport(read, RunsFormat::Csv), QByteArray());
    const QJsonObject json = QJsonDocument::fromJson(runsReport(read, RunsFormat::Json)).object();
    QCOMPARE(json[u"problem"].toString(), read.opened.failure().text);
    // Null means that the runs are not known, where an empty array would mean that there are none.
    // It holds although one running record was read.
    QVERIFY(json[u"runs"].isNull());
    QVERIFY(json[u"figures"].isNull());
}

// This main sets up a QCoreApplication, so the tests run without a display. The .moc file is
// included after it because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRunRecord)
#include "tst_runrecord.moc"
