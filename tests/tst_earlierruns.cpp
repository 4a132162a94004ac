// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "earlierruns.h"
#include "earlierrunswindow.h"
#include "fakeclock.h"
#include "logline.h"
#include "runhistory.h"
#include "runlanes.h"
#include "runsaccessibility.h"
#include "runspicture.h"
#include "runtexts.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QtMath>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace
{
// Tests the history of runs from its single texts up to the window that shows it. Cell texts,
// figures, notes, lanes and the picture's summary are checked as plain functions on records built
// by run(). The window's tests write such records to runs.csv in a temporary folder, open the
// window through RunsFixture and look at its table, labels and picture only after historyShown has
// come, since the history is read while the event loop runs. Time stands still at now throughout,
// so runs, picture span and expected texts are all fixed dates around it. initTestCase sets the
// locale and the accessible interfaces on which the later tests rely.
constexpr qint64 minutesPerHour = 60;
constexpr qint64 hoursPerDay = 24;

// Local times, which the table shows as they were: whatever this machine's offset, the history
// keeps it with each time.
QDateTime at(int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second));
}

// The clock of the tests' window: the picture's four weeks run from 20 Nov to the end of 17 Dec.
const QDateTime now = at(12, 17, 10, 0);

// The counters as a run shows them after @p minutes counted minutes: the minute already advanced,
// the hour and the day once counted.
Counters countersAfter(qint64 minutes)
{
    // The hour advances only with the minute after its sixtieth, so 60 minutes give TickMin 60 and
    // no hour, while 61 give TickHour 1 and TickMin 1. For 192 minutes it is 191 / 60 = 3 hours,
    // which leaves 12 minutes.
    const qint64 hours = (minutes - 1) / minutesPerHour;
    Counters counters;
    counters.TickSec = CounterValue(59);
    counters.TickMin = CounterValue(minutes - hours * minutesPerHour);
    // Hour and day stay unset, not zero, until there is one to show. Once a day is counted the
    // hour is set even at 0: 3 * 1440 + 7 minutes are 72 hours, so TickDay 3, TickHour 0, TickMin
    // 7.
    if (hours > 0) {
        counters.TickHour = CounterValue(hours % hoursPerDay);
    }
    if (hours >= hoursPerDay) {
        counters.TickDay = CounterValue(hours / hoursPerDay);
    }
    return counters;
}

// A run that started at @p started and counted @p minutes, its clock passing @p missed minutes
// more (a suspend), that ended @p end; one that ended as it should did so 21 s after its last minute.
RunRecord run(
    const QDateTime &started, qint64 minutes, RunEnd end, const QString &folder = u"/home/ann"_qs, qint64 missed = 0)
{
    RunRecord record;
    record.started = started;
    record.end = end;
    record.folder = folder;
    // Without a counted minute the record has no last minute, and the run was last seen at its
    // start.
    if (minutes > 0) {
        // Minutes are counted at second 59, as TickSec has it, so the first one falls in the
        // minute of the start: a start at 09:26:30 gives 09:26:59. The last of 192 minutes comes
        // 191 minutes later, at 12:37:59.
        const QDateTime first = started.addSecs(59 - started.time().second());
        // Missed minutes move the time of the last minute but not the counters; this difference is
        // what the clock span shows.
        record.lastMinute = LoggedMinute {first.addSecs((minutes - 1 + missed) * 60), countersAfter(minutes)};
    }
    // Only these two ends get a time of their own, here 12:37:59 + 21 s = 12:38:20. A running or
    // unexpectedly ended run keeps ended unset, and its last minute stands in for it.
    if (end == RunEnd::Closed || end == RunEnd::SessionEnded) {
        record.ended = record.lastSeen().addSecs(21);
    }
    return record;
}

QString historyPath(const QTemporaryDir &folder)
{
    // The notes show the path with the system's own separators, so the expected text needs them
    // too.
    return QDir::toNativeSeparators(folder.filePath(u"runs.csv"_qs));
}

// Replaces the whole file, since WriteOnly truncates it; a test that wants an earlier run kept has
// to pass it again. A failed QVERIFY leaves this function only, marks the test as failed and lets
// the caller go on.
void writeHistory(const QTemporaryDir &folder, const QList<RunRecord> &runs, const QByteArray &more = {})
{
    QFile history(folder.filePath(u"runs.csv"_qs));
    QVERIFY(history.open(QIODevice::WriteOnly));
    QByteArray data = runRecordHeader();
    for (const RunRecord &written : runs) {
        data += runRecordLine(written);
    }
    history.write(data + more);
}

// Four runs, written as the history has them, by their end: one in October, a suspend in
// December, and two at once in two folders on 16 Dec.
const RunRecord october = run(at(10, 1, 8, 0, 12), 30, RunEnd::Closed);
// 120 counted and 180 missed minutes: the last minute is at 12:59:59 and the end at 13:00:20, 5
// hours by the clock against 2 counted.
const RunRecord suspended = run(at(12, 14, 8, 0, 30), 120, RunEnd::SessionEnded, u"/home/ann"_qs, 180);
// Its last minute is 10:59:59. It lies wholly within the run of the morning, 09:26:30 to 12:38:20,
// so that the two need separate lanes.
const RunRecord thesis = run(at(12, 16, 10, 0, 10), 60, RunEnd::Unexpected, u"/home/ann/thesis"_qs);
const RunRecord morning = run(at(12, 16, 9, 26, 30), 192, RunEnd::Closed);
// Ordered by end, which is not the order of starts: thesis ended before morning but started after
// it. The table therefore has to sort, and shows thesis, morning, suspended, october as rows 0 to
// 3. Many tests below use these row numbers.
const QList<RunRecord> fourRuns {october, suspended, thesis, morning};

// Asks the model and not the view, so that a row scrolled out of sight can be read as well.
QString cell(const QTableView *table, int row, int column, int role = Qt::DisplayRole)
{
    return table->model()->index(row, column).data(role).toString();
}

QStringList rowTexts(const QTableView *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        texts.append(cell(table, row, column));
    }
    return texts;
}

// Opens the window, or brings up the one already there, and returns it once the history has been
// shown. It returns null when there is no window or the signal does not come within a minute, so
// callers check the result before they use it.
EarlierRunsWindow *openAndWait(EarlierRuns &earlierRuns)
{
    earlierRuns.bringUp();
    EarlierRunsWindow *window = earlierRuns.window();
    if (!window) {
        return nullptr;
    }
    // A spy made after bringUp() still catches the signal: what was read arrives through the event
    // loop, which first runs in wait().
    QSignalSpy shown(window, &EarlierRunsWindow::historyShown);
    if (!shown.wait(60000)) {
        return nullptr;
    }
    return window;
}

