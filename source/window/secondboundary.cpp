// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "secondboundary.h"

#include "clockwake.h"

#include <QDateTime>
#include <QTimer>

namespace
{
constexpr qint64 msPerSecond = 1000;
}

SecondBoundary::SecondBoundary(QObject *parent) : QObject(parent), m_clockWake(ClockWake::create(this))
{
    if (m_clockWake) {
        connect(m_clockWake, &ClockWake::rang, this, &SecondBoundary::reached);
        // m_timer stays null on this path, so armForNextSecond() has to test m_clockWake first.
        return;
    }
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SecondBoundary::reached);
}

void SecondBoundary::armForNextSecond()
{
    if (m_clockWake) {
        m_clockWake->armForNextSecond();
        return;
    }
    // At 250 ms into a second this waits 750 ms; exactly on a boundary it waits 1000, not 0, which
    // would fire again at once.
    m_timer->start(int(msPerSecond - QDateTime::currentMSecsSinceEpoch() % msPerSecond));
}
