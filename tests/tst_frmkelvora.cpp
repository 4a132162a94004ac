// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"
#include "fakeclock.h"
#include "frmkelvora.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace
{
const QColor black(0, 0, 0);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor white(255, 255, 255);

// Qt::AlignCenter sets both the horizontal and the vertical flag, so the left-aligned case names
// AlignVCenter as well; AlignLeft alone would not compare equal to a label that is centred
// vertically.
constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

// A time whose second is 17, half a second before the next one.
const QDateTime secondSeventeen(QDate(2026, 12, 16), QTime(10, 20, 17, 500));

// The name must match the label's object name exactly. findChild gives null when nothing matches,
// and most callers use the result without a check.
QLabel *label(const frmKelVora &window, const char *name)
{
    return window.findChild<QLabel *>(QString::fromLatin1(name));
}

// Answers the prompt that the next click opens, once it is up; `look` sees it first.
void answerPrompt(const std::function<void(QInputDialog *)> &look, const std::function<void(QInputDialog *)> &answer)
{
    // A click that opens the prompt does not return until the prompt is closed, so this has to be
    // queued before the click. The zero timeout then runs from the prompt's own event loop. Both
    // functions are captured by copy because they run after this call has returned.
    QTimer::singleShot(0, [look, answer] {
        auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(prompt);
        // A failed check inside look returns from look alone, so answer still runs, closes the
        // prompt and lets the blocked click come back.
        look(prompt);
        answer(prompt);
    });
}

// Queues the answer first and then clicks. The click returns once the prompt has been accepted, so
// callers can read the days remaining label straight away.
void confirmWith(const QString &text, frmKelVora &window)
{
    answerPrompt([](QInputDialog *) {},
        [text](QInputDialog *prompt) {
            prompt->setTextValue(text);
            prompt->accept();
        });
    QTest::mouseClick(label(window, "lblTick_4"), Qt::LeftButton);
}

enum class Prompt { NotOpened, OpenedDuringAction, OpenedAfterAction };

// Whether a click, key or action opens the prompt, and whether it does so before the action
// returns or from the event loop afterwards; the prompt is cancelled when it opens.
Prompt promptOpenedBy(const std::function<void()> &action)
{
    Prompt seen = Prompt::NotOpened;
    // Tells the two cases apart. The timer can fire while this is still false only if the action
    // runs an event loop of its own, as a click that opens a modal prompt does.
    bool returned = false;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&seen, &returned] {
        if (QWidget *prompt = QApplication::activeModalWidget()) {
            seen = returned ? Prompt::OpenedAfterAction : Prompt::OpenedDuringAction;
            // Closing the prompt ends its event loop. Without that, an action blocked on the
            // prompt would never return and the test would hang.
            prompt->close();
        }
    });
    closer.start();
    action();
    returned = true;
    // Runs the event loop for about ten ticks of the 5 ms timer, so that a prompt opened by a
    // queued call is still seen and closed before the timer and the captured flags go out of
    // scope.
    QTest::qWait(50);
    return seen;
}

bool opensPrompt(const std::function<void()> &action)
{
    return promptOpenedBy(action) != Prompt::NotOpened;
}

// Runs one ticker pass with the clock at the given time; a change of window state runs one.
void passAt(frmKelVora &window, FakeClock &clock, const QDateTime &at)
{
    // The clock is set before the state changes, because the pass run by that change reads it.
    clock.set(at);
    // Flipping the minimised bit makes every call a real change, whereas setting the state a
    // window already has would run no pass. Two calls in a row leave the window in the state it
    // started from.
    window.setWindowState(window.windowState() ^ Qt::WindowMinimized);
}

// Lets the start timer fire, so that the ticker has made its first pass.
void startTicker(const frmKelVora &window)
{
    auto *timer1 = window.findChild<QTimer *>(u"Timer1"_qs);
    // The timer is active from construction on, so finding it inactive means that it has fired.
    // The macro keeps events running while it waits; on a timeout it leaves this helper alone and
    // the calling test carries on.
    QTRY_VERIFY(!timer1->isActive());
}