// The window Earlier runs over a history of its own, in a temporary folder, on a clock standing at
// now; the history holds the runs given, if any, as the history writes them.
class RunsFixture
{
public:
    // The file is written after EarlierRuns is constructed, which works because the history is
    // read at opening. An empty list writes no file at all, which is a different case from a
    // history holding just its header.
    explicit RunsFixture(const QList<RunRecord> &runs = {}, const QIcon &icon = {})
        : m_earlierRuns(m_folder.path(), m_clock, icon)
    {
        if (!runs.isEmpty()) {
            writeHistory(m_folder, runs);
        }
    }

    const QTemporaryDir &folder() const { return m_folder; }
    EarlierRuns &earlierRuns() { return m_earlierRuns; }
    /// Brings the window up and waits until it shows the history; none when it does not.
    EarlierRunsWindow *open() { return openAndWait(m_earlierRuns); }

private:
    // The order of these members matters: EarlierRuns is constructed from the folder's path and
    // the clock, so both come first. Destruction runs the other way round, so EarlierRuns goes
    // while the folder and the clock still exist.
    QTemporaryDir m_folder;
    FakeClock m_clock {now};
    EarlierRuns m_earlierRuns;
};

QStringList figureTextsOf(const EarlierRunsWindow *window)
{
    QStringList texts;
    // These are the object names of the window's labels, in the order of the figures, so that
    // value(0) of the result is the number of runs. A label renamed in the window has to be
    // renamed here as well.
    for (const char *name : {"runs", "unexpectedEnds", "longest", "average", "total"}) {
        texts.append(window->findChild<QLabel *>(QString::fromLatin1(name))->text());
    }
    return texts;
}

QList<EarlierRunsWindow *> earlierRunsWindows()
{
    QList<EarlierRunsWindow *> windows;
    // Hidden top-level windows are in this list too, so a second window is found even if it was
    // closed or never shown.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<EarlierRunsWindow *>(widget)) {
            windows.append(window);
        }
    }
    return windows;
}
} // namespace

using Spans = QList<std::pair<QDateTime, QDateTime>>;

// Qt Test calls initTestCase before the other slots and then runs them in the order of their
// declaration. A slot with the suffix _data is no test of its own but fills the table for the slot
// it is named after.
class TestEarlierRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cellTexts_data();
    void cellTexts();
    void figures();
    void historyNote_data();
    void historyNote();
    void lanes_data();
    void lanes();
    void pictureSummary_data();
    void pictureSummary();
    void rowsNewestFirst();
    void windowOfItsOwn();
    void notes_data();
    void notes();
    void runningRunReachesNow();
    void keyboard_data();
    void keyboard();
    void openedTwiceIsOneWindow();
    void followsRunsElsewhere();
    void followsItsOwnRun();
    void showsRunKilledMeanwhile();
    void screenReaderCells_data();
    void screenReaderCells();
    void screenReaderFiguresAndPicture();
    void dateLabelsApart_data();
    void dateLabelsApart();
    void shortRunShows();
    void joinedRunsCounted();
    void pictureOnWholePixels_data();
    void pictureOnWholePixels();
    void hundredThousandRuns();
};

