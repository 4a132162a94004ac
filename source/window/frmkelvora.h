// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "comeuprules.h"
#include "runningtime.h"
#include "runningtimelog.h"

#include <QWidget>

#include <array>
#include <functional>

class CaptionLabel;
class Clock;
class ContextMenu;
class MinuteLogger;
class SecondBoundary;
class ValueLabel;
class QFrame;
class QTimer;

/// The one window: it shows the running time and carries it in its title while
/// minimised, and puts itself back into the minimised state after a restore.
class frmKelVora : public QWidget
{
    Q_OBJECT

public:
    /// The program's title: the window's caption at start and the prompt's title.
    static constexpr QStringView programTitle = u"KelVora";
    /// How long a restored window stays up before it minimises itself again.
    static constexpr int autoMinimiseMs = 15000;

    explicit frmKelVora(const Clock &clock, QWidget *parent = nullptr);

    /// Comes up as a restore from the taskbar does, and minimises itself again 15 seconds after the
    /// window manager has shown it; for a later start in the same folder, which counts nothing
    /// itself, with the @p activation that its launch carried (see activation.h).
    void comeUp(const QByteArray &activation);

    /// Keeps "kelvora.log" as it stands until releaseLog(): it may hold the last minute of a run
    /// lost in this folder, which the history has to read first. A minute counted meanwhile is
    /// written then.
    void holdLog();
    void releaseLog();

    /// Checks or clears "Running time in the status area", as the user chose before.
    void setStatusItemShown(bool shown);

Q_SIGNALS:
    /// At each counted minute, once its log line has been written or has failed: the minute as
    /// the line records it.
    void minuteCounted(const LoggedMinute &minute);
    /// The user chose "Earlier runs…" in the context menu.
    void earlierRunsRequested();
    /// The user checked or cleared "Running time in the status area" in the context menu.
    void statusItemToggled(bool shown);

protected:
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void createLabels();
    void createLines();
    void createTimers();
    void createMenu();

    void Timer1_Timer();
    void Timer2_Timer();
    void lblTick_Click(int Index);
    void StartTicker();
    void UpdateReDays();
    void runTickerPass();
    void noteFirstMinimise();
    void comeUpOnceDown();
    void showCounters();
    void armAutoMinimise();
    void holdUpWhile(const std::function<void()> &asking);
    bool isShownNormal() const;
    bool titleCarriesRunningTime() const;

    std::array<CaptionLabel *, 5> lblTick {};
    std::array<ValueLabel *, 5> lblDiplay {};
    std::array<QFrame *, 2> Line1 {};
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    // wakes the ticker when the clock's second changes
    SecondBoundary *m_secondBoundary = nullptr;
    MinuteLogger *m_log = nullptr;
    ContextMenu *m_menu = nullptr;

    const Clock &m_clock;
    RunningTime m_runningTime;
    bool m_tickerRunning = false;
    ComeUpRules m_comeUp;
    // how long a request waits for the window manager's first minimise, at most
    QTimer *m_firstMinimiseWait = nullptr;
    QString TargetDate;
};