// Starts the window minimised, as the program does, and restores it once the ticker runs. The
// offscreen platform grants a minimise at once, as a window manager does, and the wait for the
// ticker lets the window learn of it.
void restoreAfterStart(frmKelVora &window)
{
    window.showMinimized();
    startTicker(window);
    window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}
} // namespace

// Qt Test runs each private slot as a test, with initTestCase first, and a slot ending in _data
// supplies the rows for the slot it is named after. Each test builds its own window and clock;
// what they share is the current directory, the default locale and the installed accessible
// interfaces.
class TestFrmKelVora : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void window();
    void labels_data();
    void labels();
    void lines_data();
    void lines();
    void resizingMovesNothing();
    void minimisedCarriesRunningTime();
    void normalKeepsDesignCaption();
    void restoreArmsAutoMinimiseOnce();
    void restoreAgainGetsFullCountdown();
    void comeUp();
    void normalBeforeFirstMinimiseArmsNothing();
    void normalOffScreenArmsNothing();
    void autoMinimise();
    void promptSetsTargetDate();
    void otherCaptionsOpenNothing_data();
    void otherCaptionsOpenNothing();
    void countedHourRefreshesDaysRemaining();
    void promptHoldsAutoMinimise();
    void countingGoesOnDuringPrompt();
    void activeWindowFocusesDaysRemaining();
    void keysOnDaysRemaining_data();
    void keysOnDaysRemaining();
    void accessibleWindowNamedByTitle();
    void accessiblePressOpensPrompt();
    void accessibleValuesCarryMeaning_data();
    void accessibleValuesCarryMeaning();

private:
    // counted minutes write kelvora.log into the current directory
    QTemporaryDir m_directory;
};

void TestFrmKelVora::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_directory.path()));
    // The expected texts contain dates such as "Thursday, 17 December 2026", which must not depend
    // on the language and region of the machine that runs the tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Has to come before the tests query roles, names and actions, such as the separator role of
    // the lines and the button role of the days remaining caption.
    installAccessibleInterfaces();
}

void TestFrmKelVora::window()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);

    QCOMPARE(window.objectName(), u"frmKelVora"_qs);
    QCOMPARE(window.windowTitle(), u"KelVora"_qs);
    QCOMPARE(window.size(), QSize(154, 89));
    QCOMPARE(window.palette().color(QPalette::Window), black);
    const QList<QSize> iconSizes = window.windowIcon().availableSizes();
    QVERIFY2(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)), "the icon lacks 16 or 32 px");
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    auto *timer1 = window.findChild<QTimer *>(u"Timer1"_qs);
    // Construction alone starts the first timer, even though the window is not shown, while the
    // auto-minimise timer stays idle until the window is restored.
    QVERIFY(timer1->isActive());
    QCOMPARE(timer1->interval(), 10);
    auto *timer2 = window.findChild<QTimer *>(u"Timer2"_qs);
    QVERIFY(!timer2->isActive());
    QCOMPARE(timer2->interval(), 15000);
    // A coarse timer may be off by 5 percent, which is 750 ms on 15000. Other tests allow a fresh
    // countdown to have lost no more than 100 ms.
    QCOMPARE(timer2->timerType(), Qt::PreciseTimer);
}