void TestEarlierRuns::initTestCase()
{
    // Has to come before a window is asked for its accessible interface, as the screen reader
    // tests do.
    installRunsAccessibleInterfaces();
    // Dates such as 16/12/2026 09:26 and the comma in large numbers come from this locale; without
    // it the expected texts would depend on the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestEarlierRuns::cellTexts_data()
{
    QTest::addColumn<RunRecord>("record");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");

    // The table's column is declared as int and a value must match that type exactly, so the
    // enumerators are cast here and cast back in the test.
    const auto column = [](RunColumn which) { return int(which); };
    QTest::newRow("started") << morning << column(RunColumn::Started) << "16/12/2026 09:26"
                             << "Started: 16/12/2026 09:26";
    QTest::newRow("a closed run ended") << morning << column(RunColumn::EndedOrLastSeen) << "16/12/2026 12:38"
                                        << "Ended: 16/12/2026 12:38";
    // The same column speaks a different heading for a run without an end: Last seen in place of
    // Ended.
    QTest::newRow("an unexpected end was last seen at its last minute")
        << thesis << column(RunColumn::EndedOrLastSeen) << "16/12/2026 10:59"
        << "Last seen: 16/12/2026 10:59";
    QTest::newRow("a running run before its first minute was last seen at its start")
        << run(at(12, 17, 9, 58, 5), 0, RunEnd::Running) << column(RunColumn::EndedOrLastSeen) << "17/12/2026 09:58"
        << "Last seen: 17/12/2026 09:58";
    QTest::newRow("counted") << morning << column(RunColumn::Counted) << "3 h 12 min"
                             << "Counted: 3 h 12 min";
    // 4327 minutes are 3 days and 7 minutes; the hours in between are shown even at 0.
    QTest::newRow("counted, days") << run(at(12, 1, 8, 0), 3 * 1440 + 7, RunEnd::Closed) << column(RunColumn::Counted)
                                   << "3 d 0 h 7 min"
                                   << "Counted: 3 d 0 h 7 min";
    // From 09:26:30 to 12:38:20 is 10 s short of the counted 3 h 12 min, and such a difference
    // still counts as agreeing. The cell stays empty, but a screen reader is told why.
    QTest::newRow("no clock span where it agrees") << morning << column(RunColumn::ClockSpan) << ""
                                                   << "Clock span: as counted";
    // 120 counted and 180 missed minutes make 300, or 5 h 0 min.
    QTest::newRow("clock span across a suspend") << suspended << column(RunColumn::ClockSpan) << "5 h 0 min"
                                                 << "Clock span: 5 h 0 min";
    QTest::newRow("closed") << morning << column(RunColumn::HowItEnded) << "Closed"
                            << "How it ended: Closed";
    QTest::newRow("ended with the session") << suspended << column(RunColumn::HowItEnded) << "Ended with the session"
                                            << "How it ended: Ended with the session";
    QTest::newRow("unexpected") << thesis << column(RunColumn::HowItEnded) << "Unexpected"
                                << "How it ended: Unexpected";
    QTest::newRow("running") << run(at(12, 17, 9, 0), 0, RunEnd::Running) << column(RunColumn::HowItEnded) << "Running"
                             << "How it ended: Running";
    QTest::newRow("folder") << thesis << column(RunColumn::Folder) << "/home/ann/thesis"
                            << "Folder: /home/ann/thesis";
}

void TestEarlierRuns::cellTexts()
{
    QFETCH(RunRecord, record);
    QFETCH(int, column);

    // What is shown and what is spoken come from separate functions, so each row checks both for
    // the same record and column.
    QTEST(runCellText(record, RunColumn(column), QLocale()), "shown");
    QTEST(runCellSpoken(record, RunColumn(column), QLocale()), "spoken");
}

void TestEarlierRuns::figures()
{
    // Each pair is the text shown and the text spoken. The four runs counted 30, 120, 60 and 192
    // minutes, together 402 or 6 h 42 min. A quarter of that is 100.5, cut down to 1 h 40 min.
    const QList<FigureText> expected {
        {u"Runs: 4"_qs, u"Runs: 4"_qs},
        {u"Ended unexpectedly: 1"_qs, u"Ended unexpectedly: 1"_qs},
        {u"Longest: 3 h 12 min"_qs, u"Longest counted time: 3 h 12 min"_qs},
        {u"Average: 1 h 40 min"_qs, u"Average counted time: 1 h 40 min"_qs},
        {u"Total: 6 h 42 min"_qs, u"Total counted time: 6 h 42 min"_qs},
    };
    QCOMPARE(figureTexts(runFigures(fourRuns)), expected);
}

void TestEarlierRuns::historyNote_data()
{
    QTest::addColumn<QList<RunRecord>>("runs");
    QTest::addColumn<QList<qint64>>("damagedLines");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("note");

    QTest::newRow("runs speak for themselves") << fourRuns << QList<qint64>() << QString() << QString();
    QTest::newRow("empty") << QList<RunRecord>() << QList<qint64>() << QString()
                           << "No runs in the history yet (/state/runs.csv).";
    QTest::newRow("one damaged line") << fourRuns << QList<qint64> {3} << QString()
                                      << "Line 3 of /state/runs.csv holds no run; it is kept as it is.";
    // Damaged lines are reported even when there is no run, in place of the note that the history
    // is empty. With several of them only the number and the first are named, so the note stays
    // short.
    QTest::newRow("two damaged lines, nothing else")
        << QList<RunRecord>() << QList<qint64> {2, 5} << QString()
        << "2 lines of /state/runs.csv, the first line 2, hold no run; they are kept as they are.";
    // The problem already names the path, so the note does not add it again.
    QTest::newRow("unreadable") << QList<RunRecord>() << QList<qint64>() << "/state/runs.csv: Permission denied"
                                << "Cannot read the history of runs: /state/runs.csv: Permission denied";
}

void TestEarlierRuns::historyNote()
{
    RunsRead read;
    QFETCH(QList<RunRecord>, runs);
    read.runs = runs;
    QFETCH(QList<qint64>, damagedLines);
    read.damagedLines = damagedLines;
    QFETCH(QString, problem);
    // a row without a problem is one of a history that could be read
    if (!problem.isEmpty()) {
        read.opened = Failure::said(problem);
    }
    read.historyPath = u"/state/runs.csv"_qs;

    // The leading :: is needed: within the class the plain name is this test slot, which hides the
    // function under test.
    QTEST(::historyNote(read), "note");
}

void TestEarlierRuns::lanes_data()
{
    QTest::addColumn<QList<RunRecord>>("runs");
    QTest::addColumn<Spans>("spans");
    QTest::addColumn<QList<int>>("lanes");
    QTest::addColumn<int>("laneCount");

    QTest::newRow("none") << QList<RunRecord>() << Spans() << QList<int>() << 0;
    // With one running from 09:00 to 10:00:20 and the other from 11:00, the first lane is free
    // again when the second run starts. The unexpected end has no 21 s added, so its bar stops at
    // the last minute, 11:29:59.
    QTest::newRow("one after another share a lane")
        << QList<RunRecord> {run(at(12, 2, 9, 0), 60, RunEnd::Closed), run(at(12, 2, 11, 0), 30, RunEnd::Unexpected)}
        << Spans {{at(12, 2, 9, 0), at(12, 2, 10, 0, 20)}, {at(12, 2, 11, 0), at(12, 2, 11, 29, 59)}}
        << QList<int> {0, 0} << 1;
    // the history holds them by their end
    QTest::newRow("two folders at once take two lanes, the next run the first free")
        << QList<RunRecord> {run(at(12, 2, 10, 0), 60, RunEnd::Closed, u"/b"_qs),
               run(at(12, 2, 9, 0), 180, RunEnd::Closed, u"/a"_qs), run(at(12, 2, 12, 30), 60, RunEnd::Closed)}
        << Spans {{at(12, 2, 9, 0), at(12, 2, 12, 0, 20)}, {at(12, 2, 10, 0), at(12, 2, 11, 0, 20)},
               {at(12, 2, 12, 30), at(12, 2, 13, 30, 20)}}
        << QList<int> {0, 1, 0} << 2;
    // At 10:00 the runs of 09:00 and 09:30 are both still going, until 12:00:20 and 10:30:20, so a
    // third lane has to be opened.
    QTest::newRow("three at once") << QList<RunRecord> {run(at(12, 2, 9, 0), 180, RunEnd::Closed),
        run(at(12, 2, 9, 30), 60, RunEnd::Closed), run(at(12, 2, 10, 0), 60, RunEnd::Unexpected)}
                                   << Spans {{at(12, 2, 9, 0), at(12, 2, 12, 0, 20)},
                                          {at(12, 2, 9, 30), at(12, 2, 10, 30, 20)},
                                          {at(12, 2, 10, 0), at(12, 2, 10, 59, 59)}}
                                   << QList<int> {0, 1, 2} << 3;
    // The running run has no minute counted, yet its bar goes on to 10:00, the time of now. Were
    // it to stop where it was last seen, at 08:00, the run of 09:00 would share its lane.
    QTest::newRow("a running run reaches now, and what starts meanwhile goes beside it")
        << QList<RunRecord> {run(at(12, 17, 8, 0), 0, RunEnd::Running), run(at(12, 17, 9, 0), 30, RunEnd::Closed)}
        << Spans {{at(12, 17, 8, 0), now}, {at(12, 17, 9, 0), at(12, 17, 9, 30, 20)}} << QList<int> {0, 1} << 2;
    // The four weeks begin on 20 Nov at 00:00. The first run ended on the 19th at 21:00:20 and is
    // left out; the second ended at 02:00:20 on the 20th and is kept with its true start, not cut
    // at the edge.
    QTest::newRow("runs before the four weeks are left out, one across their start is kept")
        << QList<RunRecord> {run(at(11, 19, 20, 0), 60, RunEnd::Closed), run(at(11, 19, 22, 0), 240, RunEnd::Closed)}
        << Spans {{at(11, 19, 22, 0), at(11, 20, 2, 0, 20)}} << QList<int> {0} << 1;
    // The last minute is put an hour before the start, and the bar then shrinks to nothing at its
    // start instead of running backwards. The lambda, called on the spot, is there because run()
    // cannot build such a record.
    QTest::newRow("a clock set back ends no run before its start") << QList<RunRecord> {[] {
        RunRecord setBack = run(at(12, 3, 9, 0), 5, RunEnd::Unexpected);
        setBack.lastMinute->at = at(12, 3, 8, 0);
        return setBack;
    }()} << Spans {{at(12, 3, 9, 0), at(12, 3, 9, 0)}} << QList<int> {0}
                                                                   << 1;
}

void TestEarlierRuns::lanes()
{
    QFETCH(QList<RunRecord>, runs);
    // The alias keeps the comma of std::pair out of the macro, which would take it for one between
    // its arguments.
    QFETCH(Spans, spans);
    QFETCH(QList<int>, lanes);

    const RunLanes laid = runLanes(runs, pictureSpan(now));
    Spans laidSpans;
    QList<int> laidLanes;
    // The laid runs come by their start, whatever order they were given in, and the expected spans
    // and lanes are listed in that same order.
    for (const PicturedRun &pictured : laid.runs) {
        laidSpans.append({pictured.from, pictured.to});
        laidLanes.append(pictured.lane);
    }
    QCOMPARE(laidSpans, spans);
    QCOMPARE(laidLanes, lanes);
    QTEST(laid.lanes, "laneCount");
}

void TestEarlierRuns::pictureSummary_data()
{
    QTest::addColumn<QList<RunRecord>>("runs");
    QTest::addColumn<QString>("summary");

    // The only run given is the one in October, before the four weeks, so the picture is empty
    // although the history is not.
    QTest::newRow("no runs") << QList<RunRecord> {october} << "4 weeks to 17 Dec: no runs";
    QTest::newRow("none unexpected") << QList<RunRecord> {morning}
                                     << "4 weeks to 17 Dec: 1 run, none ended unexpectedly";
    // Three of the four runs, as October is left out. The time named is the last minute of the
    // unexpected run, 10:59:59, shown without its seconds.
    QTest::newRow("one unexpected") << fourRuns
                                    << "4 weeks to 17 Dec: 3 runs, 1 ended unexpectedly, on 16 Dec at 10:59";
    // The latest unexpected end is neither first nor last in the list, so a summary that went by
    // place in the list would name the wrong one. The running run is among the 4 and is counted
    // apart from the ended ones.
    QTest::newRow("the last of several unexpected, and one running")
        << QList<RunRecord> {run(at(12, 11, 8, 45, 33), 400, RunEnd::Unexpected), thesis,
               run(at(12, 2, 8, 40, 10), 555, RunEnd::Unexpected), run(at(12, 17, 9, 0), 0, RunEnd::Running)}
        << "4 weeks to 17 Dec: 4 runs, 1 still running, 3 ended unexpectedly, the last on 16 Dec at 10:59";
}

void TestEarlierRuns::pictureSummary()
{
    QFETCH(QList<RunRecord>, runs);

    const PictureSpan span = pictureSpan(now);
    QTEST(::pictureSummary(runLanes(runs, span), span, QLocale()), "summary");
}

void TestEarlierRuns::rowsNewestFirst()
{
    RunsFixture history(fourRuns);
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);

    auto *table = window->findChild<QTableView *>(u"runs"_qs);
    QCOMPARE(table->model()->rowCount(), 4);
    QStringList headings;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        headings.append(table->model()->headerData(column, Qt::Horizontal).toString());
    }
    QCOMPARE(headings,
        QStringList({u"Started"_qs, u"Ended or last seen"_qs, u"Counted"_qs, u"Clock span"_qs, u"How it ended"_qs,
            u"Folder"_qs}));
    // Rows carry no heading; a row number would mean nothing to the reader of the table.
    QVERIFY(table->model()->headerData(0, Qt::Vertical).isNull());
    QCOMPARE(rowTexts(table, 0),
        QStringList({u"16/12/2026 10:00"_qs, u"16/12/2026 10:59"_qs, u"1 h 0 min"_qs, QString(), u"Unexpected"_qs,
            u"/home/ann/thesis"_qs}));
    QCOMPARE(rowTexts(table, 1),
        QStringList({u"16/12/2026 09:26"_qs, u"16/12/2026 12:38"_qs, u"3 h 12 min"_qs, QString(), u"Closed"_qs,
            u"/home/ann"_qs}));
    QCOMPARE(rowTexts(table, 2),
        QStringList({u"14/12/2026 08:00"_qs, u"14/12/2026 13:00"_qs, u"2 h 0 min"_qs, u"5 h 0 min"_qs,
            u"Ended with the session"_qs, u"/home/ann"_qs}));
    QCOMPARE(rowTexts(table, 3),
        QStringList(
            {u"01/10/2026 08:00"_qs, u"01/10/2026 08:30"_qs, u"30 min"_qs, QString(), u"Closed"_qs, u"/home/ann"_qs}));

    QCOMPARE(figureTextsOf(window),
        QStringList({u"Runs: 4"_qs, u"Ended unexpectedly: 1"_qs, u"Longest: 3 h 12 min"_qs, u"Average: 1 h 40 min"_qs,
            u"Total: 6 h 42 min"_qs}));
    // With every line readable and runs to show there is nothing to note, and the label is hidden,
    // not just empty.
    QVERIFY(window->findChild<QLabel *>(u"note"_qs)->isHidden());
    // the two runs of 16 Dec overlap
    const RunLanes &lanes = window->findChild<RunsPicture *>(u"picture"_qs)->lanes();
    // All rows are in the table, but the picture leaves out the run of October.
    QCOMPARE(lanes.runs.size(), 3);
    QCOMPARE(lanes.lanes, 2);
}

