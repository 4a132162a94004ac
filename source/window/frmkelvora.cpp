// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "frmkelvora.h"

#include "activation.h"
#include "captionlabel.h"
#include "clock.h"
#include "desktopnotifier.h"
#include "secondboundary.h"
#include "targetdate.h"
#include "valuelabel.h"
#include "windowmanager.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace
{
constexpr int twipsPerPixel = 15;
constexpr int startTimerMs = 10;
// how long a window manager may take to put the starting window down; one that never does (none
// at all, or one that refuses) shows the window after this time on a later start's request
constexpr std::chrono::seconds firstMinimiseWait {3};
constexpr int daysRemainingIndex = 4;
constexpr QStringView targetDatePrompt = u"Target Date?";

constexpr QColor blue {0, 0, 255};
constexpr QColor red {255, 0, 0};
constexpr QColor black {0, 0, 0};
constexpr QColor white {255, 255, 255};

struct LabelDesign {
    const char16_t *text;
    int left, top, width, height; // twips
    Qt::Alignment alignment;
};

constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

constexpr std::array<LabelDesign, 5> tickDesign {{
    {u"Days", 100, 45, 405, 255, centred},
    {u"Hours", 120, 405, 450, 255, centred},
    {u"Min", 600, 405, 300, 255, centred},
    {u"Sec", 960, 405, 285, 255, centred},
    {u"Days Remaining:", 0, 1080, 1245, 255, leftAligned},
}};

constexpr std::array<LabelDesign, 5> diplayDesign {{
    {u"", 600, 0, 405, 255, centred},
    {u"", 120, 645, 405, 255, centred},
    {u"", 510, 645, 405, 255, centred},
    {u"0", 885, 645, 405, 255, centred},
    {u"0", 1320, 1080, 885, 255, centred},
}};

// what each value counts, read out with it by assistive technologies
constexpr std::array<const char *, 5> diplayMeaning {QT_TRANSLATE_NOOP("frmKelVora", "Days"),
    QT_TRANSLATE_NOOP("frmKelVora", "Hours"), QT_TRANSLATE_NOOP("frmKelVora", "Minutes"),
    QT_TRANSLATE_NOOP("frmKelVora", "Second"), QT_TRANSLATE_NOOP("frmKelVora", "Days remaining")};

// the separators run from the left edge to 2280 twips, one pixel high
constexpr std::array<int, 2> lineTops {360, 960};
constexpr int lineRight = 2280;

constexpr int clientWidth = 2310;
constexpr int clientHeight = 1335;

constexpr int fromTwips(int twips)
{
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

QRect pixelRect(const LabelDesign &design)
{
    return QRect(fromTwips(design.left), fromTwips(design.top), fromTwips(design.width), fromTwips(design.height));
}

QIcon programIcon()
{
    QIcon icon;
    for (const QFileInfo &image : QDir(u":/icons"_qs).entryInfoList(QDir::Files)) {
        icon.addFile(image.filePath());
    }
    return icon;
}

QFont labelFont()
{
    // "MS Sans Serif" 8.25 pt where it exists, otherwise a narrow sans-serif face of that size, since
    // the wider common faces cut "Days Remaining:" and "Hours" at the labels' fixed widths
    QFont font(QStringList {u"MS Sans Serif"_qs, u"Liberation Sans Narrow"_qs}, -1, QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

// The desktop has no separate menu-text and window-text colours here: both are the palette's
// window-text colour, black in the usual schemes.
QColor systemTextColour(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

void paint(QWidget *widget, const QColor &background, const QColor &foreground)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, foreground);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void applyDesign(DesignLabel *label, const LabelDesign &design, const QString &objectName, const QColor &background,
    const QColor &foreground)
{
    label->setObjectName(objectName);
    label->setGeometry(pixelRect(design));
    label->setAlignment(design.alignment);
    label->setFont(labelFont());
    paint(label, background, foreground);
}
} // namespace

frmKelVora::frmKelVora(const Clock &clock, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_clock(clock)
    , m_log(clock)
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
    m_notifier = desktopNotifier(windowIcon(), this);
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
        lblDiplay[i]
            = new ValueLabel(tr(diplayMeaning[i]), QString::fromUtf16(diplayDesign[i].text), this);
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
    m_menu = new QMenu(this);
    connect(
        m_menu->addAction(earlierRunsItem()), &QAction::triggered, this, &frmKelVora::earlierRunsRequested);
    m_statusItemAction = m_menu->addAction(statusItemItem());
    m_statusItemAction->setCheckable(true);
    connect(m_statusItemAction, &QAction::triggered, this, &frmKelVora::statusItemToggled);
    // the menu key and a right click come as a context menu event; Shift+F10 is the other key for
    // it on Linux and Windows alike, which Qt leaves to the program
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        contextMenuEvent(&event);
    });
}

void frmKelVora::setStatusItemShown(bool shown)
{
    m_statusItemAction->setChecked(shown);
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
    m_asking = true;
    Timer2->stop();
    asking();
    m_asking = false;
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
    // Mutter, asked to show a window before it has minimised it as the window asked at its start,
    // minimises it all the same: a double click on a launcher left the window down.
    if (!m_hasBeenMinimised && m_firstMinimiseWait->isActive()) {
        if (!m_comeUpOnceDown.isNull()) {
            completeLaunch(windowHandle(), m_comeUpOnceDown);
        }
        m_comeUpOnceDown = activation.isNull() ? QByteArray("") : activation;
        return;
    }
    // the full time from this request, also for a window that is up already
    Timer2->stop();
    // a window the window manager has not minimised yet comes up all the same, and is restored
    m_hasBeenMinimised = true;
    // an earlier request that the desktop has not met is overtaken by this one
    if (!m_pendingComeUp.isNull()) {
        completeLaunch(windowHandle(), m_pendingComeUp);
    }
    // a platform that hands nothing over sends an empty activation, which is a request all the same
    m_pendingComeUp = activation.isNull() ? QByteArray("") : activation;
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
    // as restored (see isNormalState)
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
    if (!m_pendingComeUp.isNull()) {
        armAutoMinimise();
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void frmKelVora::noteFirstMinimise()
{
    if (m_hasBeenMinimised) {
        return;
    }
    m_hasBeenMinimised = isMinimisedByWindowManager(windowHandle());
    if (m_hasBeenMinimised && !m_comeUpOnceDown.isNull()) {
        // from the event loop: this runs inside the handling of the window manager's event
        QMetaObject::invokeMethod(this, &frmKelVora::comeUpOnceDown, Qt::QueuedConnection);
    }
}

void frmKelVora::comeUpOnceDown()
{
    m_firstMinimiseWait->stop();
    if (!m_comeUpOnceDown.isNull()) {
        comeUp(std::exchange(m_comeUpOnceDown, QByteArray()));
    }
}

void frmKelVora::runTickerPass()
{
    const RunningTime::Step step = m_runningTime.observeSecond(m_clock.now().time().second());
    if (step.minuteCounted) {
        writeLog(step.atMinute);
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
    m_logHeld = true;
}

void frmKelVora::releaseLog()
{
    m_logHeld = false;
    if (m_minuteHeld) {
        writeLog(*std::exchange(m_minuteHeld, std::nullopt));
    }
}

void frmKelVora::writeLog(const Counters &atMinute)
{
    if (m_logHeld) {
        m_minuteHeld = atMinute;
        return;
    }
    const RunningTimeLog::Written written = m_log.write(atMinute);
    if (written.notice) {
        const LogNotice &notice = *written.notice;
        m_notifier->notify(notice.summary(), notice.body(),
            notice.failing ? DesktopNotifier::Weight::Warning : DesktopNotifier::Weight::Information);
    }
    Q_EMIT minuteCounted(written.minute);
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
    if (m_asking || Timer2->isActive() || !isNormalState()) {
        return;
    }
    Timer2->start();
    // the countdown of a come-up starts here, when the window manager shows the window, as after a
    // restore from the taskbar; and the later start's launcher may stop showing it as starting
    if (!m_pendingComeUp.isNull()) {
        completeLaunch(windowHandle(), std::exchange(m_pendingComeUp, QByteArray()));
    }
}

bool frmKelVora::titleCarriesRunningTime() const
{
    // The title carries the running time for as long as the window manager keeps the window
    // minimised, whatever the program asked for: a desktop may refuse or delay a come-up (GNOME's
    // focus-stealing prevention, a window manager that hangs), and Qt's state then says normal.
    return isMinimized() || isMinimisedByWindowManager(windowHandle());
}

bool frmKelVora::isNormalState() const
{
    // Only a window that the window manager has minimised and that shows on screen again is restored.
    // A window manager may pass a window that starts minimised through the normal state first: marco
    // without showing it, KWin on screen for 6 to 70 ms. A countdown started then would run on while
    // the window is minimised and cut the user's first restore short. Qt's state may lag behind the
    // window manager's by then, so the window manager has the last word.
    const bool shownNormal = windowHandle()->isExposed()
        && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    return m_hasBeenMinimised && shownNormal && !isMinimisedByWindowManager(windowHandle());
}