void TestFrmKelVora::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<Qt::FocusPolicy>("focus");

    // places in pixels: the design's twips divided by 15
    QTest::newRow("lblTick(0)") << "lblTick_0"
                                << "Days" << QRect(7, 3, 27, 17) << black << blue << centred << Qt::NoFocus;
    QTest::newRow("lblTick(1)") << "lblTick_1"
                                << "Hours" << QRect(8, 27, 30, 17) << black << blue << centred << Qt::NoFocus;
    QTest::newRow("lblTick(2)") << "lblTick_2"
                                << "Min" << QRect(40, 27, 20, 17) << black << blue << centred << Qt::NoFocus;
    QTest::newRow("lblTick(3)") << "lblTick_3"
                                << "Sec" << QRect(64, 27, 19, 17) << black << blue << centred << Qt::NoFocus;
    // The bottom row ends at 72 + 17 = 89, exactly the window's height, so moving it down or
    // making it taller would cut it off.
    QTest::newRow("lblTick(4)") << "lblTick_4"
                                << "Days Remaining:" << QRect(0, 72, 83, 17) << black << blue << left
                                << Qt::StrongFocus;
    QTest::newRow("lblDiplay(0)") << "lblDiplay_0"
                                  << "" << QRect(40, 0, 27, 17) << black << red << centred << Qt::NoFocus;
    // Neighbouring value labels overlap slightly: this one ends at 8 + 27 = 35 and the next starts
    // at 34. The places are compared exactly, so evening out the gaps fails the test.
    QTest::newRow("lblDiplay(1)") << "lblDiplay_1"
                                  << "" << QRect(8, 43, 27, 17) << black << red << centred << Qt::NoFocus;
    QTest::newRow("lblDiplay(2)") << "lblDiplay_2"
                                  << "" << QRect(34, 43, 27, 17) << black << red << centred << Qt::NoFocus;
    // Still 0 although the clock stands at second 17, because the labels are read before the event
    // loop has let the ticker make a pass.
    QTest::newRow("lblDiplay(3)") << "lblDiplay_3"
                                  << "0" << QRect(59, 43, 27, 17) << black << red << centred << Qt::NoFocus;
    QTest::newRow("lblDiplay(4)") << "lblDiplay_4"
                                  << "0" << QRect(88, 72, 59, 17) << black << red << centred << Qt::NoFocus;
}

void TestFrmKelVora::labels()
{
    QFETCH(QString, name);

    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    auto *label = window.findChild<QLabel *>(name);
    QVERIFY(label);

    QTEST(label->text(), "text");
    // QTEST compares with the column of that name in the current row, so the column names here
    // must match those added in labels_data.
    QTEST(label->geometry(), "place");
    QTEST(label->palette().color(QPalette::Window), "background");
    QTEST(label->palette().color(QPalette::WindowText), "foreground");
    QTEST(label->alignment(), "alignment");
    // A child widget does not paint its palette's window colour unless this is set, so the
    // background colour checked above would have no effect on screen.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->frameShape(), QFrame::Box);
    QCOMPARE(label->lineWidth(), 1);
    QCOMPARE(label->font().pointSizeF(), 8.25);
    // only the caption that opens the prompt takes the keyboard focus
    QTEST(label->focusPolicy(), "focus");
}

void TestFrmKelVora::lines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    // Each line is a frame one pixel high that shows as its background colour. This one lies
    // between the days row, whose caption ends at 3 + 17 = 20, and the captions that start at 27.
    QTest::newRow("Line1(0)") << "Line1_0" << QRect(0, 24, 152, 1);
    QTest::newRow("Line1(1)") << "Line1_1" << QRect(0, 64, 152, 1);
}

void TestFrmKelVora::lines()
{
    QFETCH(QString, name);

    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    auto *line = window.findChild<QFrame *>(name);
    QVERIFY(line);
    QTEST(line->geometry(), "place");
    QCOMPARE(line->palette().color(QPalette::Window), white);
    QVERIFY(line->autoFillBackground());
    QCOMPARE(QAccessible::queryAccessibleInterface(line)->role(), QAccessible::Separator);
}

void TestFrmKelVora::resizingMovesNothing()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    // The search is recursive, so labels and lines are all covered, and the same list order is
    // used for the places before and after.
    const QList<QWidget *> controls = window.findChildren<QWidget *>();
    QList<QRect> before;
    for (const QWidget *control : controls) {
        before << control->geometry();
    }

    // The window grows from 154 by 89 and is then shown before the places are compared, since a
    // layout would move its widgets at the latest when the window appears.
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (qsizetype i = 0; i < controls.size(); ++i) {
        QCOMPARE(controls[i]->geometry(), before[i]);
    }
}

void TestFrmKelVora::minimisedCarriesRunningTime()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.showMinimized();
    startTicker(window);

    // Days, hours and minutes stay blank in the title until a minute has been counted, while the
    // second is there from the first pass on.
    QCOMPARE(window.windowTitle(), u"ZUD Evid D: H: M: S:17"_qs);
    QCOMPARE(label(window, "lblDiplay_3")->text(), u"17"_qs);
    QCOMPARE(label(window, "lblDiplay_2")->text(), QString());
    QVERIFY(!window.findChild<QTimer *>(u"Timer2"_qs)->isActive());
}

