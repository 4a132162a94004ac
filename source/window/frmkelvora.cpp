// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "frmkelvora.h"

#include "activation.h"
#include "captionlabel.h"
#include "clock.h"
#include "contextmenu.h"
#include "minutelogger.h"
#include "secondboundary.h"
#include "targetdate.h"
#include "valuelabel.h"
#include "windowdesign.h"
#include "windowmanager.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QInputDialog>
#include <QTimer>
#include <QWindow>

using namespace WindowDesign;

namespace
{
constexpr int startTimerMs = 10;
// how long a window manager may take to put the starting window down; one that never does (none
// at all, or one that refuses) shows the window after this time on a later start's request
constexpr std::chrono::seconds firstMinimiseWait {3};
} // namespace

frmKelVora::frmKelVora(const Clock &clock, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_clock(clock)
{
    setObjectName(u"frmKelVora"_qs);
    setWindowTitle(programTitle.toString());
    setWindowIcon(programIcon());
    paint(this, systemTextColour(this), systemTextColour(this));
    resize(fromTwips(clientWidth), fromTwips(clientHeight));
    createLabels();
    createLines();
    createTimers();
    createMenu();
    m_log = new MinuteLogger(clock, windowIcon(), this);
    connect(m_log, &MinuteLogger::minuteCounted, this, &frmKelVora::minuteCounted);
    // the window manager reads what the window allows when it first maps it
    create();
    allowMinimising(windowHandle());
    windowHandle()->installEventFilter(this);
}

void frmKelVora::createLabels()
{
    const QColor tickBackground = systemTextColour(this);
    for (std::size_t i = 0; i < lblTick.size(); ++i) {
        lblTick[i] = new CaptionLabel(QString::fromUtf16(tickDesign[i].text), this);
        applyDesign(lblTick[i], tickDesign[i], u"lblTick_"_qs + QString::number(i), tickBackground, blue);
        connect(lblTick[i], &CaptionLabel::clicked, this, [this, i] { lblTick_Click(int(i)); });
    }
    // The one caption that does something takes the keyboard focus; as the only control of the
    // window it has the focus whenever the window is active. Its mark is white like the lines,
    // which shows on the black ground where the caption's blue would hardly.
    lblTick[daysRemainingIndex]->makePressable(white);
    for (std::size_t i = 0; i < lblDiplay.size(); ++i) {
        lblDiplay[i] = new ValueLabel(tr(diplayMeaning[i]), QString::fromUtf16(diplayDesign[i].text), this);
        applyDesign(lblDiplay[i], diplayDesign[i], u"lblDiplay_"_qs + QString::number(i), black, red);
    }
}

void frmKelVora::createLines()
{
    for (std::size_t i = 0; i < Line1.size(); ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(u"Line1_"_qs + QString::number(i));
        line->setGeometry(0, fromTwips(lineTops[i]), fromTwips(lineRight), 1);
        // drawn all the same by the white ground; the shape tells assistive technologies it is a separator
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        paint(line, white, white);
        Line1[i] = line;
    }
}

void frmKelVora::createTimers()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_qs);
    Timer1->setInterval(startTimerMs);
    connect(Timer1, &QTimer::timeout, this, &frmKelVora::Timer1_Timer);
    Timer1->start();

    // a coarse timer may fire up to 5 % early, which would cut the 15 seconds short
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_qs);
    Timer2->setInterval(autoMinimiseMs);
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, &frmKelVora::Timer2_Timer);

    m_firstMinimiseWait = new QTimer(this);
    m_firstMinimiseWait->setSingleShot(true);
    m_firstMinimiseWait->setInterval(firstMinimiseWait);
    connect(m_firstMinimiseWait, &QTimer::timeout, this, &frmKelVora::comeUpOnceDown);
    m_firstMinimiseWait->start();

    m_secondBoundary = new SecondBoundary(this);
    connect(m_secondBoundary, &SecondBoundary::reached, this, &frmKelVora::runTickerPass);
}

void frmKelVora::createMenu()
{
    m_menu = new ContextMenu(this);
    connect(m_menu, &ContextMenu::earlierRunsRequested, this, &frmKelVora::earlierRunsRequested);
    connect(m_menu, &ContextMenu::statusItemToggled, this, &frmKelVora::statusItemToggled);
}

void frmKelVora::setStatusItemShown(bool shown)
{
    m_menu->setStatusItemShown(shown);
}

void frmKelVora::contextMenuEvent(QContextMenuEvent *event)
{
    holdUpWhile([this, event] { m_menu->exec(event->globalPos()); });
}

void frmKelVora::Timer1_Timer()
{
    Timer1->stop();
    StartTicker();
}

void frmKelVora::lblTick_Click(int Index)
{
    if (Index != daysRemainingIndex) {
        return;
    }
    bool confirmed = false;
    QString typed;
    holdUpWhile([&] {
        typed = QInputDialog::getText(
            this, programTitle.toString(), targetDatePrompt.toString(), QLineEdit::Normal, QString(), &confirmed);
        TargetDate = confirmed ? typed : QString();
        UpdateReDays();
    });
}

void frmKelVora::holdUpWhile(const std::function<void()> &asking)
{
    m_comeUp.setAsking(true);
    Timer2->stop();
    asking();
    m_comeUp.setAsking(false);
    // the full time again once the user has answered, so the result can be read
    armAutoMinimise();
}

