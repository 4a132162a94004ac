// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class ClockWake;
class QTimer;

/// Wakes the program when the wall clock's second changes: with the system's wake at a moment of
/// the wall clock where there is one (clockwake.h), else with a precise Qt timer set for the time
/// left to the next second.
class SecondBoundary : public QObject
{
    Q_OBJECT

public:
    explicit SecondBoundary(QObject *parent = nullptr);

    /// Arms a single wake at the next second boundary, replacing one already armed.
    void armForNextSecond();

Q_SIGNALS:
    void reached();

private:
    ClockWake *m_clockWake = nullptr;
    QTimer *m_timer = nullptr;
};