void TestFrmKelVora::normalKeepsDesignCaption()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.show();
    startTicker(window);

    QCOMPARE(label(window, "lblDiplay_3")->text(), u"17"_qs);
    QCOMPARE(window.windowTitle(), u"KelVora"_qs);
}

void TestFrmKelVora::restoreArmsAutoMinimiseOnce()
{
    // Needs the real clock, because the test waits for the displayed second to change and a fake
    // clock stands still until it is set.
    frmKelVora window(systemClock());
    window.showMinimized();
    startTicker(window);
    auto *timer2 = window.findChild<QTimer *>(u"Timer2"_qs);
    QVERIFY(!timer2->isActive());

    window.showNormal();
    QVERIFY2(timer2->isActive(), "a restore arms the auto-minimise without waiting for the next second");
    // Of the 15000 ms, 100 are allowed for the time between the restore and this check.
    QVERIFY(timer2->remainingTime() > 14900);

    // Passes on two changed seconds run meanwhile and must leave the countdown alone; the second of
    // them comes a whole second after the restore, so a countdown restarted by it stands out, however
    // soon after the restore the clock's first second changed.
    for (int pass = 0; pass < 2; ++pass) {
        const QString secondBefore = label(window, "lblDiplay_3")->text();
        QTRY_VERIFY_WITH_TIMEOUT(label(window, "lblDiplay_3")->text() != secondBefore, 5000);
    }
    QVERIFY(timer2->isActive());
    // Two changes of the second take between one and two seconds, so an untouched countdown reads
    // roughly 13000 to 14000 here, while one restarted by the last pass would read close to 15000.
    QVERIFY2(timer2->remainingTime() < 14000, qPrintable(QString::number(timer2->remainingTime())));
}

void TestFrmKelVora::restoreAgainGetsFullCountdown()
{
    frmKelVora window(systemClock());
    restoreAfterStart(window);
    auto *timer2 = window.findChild<QTimer *>(u"Timer2"_qs);
    QVERIFY(timer2->isActive());
    // Makes an old countdown recognisable: if it simply ran on, it would show at most 14800 and
    // fail the check for more than 14900 at the end.
    QTest::qWait(200);

    // minimised by the user, not by the countdown: the countdown of that restore ends with it
    window.setWindowState(Qt::WindowMinimized);
    // Checked without running the event loop in between, so the countdown has to stop as part of
    // the state change itself.
    QVERIFY2(!timer2->isActive(), "a countdown runs on while the window is minimised");
    window.showNormal();
    QTRY_VERIFY(timer2->isActive());
    QVERIFY2(timer2->remainingTime() > 14900, qPrintable(QString::number(timer2->remainingTime())));
}

void TestFrmKelVora::comeUp()
{
    frmKelVora window(systemClock());
    restoreAfterStart(window);
    auto *timer2 = window.findChild<QTimer *>(u"Timer2"_qs);
    window.setWindowState(Qt::WindowMinimized);
    // Lets the window learn that it is minimised before it is asked to come up; otherwise the
    // request could meet a window that still counts as up.
    QCoreApplication::processEvents();

    window.comeUp({});
    QVERIFY(!window.isMinimized());
    QTRY_VERIFY(timer2->isActive());
    QVERIFY(timer2->remainingTime() > 14900);

    // asked again while it is up: the full time from the latest request
    QTest::qWait(200);
    // No window state changes this time, so the request itself must restart the countdown. Left
    // alone, it would be at 14800 or less after the wait. A ticker pass, by contrast, must not
    // restart it.
    window.comeUp({});
    QVERIFY(timer2->isActive());
    QVERIFY2(timer2->remainingTime() > 14900, qPrintable(QString::number(timer2->remainingTime())));
}