void TestEarlierRuns::windowOfItsOwn()
{
    QPixmap square(16, 16);
    square.fill(Qt::blue);
    // A history without runs and an icon of the test's own, so that an icon found on the window
    // can be told from none.
    RunsFixture history({}, QIcon(square));
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);
    // The native window behind windowHandle() exists only once the window has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(window->windowTitle(), u"Earlier runs \u2013 KelVora"_qs);
    QVERIFY(window->isWindow());
    // Neither a parent widget nor a transient parent: with either one, window managers commonly
    // keep a window above the other and minimise the two together.
    QVERIFY(!window->parentWidget());
    QVERIFY(!window->windowHandle()->transientParent());
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!window->windowIcon().isNull());
    // the counting window alone ends the program when it closes
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));

    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window);
    // A screen reader has to meet a window with its title as name, as for other top-level windows.
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), window->windowTitle());
}

void TestEarlierRuns::notes_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<bool>("historyIsFolder");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("rows");

    QTest::newRow("no history yet") << QByteArray() << false << "No runs in the history yet (%1)." << 0;
    // A header alone is an empty history, not a damaged one, and gets the same note as a missing
    // file.
    QTest::newRow("a history of its header alone")
        << runRecordHeader() << false << "No runs in the history yet (%1)." << 0;
    // Header, october, garbled, morning: the bad line is the third, and the run after it is still
    // read, which makes two rows. The comma after \xff also ends the escape, which would otherwise
    // take in further hexadecimal digits.
    QTest::newRow("a garbled line between two runs") << QByteArray(
        runRecordHeader() + runRecordLine(october) + "2026-12-0\x01\xff,garbled\n" + runRecordLine(morning))
                                                     << false << "Line 3 of %1 holds no run; it is kept as it is." << 2;
    // The 20 bytes cut off include the line's end, so the file stops in the middle of its third
    // line. That rest is reported as damaged and not read as a run with a shorter folder.
    QTest::newRow("a last line cut short")
        << QByteArray(runRecordHeader() + runRecordLine(october) + runRecordLine(morning).chopped(20)) << false
        << "Line 3 of %1 holds no run; it is kept as it is." << 1;
    // Here the path exists but cannot be opened as a file; the reason given is the system's.
    QTest::newRow("a folder in its place")
        << QByteArray() << true << "Cannot read the history of runs: %1: Is a directory" << 0;
}