void frmKelVora::UpdateReDays()
{
    const DaysRemaining shown = daysRemaining(TargetDate, m_clock.now().date(), QLocale());
    lblDiplay[daysRemainingIndex]->setText(shown.text);
    lblDiplay[daysRemainingIndex]->setToolTip(shown.toolTip);
}

void frmKelVora::Timer2_Timer()
{
    setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    Timer2->stop();
}

void frmKelVora::StartTicker()
{
    m_tickerRunning = true;
    runTickerPass();
}

void frmKelVora::comeUp(const QByteArray &activation)
{
    const ComeUpRules::Arrival arrival = m_comeUp.arrive(activation, m_firstMinimiseWait->isActive());
    if (arrival.overtaken) {
        completeLaunch(windowHandle(), *arrival.overtaken);
    }
    if (!arrival.showNow) {
        return;
    }
    // the full time from this request, also for a window that is up already
    Timer2->stop();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateForLaunch(windowHandle(), activation);
    armAutoMinimise();
}

void frmKelVora::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    // A countdown belongs to the restore that started it: once the window is minimised, whoever
    // minimised it, the next restore gets its full 15 seconds.
    if (isMinimized()) {
        Timer2->stop();
    }
    // a restore must arm the auto-minimise at once, not at the next second
    if (m_tickerRunning) {
        runTickerPass();
    }
}

bool frmKelVora::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != windowHandle()) {
        return QWidget::eventFilter(watched, event);
    }
    // the window system's word, on platforms whose native events do not carry the window manager's
    if (event->type() == QEvent::WindowStateChange) {
        noteFirstMinimise();
    }
    // a restored window shows on screen a moment after its state has changed, and only then it counts
    // as restored (see isShownNormal)
    if (event->type() == QEvent::Expose && m_tickerRunning) {
        runTickerPass();
    }
    return QWidget::eventFilter(watched, event);
}

bool frmKelVora::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // Qt's X11 window reports no change of state when the window manager grants the minimise that Qt
    // already believed in; the window manager's own property change comes here
    noteFirstMinimise();
    // Qt reports no change of state either when the window manager grants a come-up, since Qt's
    // state says normal from the request on; the countdown would start at the next second, up to a
    // second late (measured on GNOME Shell 43: 15.0 to 15.9 s after the window showed)
    if (m_comeUp.request() == ComeUpRules::Request::UntilShown) {
        armAutoMinimise();
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void frmKelVora::noteFirstMinimise()
{
    if (m_comeUp.hasBeenMinimised() || !isMinimisedByWindowManager(windowHandle())) {
        return;
    }
    if (m_comeUp.noteFirstMinimise()) {
        // from the event loop: this runs inside the handling of the window manager's event
        QMetaObject::invokeMethod(this, &frmKelVora::comeUpOnceDown, Qt::QueuedConnection);
    }
}

void frmKelVora::comeUpOnceDown()
{
    m_firstMinimiseWait->stop();
    if (const std::optional<QByteArray> activation = m_comeUp.takeUntilFirstMinimise()) {
        comeUp(*activation);
    }
}

void frmKelVora::runTickerPass()
{
    const RunningTime::Step step = m_runningTime.observeSecond(m_clock.now().time().second());
    if (step.minuteCounted) {
        m_log->write(step.atMinute);
        if (step.hourCounted) {
            UpdateReDays();
        }
    }
    if (step.secondChanged) {
        // the title first: while minimised it is all that shows, and the labels can wait a moment
        if (titleCarriesRunningTime()) {
            setWindowTitle(runningTimeCaption(m_runningTime.counters()));
        }
        showCounters();
    }
    armAutoMinimise();
    m_secondBoundary->armForNextSecond();
}

void frmKelVora::holdLog()
{
    m_log->hold();
}

void frmKelVora::releaseLog()
{
    m_log->release();
}

void frmKelVora::showCounters()
{
    const Counters &counters = m_runningTime.counters();
    lblDiplay[3]->setText(counters.TickSec.text());
    lblDiplay[2]->setText(counters.TickMin.text());
    lblDiplay[1]->setText(counters.TickHour.text());
    lblDiplay[0]->setText(counters.TickDay.text());
}

void frmKelVora::armAutoMinimise()
{
    // start() would restart a running countdown, and then a restored window would never minimise
    if (Timer2->isActive() || !m_comeUp.mayCountDown() || !isShownNormal()) {
        return;
    }
    Timer2->start();
    // the countdown of a come-up starts here, when the window manager shows the window, as after a
    // restore from the taskbar; and the later start's launcher may stop showing it as starting
    if (const std::optional<QByteArray> activation = m_comeUp.takeUntilShown()) {
        completeLaunch(windowHandle(), *activation);
    }
}

bool frmKelVora::titleCarriesRunningTime() const
{
    // The title carries the running time for as long as the window manager keeps the window
    // minimised, whatever the program asked for: a desktop may refuse or delay a come-up (GNOME's
    // focus-stealing prevention, a window manager that hangs), and Qt's state then says normal.
    return isMinimized() || isMinimisedByWindowManager(windowHandle());
}

bool frmKelVora::isShownNormal() const
{
    // Only a window that the window manager has minimised and that shows on screen again is restored.
    // A window manager may pass a window that starts minimised through the normal state first: marco
    // without showing it, KWin on screen for 6 to 70 ms. A countdown started then would run on while
    // the window is minimised and cut the user's first restore short. Qt's state may lag behind the
    // window manager's by then, so the window manager has the last word.
    const bool shownNormal = windowHandle()->isExposed()
        && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    return shownNormal && !isMinimisedByWindowManager(windowHandle());
}