void TestFrmKelVora::normalBeforeFirstMinimiseArmsNothing()
{
    frmKelVora window(systemClock());
    auto *timer2 = window.findChild<QTimer *>(u"Timer2"_qs);
    // on screen in the normal state before the window manager has minimised it, as KWin shows a
    // window that starts minimised for a moment
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startTicker(window);
    // Two state changes run two passes, the second of them with the window normal and on screen.
    // That looks like a restore in everything but the missing minimise before it.
    window.setWindowState(Qt::WindowMaximized);
    window.setWindowState(Qt::WindowNoState);
    QVERIFY2(!timer2->isActive(), "a normal state before the first minimise counted as a restore");

    window.setWindowState(Qt::WindowMinimized);
    // the platform's answer, which is what the window counts as minimised
    QCoreApplication::processEvents();
    window.showNormal();
    QTRY_VERIFY2(timer2->isActive(), "the restore after the first minimise arms the countdown");
    QVERIFY(timer2->remainingTime() > 14900);
}

void TestFrmKelVora::normalOffScreenArmsNothing()
{
    frmKelVora window(systemClock());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    startTicker(window);
    auto *timer2 = window.findChild<QTimer *>(u"Timer2"_qs);
    window.hide();
    QTRY_VERIFY(!window.windowHandle()->isExposed());
    // Clears any countdown left from the time on screen, so that an active timer at the next check
    // can only have been started by the passes below.
    timer2->stop();

    // passes in the normal state, as a window manager may report for a moment, while nothing shows
    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);
    QVERIFY2(!timer2->isActive(), "a window that never showed counted as restored");

    // Unlike the first show in this test, this one follows a minimised state, so it counts as a
    // restore.
    window.show();
    QTRY_VERIFY2(timer2->isActive(), "showing on screen arms the countdown");
    QVERIFY(timer2->remainingTime() > 14900);
}

void TestFrmKelVora::autoMinimise()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    auto *timer2 = window.findChild<QTimer *>(u"Timer2"_qs);
    // the handler is what is under test here, not the 15 seconds
    timer2->setInterval(50);
    restoreAfterStart(window);

    QTRY_VERIFY(window.isMinimized());
    QVERIFY(!timer2->isActive());
}

void TestFrmKelVora::promptSetsTargetDate()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.show();
    auto lookAtPrompt = [](QInputDialog *prompt) {
        QCOMPARE(prompt->windowTitle(), u"KelVora"_qs);
        QCOMPARE(prompt->labelText(), u"Target Date?"_qs);
        // This check runs for both openings that use it, so the prompt must also come up empty
        // after a date was entered the time before.
        QCOMPARE(prompt->textValue(), QString());
        QVERIFY(prompt->isModal());
    };

    answerPrompt(lookAtPrompt, [](QInputDialog *prompt) {
        // The time of day is accepted but does not count: the label shows 1 and the tooltip names
        // the date alone.
        prompt->setTextValue(u"17/12/2026 23:59"_qs);
        prompt->accept();
    });
    QTest::mouseClick(label(window, "lblTick_4"), Qt::LeftButton);
    QCOMPARE(label(window, "lblDiplay_4")->text(), u"1"_qs);
    QCOMPARE(label(window, "lblDiplay_4")->toolTip(), u"until Thursday, 17 December 2026"_qs);

    answerPrompt(lookAtPrompt, [](QInputDialog *prompt) { prompt->reject(); });
    QTest::mouseClick(label(window, "lblTick_4"), Qt::LeftButton);
    // Cancelling clears the earlier 1 instead of keeping it, which also sets a cancelled prompt
    // apart from the initial 0.
    QCOMPARE(label(window, "lblDiplay_4")->text(), QString());

    // The text has the right form but February has no 31st day, so the label shows a question mark
    // and the tooltip changes to a text with a day-first date in it.
    confirmWith(u"31/02/2027"_qs, window);
    QCOMPARE(label(window, "lblDiplay_4")->text(), u"?"_qs);
    QVERIFY(label(window, "lblDiplay_4")->toolTip().contains(u"14/03/2027"));
}

void TestFrmKelVora::otherCaptionsOpenNothing_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("Days") << "lblTick_0";
    QTest::newRow("Hours") << "lblTick_1";
    QTest::newRow("Min") << "lblTick_2";
    QTest::newRow("Sec") << "lblTick_3";
    QTest::newRow("a value label") << "lblDiplay_4";
}