void TestEarlierRuns::notes()
{
    QFETCH(QByteArray, history);
    QFETCH(bool, historyIsFolder);
    QFETCH(QString, note);

    RunsFixture runs;
    // Everything is put in place before the window opens, as that is when the history is read. An
    // empty byte array writes nothing, which leaves the folder without a history.
    if (historyIsFolder) {
        QVERIFY(QDir(runs.folder().path()).mkdir(u"runs.csv"_qs));
    } else if (!history.isEmpty()) {
        QFile file(runs.folder().filePath(u"runs.csv"_qs));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(history);
    }
    EarlierRunsWindow *window = runs.open();
    QVERIFY(window);

    auto *shown = window->findChild<QLabel *>(u"note"_qs);
    QVERIFY(!shown->isHidden());
    QCOMPARE(shown->text(), note.arg(historyPath(runs.folder())));
    // A damaged line or a system's message must not break the note into several lines.
    QVERIFY(!shown->text().contains(u'\n'));
    QTEST(window->findChild<QTableView *>(u"runs"_qs)->model()->rowCount(), "rows");
}

void TestEarlierRuns::runningRunReachesNow()
{
    RunsFixture history({morning});
    // The run is given the same folder as the window's history, which is how the window finds it,
    // and it lives until the end of the test, so it is still running when the window is looked at.
    CurrentRun current(history.folder().path(), QByteArray("/home/ann/counting"));
    QVERIFY(current.start(at(12, 17, 9, 40, 5)));
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);

    auto *table = window->findChild<QTableView *>(u"runs"_qs);
    // It started on 17 Dec, after the run of the morning, so it is in the top row.
    QCOMPARE(cell(table, 0, int(RunColumn::HowItEnded)), u"Running"_qs);
    QCOMPARE(cell(table, 0, int(RunColumn::Folder)), QDir::toNativeSeparators(u"/home/ann/counting"_qs));
    const RunLanes &lanes = window->findChild<RunsPicture *>(u"picture"_qs)->lanes();
    // The picture orders runs by start, the other way round from the table: the newest is the last
    // here and row 0 there.
    QCOMPARE(lanes.runs.constLast().to, now);
    QCOMPARE(lanes.runs.constLast().end, RunEnd::Running);
}

void TestEarlierRuns::keyboard_data()
{
    QTest::addColumn<QList<int>>("keys");
    // A point holds the column as x and the row as y, so QPoint(1, 2) is the second cell of the
    // third run.
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<bool>("open");

    QTest::newRow("nothing pressed: the first cell") << QList<int>() << QPoint(0, 0) << true;
    QTest::newRow("right, right: along the newest run")
        << QList<int> {Qt::Key_Right, Qt::Key_Right} << QPoint(2, 0) << true;
    QTest::newRow("down, down, right: the third run's end")
        << QList<int> {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << QPoint(1, 2) << true;
    QTest::newRow("end: the last cell of the row") << QList<int> {Qt::Key_End} << QPoint(5, 0) << true;
    // For the rows that close the window the point is only a filler; the test looks at the current
    // cell just while the window is open.
    QTest::newRow("escape closes") << QList<int> {Qt::Key_Escape} << QPoint(0, 0) << false;
    QTest::newRow("tab to Close, space") << QList<int> {Qt::Key_Tab, Qt::Key_Space} << QPoint(0, 0) << false;
}

void TestEarlierRuns::keyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, current);

    RunsFixture history(fourRuns);
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);
    // Key presses and focusWidget() depend on the window being the active one, so the test must
    // not go on before it is.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *table = window->findChild<QTableView *>(u"runs"_qs);
    QCOMPARE(QApplication::focusWidget(), table);

    // The widget with the focus is asked for anew at each key. After Tab that is the button Close,
    // and Space then presses it; sent to the table, Space would not close anything.
    for (const int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    QTEST(window->isVisible(), "open");
    // Closing empties the table, so there is no current cell left to compare.
    if (window->isVisible()) {
        QCOMPARE(QPoint(table->currentIndex().column(), table->currentIndex().row()), current);
        // Moving the current cell selects its whole row and leaves no earlier row selected.
        QCOMPARE(table->selectionModel()->selectedRows(), QModelIndexList {table->model()->index(current.y(), 0)});
    }
}

void TestEarlierRuns::openedTwiceIsOneWindow()
{
    RunsFixture history({morning});
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);
    QCOMPARE(window->findChild<QTableView *>(u"runs"_qs)->model()->rowCount(), 1);

    // read afresh at each opening
    writeHistory(history.folder(), {october, morning});
    // The same pointer comes back: a second opening reuses the window and reads the file again,
    // hence two rows below.
    QCOMPARE(history.open(), window);
    QCOMPARE(earlierRunsWindows(), QList<EarlierRunsWindow *> {window});
    QCOMPARE(window->findChild<QTableView *>(u"runs"_qs)->model()->rowCount(), 2);

    window->showMinimized();
    // The window system may minimise with a delay, so the state is waited for and not read at
    // once.
    QTRY_VERIFY(window->isMinimized());
    QCOMPARE(history.open(), window);
    QVERIFY(!window->isMinimized());

    window->close();
    QVERIFY(!window->isVisible());
    // Closing lets go of the runs but keeps the window, hidden. The pointer therefore stays valid,
    // and the next opening fills the same table again.
    QCOMPARE(window->findChild<QTableView *>(u"runs"_qs)->model()->rowCount(), 0);
    QCOMPARE(history.open(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->findChild<QTableView *>(u"runs"_qs)->model()->rowCount(), 2);
    QCOMPARE(earlierRunsWindows(), QList<EarlierRunsWindow *> {window});
}

