// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

/// Wakes the program when the wall clock's second changes.
/// On Linux a timer file set to the absolute next second of the real-time clock wakes within
/// tens of microseconds of it, and at once when the clock is set; a relative timeout there
/// wakes a millisecond or more late, as the kernel lets it slip by a thousandth. Elsewhere a
/// precise Qt timer is set for the time left to the next second.
class SecondBoundary : public QObject
{
    Q_OBJECT

public:
    explicit SecondBoundary(QObject *parent = nullptr);
    ~SecondBoundary() override;

    /// Arms a single wake at the next second boundary, replacing one already armed.
    void armForNextSecond();

Q_SIGNALS:
    void reached();

private:
    void onWake();

    QTimer *m_timer = nullptr;
    // Linux only, the one place of the program that calls the system directly
    int m_timerFile = -1;
    QSocketNotifier *m_notifier = nullptr;
};