void TestFrmKelVora::otherCaptionsOpenNothing()
{
    QFETCH(QString, caption);

    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.show();
    auto *clicked = window.findChild<QLabel *>(caption);
    QVERIFY(!opensPrompt([clicked] { QTest::mouseClick(clicked, Qt::LeftButton); }));
    // nor does a screen reader offer to press it
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(clicked);
    QCOMPARE(text->role(), QAccessible::StaticText);
    QVERIFY(!text->actionInterface()
        || !text->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Confirms from the other side that no prompt came up, since a cancelled one would have left
    // this label empty.
    QCOMPARE(label(window, "lblDiplay_4")->text(), u"0"_qs);
}

void TestFrmKelVora::countedHourRefreshesDaysRemaining()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.showMinimized();
    startTicker(window);
    confirmWith(u"17/12/2026"_qs, window);
    // Midnight on the 17th is less than 14 hours after 10:20 on the 16th, yet the label shows 1:
    // calendar days are counted, not full 24-hour spans.
    QCOMPARE(label(window, "lblDiplay_4")->text(), u"1"_qs);

    // the next day, 59 counted minutes leave the label alone and the 60th refreshes it
    const QDateTime nextDay(QDate(2026, 12, 17), QTime(10, 0, 0, 500));
    for (int minute = 0; minute < 59; ++minute) {
        // Each pair of passes takes the clock from second 58 to second 59 and adds one counted
        // minute, so 59 pairs bring the minutes label to 59. The pair also minimises the window
        // again after restoring it.
        passAt(window, clock, nextDay.addSecs(minute * 60 + 58));
        passAt(window, clock, nextDay.addSecs(minute * 60 + 59));
    }
    QCOMPARE(label(window, "lblDiplay_2")->text(), u"59"_qs);
    // The clock has been on the target date since the first of these passes, so the 1 is out of
    // date here on purpose: the label waits for the full hour.
    QCOMPARE(label(window, "lblDiplay_4")->text(), u"1"_qs);

    passAt(window, clock, nextDay.addSecs(59 * 60 + 58));
    passAt(window, clock, nextDay.addSecs(59 * 60 + 59));
    QCOMPARE(label(window, "lblDiplay_1")->text(), u"1"_qs);
    QCOMPARE(label(window, "lblDiplay_4")->text(), u"0"_qs);
}

void TestFrmKelVora::promptHoldsAutoMinimise()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    auto *timer2 = window.findChild<QTimer *>(u"Timer2"_qs);
    restoreAfterStart(window);
    QVERIFY(timer2->isActive());

    answerPrompt(
        [timer2, &window](QInputDialog *) {
            QVERIFY2(!timer2->isActive(), "the auto-minimise would hide the prompt");
            // passes in the normal state go on while the prompt is open; none may arm it
            window.setWindowState(Qt::WindowMaximized);
            window.setWindowState(Qt::WindowNoState);
            QVERIFY(!timer2->isActive());
        },
        [](QInputDialog *prompt) { prompt->reject(); });
    QTest::mouseClick(label(window, "lblTick_4"), Qt::LeftButton);

    // The click returns after the prompt has closed, so the countdown must already be running here
    // without a further pass of the event loop.
    QVERIFY2(timer2->isActive(), "closing the prompt starts the full time again");
    QVERIFY(timer2->remainingTime() > 14900);
    QVERIFY(!window.isMinimized());
}

void TestFrmKelVora::countingGoesOnDuringPrompt()
{
    frmKelVora window(systemClock());
    window.show();
    startTicker(window);
    QString secondsSeen;
    answerPrompt(
        [&window, &secondsSeen](QInputDialog *) {
            const QString before = label(window, "lblDiplay_3")->text();
            // The next second is at most 1000 ms away, which leaves 500 ms to spare. The wait runs
            // inside the prompt's event loop, so the ticker has to work from there.
            QTRY_VERIFY_WITH_TIMEOUT(label(window, "lblDiplay_3")->text() != before, 1500);
            // Reached only if the second changed. A timeout leaves the function earlier, the
            // string stays empty and the check after the click fails.
            secondsSeen = before + u" then "_qs + label(window, "lblDiplay_3")->text();
        },
        [](QInputDialog *prompt) { prompt->reject(); });
    QTest::mouseClick(label(window, "lblTick_4"), Qt::LeftButton);
    QVERIFY2(secondsSeen.contains(u" then "), "the ticker stood still while the prompt was open");
}