void TestEarlierRuns::followsRunsElsewhere()
{
    RunsFixture history(fourRuns);
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);
    auto *table = window->findChild<QTableView *>(u"runs"_qs);
    const int howItEnded = int(RunColumn::HowItEnded);
    // the user reads the suspended run's end
    table->setCurrentIndex(table->model()->index(2, howItEnded));
    // Kept to recognise the run by its start after rows have moved; the row number alone would not
    // tell which run it is.
    const QString started = cell(table, 2, int(RunColumn::Started));
    QCOMPARE(cell(table, 2, howItEnded), u"Ended with the session"_qs);

    // another process starts counting, in another folder, and later closes
    CurrentRun elsewhere(history.folder().path(), QByteArray("/home/ann/elsewhere"));
    QVERIFY(elsewhere.start(at(12, 17, 9, 40, 5)));
    // Nothing in the test tells the window of the new run; it has to notice by itself, so the row
    // count is polled for up to 10 s.
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), 5, 10000);
    QCOMPARE(cell(table, 0, howItEnded), u"Running"_qs);
    QCOMPARE(figureTextsOf(window).value(0), u"Runs: 5"_qs);
    // the run read stays the current one, one row further down
    QCOMPARE(table->currentIndex(), table->model()->index(3, howItEnded));
    QCOMPARE(cell(table, 3, int(RunColumn::Started)), started);

    // Finishing moves the run from those running to the history. The window must show that as a
    // change of its row, not as a further row, so the count stays at 5 and the row read stays at
    // 3.
    QVERIFY(elsewhere.finish(RunEnd::Closed, at(12, 17, 9, 50, 0)));
    QTRY_COMPARE_WITH_TIMEOUT(cell(table, 0, howItEnded), u"Closed"_qs, 10000);
    QCOMPARE(table->model()->rowCount(), 5);
    QCOMPARE(table->currentIndex(), table->model()->index(3, howItEnded));

    // closed, it follows nothing; opened again, it reads what happened meanwhile
    window->close();
    writeHistory(history.folder(), {october});
    // Time for a window that still followed the history to read the changed file; it would then
    // show one row instead of none.
    QTest::qWait(1000);
    QCOMPARE(table->model()->rowCount(), 0);
    QVERIFY(history.open());
    QCOMPARE(table->model()->rowCount(), 1);
}

// A run killed while the window is open leaves its files as they were; the window learns of it from
// its lock, which no process holds any more, within a few seconds.
void TestEarlierRuns::showsRunKilledMeanwhile()
{
#ifdef Q_OS_WIN
    QSKIP("a process of this test holds a run's lock by flock(1), which Windows does not have");
#else
    RunsFixture history({morning});
    const QDir running(history.folder().filePath(u"running"_qs));
    // The files of running runs lie in this folder below the history's. The test writes them by
    // hand, since a run of this process could not be killed without ending the test.
    QVERIFY(running.mkpath(u"."_qs));
    const QString lockPath = running.filePath(u"4321-1797421590000.lock"_qs);
    QFile lock(lockPath);
    // The empty file is made first, so that flock(1) and the test work on the same existing file.
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.close();
    // another process holds the run's lock as a KelVora does, by the system's lock on the file, until
    // it is killed; its input kept open, so that it waits, and closed with its end
    QProcess holder;
    // Without --no-fork, flock would start cat as a child: processId() would then be flock's
    // number, not cat's, and killing it could leave the lock held by the child. With it cat takes
    // the place of flock and keeps the lock.
    holder.start(u"flock"_qs, {u"--no-fork"_qs, lockPath, u"cat"_qs});
    if (!holder.waitForStarted()) {
        QSKIP("no flock(1) here, which util-linux has");
    }
    // Qt's own lock text, with the holder's number and name in place of this process's: Qt takes a
    // lock whose process bears another name for one left by a process whose number came round
    QTemporaryDir other;
    // A real lock file of this process supplies the remaining fields, such as the machine's name,
    // in the form that this Qt writes them.
    QLockFile own(other.filePath(u"own.lock"_qs));
    QVERIFY(own.tryLock());
    QFile ownFile(own.fileName());
    QVERIFY(ownFile.open(QIODevice::ReadOnly));
    QList<QByteArray> fields = ownFile.readAll().split('\n');
    // Guards the two assignments by index below.
    QVERIFY(fields.size() > 2);
    fields[0] = QByteArray::number(holder.processId());
    fields[1] = "cat";
    const QByteArray text = fields.join('\n');
    // Opening for writing truncates the file but does not replace it, so the lock that the other
    // process holds on it stays in force. Writing a new file and renaming it over this one would
    // lose that lock.
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QCOMPARE(lock.write(text), text.size());
    lock.close();
    RunRecord run;
    run.started = at(12, 17, 9, 40, 5);
    run.folder = u"/home/ann/elsewhere"_qs;
    QFile runFile(running.filePath(u"4321-1797421590000.run"_qs));
    QVERIFY(runFile.open(QIODevice::WriteOnly));
    // The same header and line as in the history, with no minute counted yet.
    QVERIFY(runFile.write(runRecordHeader() + runRecordLine(run)) > 0);
    runFile.close();
    // Tries to take the lock without waiting: a refusal means that another process has it. If the
    // attempt succeeds, closing the file gives the lock back at once. A file that cannot be opened
    // counts as not held.
    const auto isHeld = [&lockPath] {
        const int file = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
        const bool held = file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) != 0;
        if (file >= 0) {
            ::close(file);
        }
        return held;
    };
    // waitForStarted() tells only that the program runs, not that it has the lock yet. Opened too
    // early, the window would find a run whose lock nobody holds.
    QTRY_VERIFY(isHeld());

    EarlierRunsWindow *window = history.open();
    QVERIFY(window);
    auto *table = window->findChild<QTableView *>(u"runs"_qs);
    const int howItEnded = int(RunColumn::HowItEnded);
    QCOMPARE(cell(table, 0, howItEnded), u"Running"_qs);
    holder.kill();
    // Also collects the ended process; until then its number would still be taken, and the run
    // could pass for a living one.
    QVERIFY(holder.waitForFinished());
    QElapsedTimer killed;
    killed.start();
    // No file has changed since the window was opened, so the new text can come only from looking
    // at the lock again.
    QTRY_COMPARE_WITH_TIMEOUT(cell(table, 0, howItEnded), u"Unexpected"_qs, 10000);
    qDebug("shown as ended unexpectedly %lld ms after the kill", killed.elapsed());
#endif
}

void TestEarlierRuns::followsItsOwnRun()
{
    RunsFixture history({morning});
    // A folder that exists, as the run's log is written into it further down.
    QTemporaryDir counting;
    CurrentRun own(history.folder().path(), QFile::encodeName(counting.path()));
    QVERIFY(own.start(at(12, 17, 9, 40, 5)));
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);
    auto *table = window->findChild<QTableView *>(u"runs"_qs);
    const int counted = int(RunColumn::Counted);
    // The folder has no log yet, so nothing is known to be counted.
    QCOMPARE(cell(table, 0, counted), u"0 min"_qs);

    // its third counted minute, in its folder's log and no file of the history's
    QFile log(counting.filePath(u"kelvora.log"_qs));
    QVERIFY(log.open(QIODevice::WriteOnly));
    // A start at 09:40:05 counts its first minute at 09:40:59 and its third at 09:42:59, the time
    // given to this line.
    log.write(logLine(countersAfter(3), at(12, 17, 9, 42, 59)));
    log.close();
    // Made after the opening, so that it waits for the next showing and not for the one already
    // past.
    QSignalSpy shown(window, &EarlierRunsWindow::historyShown);
    // The log lies outside the history's folder, so the window is told to look at the running time
    // again.
    history.earlierRuns().followRunningTime();
    QVERIFY(shown.wait(10000));
    QCOMPARE(cell(table, 0, counted), u"3 min"_qs);
}

void TestEarlierRuns::screenReaderCells_data()
{
    // Rows and columns are those of the table with the four runs: row 0 is thesis, 1 morning and 2
    // suspended, with the columns in the order of RunColumn.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");

    QTest::newRow("started") << 1 << 0 << "Started: 16/12/2026 09:26";
    QTest::newRow("ended") << 1 << 1 << "Ended: 16/12/2026 12:38";
    QTest::newRow("last seen") << 0 << 1 << "Last seen: 16/12/2026 10:59";
    QTest::newRow("counted") << 1 << 2 << "Counted: 3 h 12 min";
    // The visible cell is empty here, and the name must still say something.
    QTest::newRow("clock span as counted") << 1 << 3 << "Clock span: as counted";
    QTest::newRow("clock span") << 2 << 3 << "Clock span: 5 h 0 min";
    QTest::newRow("how it ended") << 0 << 4 << "How it ended: Unexpected";
    QTest::newRow("folder") << 0 << 5 << "Folder: /home/ann/thesis";
}

void TestEarlierRuns::screenReaderCells()
{
    QFETCH(int, row);
    QFETCH(int, column);

    RunsFixture history(fourRuns);
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);

    // The cell is reached the way a screen reader does, from the table's interface and not from
    // the model, so the installed interfaces are tested along with the texts.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(window->findChild<QTableView *>(u"runs"_qs));
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), u"Runs, newest first"_qs);
    QAccessibleInterface *shown = table->tableInterface()->cellAt(row, column);
    QVERIFY(shown);
    QTEST(shown->text(QAccessible::Name), "name");
    QCOMPARE(table->tableInterface()->columnDescription(column), runColumnHeading(RunColumn(column)));
}

void TestEarlierRuns::screenReaderFiguresAndPicture()
{
    RunsFixture history(fourRuns);
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);

    QStringList figures;
    for (const char *name : {"runs", "unexpectedEnds", "longest", "average", "total"}) {
        QAccessibleInterface *figure
            = QAccessible::queryAccessibleInterface(window->findChild<QLabel *>(QString::fromLatin1(name)));
        figures.append(figure->text(QAccessible::Name));
    }
    // The labels show shorter words, such as Longest: 3 h 12 min; the accessible names spell out
    // that this is counted time.
    QCOMPARE(figures,
        QStringList({u"Runs: 4"_qs, u"Ended unexpectedly: 1"_qs, u"Longest counted time: 3 h 12 min"_qs,
            u"Average counted time: 1 h 40 min"_qs, u"Total counted time: 6 h 42 min"_qs}));

    QAccessibleInterface *picture
        = QAccessible::queryAccessibleInterface(window->findChild<RunsPicture *>(u"picture"_qs));
    // The picture is painted and has no text to be read out, so its description carries the
    // summary instead.
    QCOMPARE(picture->role(), QAccessible::Chart);
    QCOMPARE(picture->text(QAccessible::Name), u"Runs of the last 4 weeks"_qs);
    QCOMPARE(picture->text(QAccessible::Description),
        u"4 weeks to 17 Dec: 3 runs, 1 ended unexpectedly, on 16 Dec at 10:59"_qs);
}

void TestEarlierRuns::dateLabelsApart_data()
{
    QTest::addColumn<int>("width");

    // The dates have less or more room depending on the width, so a spacing that holds at one
    // width may fail at another; the row's name tells which.
    for (int width : {340, 500, 640, 800, 960, 1200, 1500}) {
        QTest::addRow("%d px", width) << width;
    }
}

// The picture alone, of @p runs, @p width logical pixels wide, painted once.
std::unique_ptr<RunsPicture> paintedPicture(const QList<RunRecord> &runs, int width = 600)
{
    auto picture = std::make_unique<RunsPicture>();
    const PictureSpan span = pictureSpan(now);
    picture->setRuns(runLanes(runs, span), span);
    // The height is asked for after the runs are set.
    picture->resize(width, picture->sizeHint().height());
    // grab() paints the widget without showing it. The paint also fills written(), so a picture
    // returned here can be asked for its texts.
    picture->grab();
    return picture;
}

// Labels on one line closer than a letter read as one: "7 Dec" and "8" as "7 Dec 8".
void TestEarlierRuns::dateLabelsApart()
{
    QFETCH(int, width);

    const std::unique_ptr<RunsPicture> picture = paintedPicture(fourRuns, width);
    const QList<RunsPicture::Written> &written = picture->written();
    const qreal letter = QFontMetricsF(picture->font()).horizontalAdvance(u'M');
    // With few or no labels the loops below would find nothing wrong, whatever the picture does.
    QVERIFY(written.size() > 4);
    for (const RunsPicture::Written &one : written) {
        for (const RunsPicture::Written &other : written) {
            // Two boxes are on one line when their heights overlap, even if they do not start at
            // the same height.
            const bool sameLine = one.box.top() < other.box.bottom() && other.box.top() < one.box.bottom();
            // Each pair comes up twice; only the turn in which one is the left label goes on, so
            // that the distance is measured from its right edge to the other's left. Overlapping
            // labels give a negative distance and fail.
            if (&one == &other || !sameLine || one.box.left() > other.box.left()) {
                continue;
            }
            // a rounding of the device's pixels apart from a letter
            QVERIFY2(other.box.left() - one.box.right() >= letter - 1,
                qPrintable(u"'%1' and '%2' are %3 px apart"_qs.arg(one.words, other.words)
                               .arg(other.box.left() - one.box.right())));
        }
    }
}

// The columns of @p image in the row @p y that are @p colour.
int columnsOf(const QImage &image, int y, QRgb colour)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        // Only the exact colour counts: a pixel blended at an edge is not part of the bar.
        columns += image.pixel(x, y) == colour ? 1 : 0;
    }
    return columns;
}