void TestFrmKelVora::activeWindowFocusesDaysRemaining()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // No focus is set by hand: this is the one label with a focus policy other than NoFocus, so
    // activating the window is enough to bring the focus here.
    QCOMPARE(QApplication::focusWidget(), label(window, "lblTick_4"));
}

void TestFrmKelVora::keysOnDaysRemaining_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("opens");

    // The column holds an int, and Qt Test insists on the exact type, so the key values are
    // converted explicitly.
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << true;
    // A held key sends repeated presses, and these must not open the prompt again and again.
    QTest::newRow("Space held down") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true << false;
    QTest::newRow("a letter") << int(Qt::Key_D) << Qt::KeyboardModifiers() << false << false;
}

void TestFrmKelVora::keysOnDaysRemaining()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, autoRepeat);

    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.show();
    QLabel *caption = label(window, "lblTick_4");
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    // The event goes straight to the label, so the outcome does not depend on the window being
    // active. sendEvent delivers it at once and does not take ownership, which is why it can live
    // on the stack.
    QTEST(opensPrompt([&] { QApplication::sendEvent(caption, &press); }), "opens");
}

void TestFrmKelVora::accessibleWindowNamedByTitle()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.showMinimized();
    startTicker(window);

    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), u"ZUD Evid D: H: M: S:17"_qs);
    window.showNormal();
    // Compares with the live title through the interface fetched before the restore, so the name
    // has to be looked up on each request and not kept from the first one.
    QCOMPARE(frame->text(QAccessible::Name), window.windowTitle());
}

void TestFrmKelVora::accessiblePressOpensPrompt()
{
    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.show();
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(label(window, "lblTick_4"));
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), u"Days Remaining:"_qs);
    QAccessibleActionInterface *actions = button->actionInterface();
    QVERIFY(actions);
    // The press comes first in the list, and its name is the one passed to doAction below.
    QCOMPARE(actions->actionNames().value(0), QAccessibleActionInterface::pressAction());

    // the press returns at once, since an assistive technology waits for it; the prompt follows
    QCOMPARE(promptOpenedBy([actions] { actions->doAction(QAccessibleActionInterface::pressAction()); }),
        Prompt::OpenedAfterAction);
}

void TestFrmKelVora::accessibleValuesCarryMeaning_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // at second 17, before the first counted minute, with a target date of tomorrow
    QTest::newRow("days, not yet counted") << "lblDiplay_0"
                                           << "Days" << QString();
    QTest::newRow("hours, not yet counted") << "lblDiplay_1"
                                            << "Hours" << QString();
    // Spoken names are written out, so this is "Minutes" where the visible caption says "Min".
    // While the label is empty, the name carries no number.
    QTest::newRow("minutes, not yet counted") << "lblDiplay_2"
                                              << "Minutes" << QString();
    QTest::newRow("second") << "lblDiplay_3"
                            << "Second 17" << QString();
    // The label itself shows just 1; the name adds what is counted, and the description repeats
    // the tooltip's text.
    QTest::newRow("days remaining") << "lblDiplay_4"
                                    << "Days remaining 1"
                                    << "until Thursday, 17 December 2026";
}

void TestFrmKelVora::accessibleValuesCarryMeaning()
{
    QFETCH(QString, value);

    FakeClock clock(secondSeventeen);
    frmKelVora window(clock);
    window.showMinimized();
    startTicker(window);
    // Done for every row, though only the days remaining row depends on it; the others show that a
    // target date leaves their names and descriptions alone.
    confirmWith(u"17/12/2026"_qs, window);

    QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(window.findChild<QLabel *>(value));
    QCOMPARE(shown->role(), QAccessible::StaticText);
    QTEST(shown->text(QAccessible::Name), "name");
    QTEST(shown->text(QAccessible::Description), "description");
}

// Creates the QApplication that widgets need before any test runs, then runs the slots of the
// class.
QTEST_MAIN(TestFrmKelVora)
#include "tst_frmkelvora.moc"