void TestEarlierRuns::shortRunShows()
{
    // three minutes in four weeks: a tenth of a pixel
    const std::unique_ptr<RunsPicture> picture = paintedPicture({run(at(12, 9, 12, 0, 10), 3, RunEnd::Closed)});
    // The row looked at is 6 + 9 = 15, and the bar must be 4 pixels wide there. Drawn to scale it
    // would vanish among the day lines.
    const QImage image = picture->grab().toImage();
    // the middle of the top lane, under the picture's margin
    QCOMPARE(columnsOf(image, 6 + 18 / 2, qRgb(0x35, 0x6a, 0xa8)), 4);
}

// The numbers of runs written on bars.
QStringList runCounts(const RunsPicture &picture)
{
    QStringList counts;
    for (const RunsPicture::Written &written : picture.written()) {
        // Date labels are among the written texts too; the ending tells the counts on bars from
        // them.
        if (written.words.endsWith(u" runs")) {
            counts.append(written.words);
        }
    }
    return counts;
}

void TestEarlierRuns::joinedRunsCounted()
{
    // every quarter of an hour for the four weeks, in one lane: a bar from end to end
    QList<RunRecord> runs;
    // A run of 10 minutes ends 10 min 10 s after its start, and the next starts 4 min 50 s later.
    // They never overlap, so one lane is enough, but a pixel of the 600 covers over an hour, so
    // the gaps cannot be seen and the bars join.
    for (QDateTime started = at(11, 20, 0, 0, 10); started < now; started = started.addSecs(15 * 60)) {
        runs.append(run(started, 10, RunEnd::Closed));
    }
    // Exactly one count is expected, for all the runs, with the separator for thousands of the
    // locale.
    QCOMPARE(runCounts(*paintedPicture(runs)), QStringList {QLocale().toString(runs.size()) + u" runs"_qs});
    // runs with room between them are each a bar of their own, with nothing written on them
    QCOMPARE(runCounts(*paintedPicture(fourRuns)), QStringList());
}

void TestEarlierRuns::pictureOnWholePixels_data()
{
    QTest::addColumn<qreal>("ratio");

    // the display scales people use; at 100 % every edge is whole anyway
    QTest::newRow("125 %") << 1.25;
    // At 1.5 a line at an odd logical position falls between two device pixels; unless it is
    // rounded, it is blended into both.
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("175 %") << 1.75;
    QTest::newRow("200 %") << 2.0;
}

// The colours of the picture's lanes, drawn at @p ratio: its ground, weekends, day and week lines,
// bars, marks and the line of now.
QSet<QRgb> laneColours(RunsPicture &picture, qreal ratio)
{
    // Made in device pixels and told its ratio, so that the picture still draws in logical ones
    // and is enlarged by the painter. The format has no transparency, so colours can be compared
    // as they are.
    QImage image((QSizeF(picture.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    picture.render(&image);
    // within the picture's margin of 6 logical pixels, in its first two lanes of 18
    const auto inside = [ratio](int logical) { return qCeil(logical * ratio) + 1; };
    QSet<QRgb> colours;
    // One more pixel is left out at each side, as a rounded edge of the margin may lie there. At
    // 1.25 the rows go from 8 + 1 = 9 to 50, with 42 * 1.25 = 52.5 as the lower edge of the second
    // lane.
    for (int y = inside(6); y < qFloor((6 + 2 * 18) * ratio) - 1; ++y) {
        for (int x = inside(6); x < image.width() - inside(6); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

void TestEarlierRuns::pictureOnWholePixels()
{
    QFETCH(qreal, ratio);

    // These runs have no counts written on their bars. Smoothed letters would bring in blended
    // colours of their own.
    RunsFixture history(fourRuns);
    EarlierRunsWindow *window = history.open();
    QVERIFY(window);
    auto *picture = window->findChild<RunsPicture *>(u"picture"_qs);

    // every colour at a scale is one of those at 100 %: no edge is smeared across two pixels
    const QSet<QRgb> whole = laneColours(*picture, 1);
    const QSet<QRgb> scaled = laneColours(*picture, ratio);
    // A picture that drew nothing would have one colour at each scale and pass the comparison
    // below.
    QVERIFY2(whole.size() >= 5, qPrintable(QString::number(whole.size()) + u" colours at 100 %"));
    // Colours that appear only at this scale; one missing from it is no fault, since nothing is
    // blended by that.
    QSet<QRgb> smeared = scaled - whole;
    QVERIFY2(smeared.isEmpty(), qPrintable(QString::number(smeared.size()) + u" colours not drawn at 100 %"));
}

void TestEarlierRuns::hundredThousandRuns()
{
    constexpr int runs = 100000;
    // one run every 15 minutes before now, the newest in the four weeks
    QList<RunRecord> written;
    written.reserve(runs);
    // Counts down, so the oldest run is written first, as in a history that grows at its end. The
    // last one, with i at 1, starts at 09:45 and ends before now. Every tenth ends unexpectedly.
    for (int i = runs; i > 0; --i) {
        written.append(run(now.addSecs(-i * 15 * 60), 10, i % 10 ? RunEnd::Closed : RunEnd::Unexpected));
    }
    RunsFixture history(written);
    QElapsedTimer timer;
    timer.start();
    // Not by open(), which would wait for the history: the state right after the opening is what
    // counts here.
    history.earlierRuns().bringUp();
    EarlierRunsWindow *window = history.earlierRuns().window();
    const qint64 opened = timer.elapsed();
    // The window is up while the reading thread reads: what it reads reaches the window through
    // the event loop, which has not run yet, so a read done before the window showed would be there.
    auto *table = window->findChild<QTableView *>(u"runs"_qs);
    QVERIFY(window->isVisible());
    QCOMPARE(table->model()->rowCount(), 0);
    // The event loop has not run since the opening, so the signal cannot have been missed.
    QSignalSpy shown(window, &EarlierRunsWindow::historyShown);
    QVERIFY(shown.wait(60000));
    const qint64 read = timer.elapsed();
    const QImage painted = window->grab().toImage();
    const qint64 drawn = timer.elapsed();

    QCOMPARE(table->model()->rowCount(), runs);
    // The run written last is in the top row, which shows that the whole history has been sorted
    // and not only read.
    QCOMPARE(cell(table, 0, int(RunColumn::Started)), QLocale().toString(now.addSecs(-15 * 60), QLocale::ShortFormat));
    QCOMPARE(figureTextsOf(window).value(0), u"Runs: 100000"_qs);
    QVERIFY(!painted.isNull());
    // The times are reported only; apart from the minute allowed for reading, no duration makes
    // the test fail.
    qInfo("100,000 runs: the window up %lld ms after the opening, the runs read, sorted and in the table after "
          "%lld ms, the window drawn with them after %lld ms",
        opened, read, drawn);
}

// Windows need a full application object, which this macro makes before the tests run.
QTEST_MAIN(TestEarlierRuns)
#include "tst_earlierruns.moc"
