// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "secondboundary.h"

#include <QDateTime>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace
{
constexpr qint64 msPerSecond = 1000;
}

SecondBoundary::SecondBoundary(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_LINUX
    m_timerFile = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_timerFile >= 0) {
        m_notifier = new QSocketNotifier(qintptr(m_timerFile), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SecondBoundary::onWake);
        return;
    }
#endif
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SecondBoundary::reached);
}

SecondBoundary::~SecondBoundary()
{
#ifdef Q_OS_LINUX
    if (m_timerFile >= 0) {
        // the notifier goes before the file it watches
        delete m_notifier;
        ::close(m_timerFile);
    }
#endif
}

void SecondBoundary::armForNextSecond()
{
#ifdef Q_OS_LINUX
    if (m_timerFile >= 0) {
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        itimerspec next {};
        next.it_value.tv_sec = now.tv_sec + 1;
        // a clock set meanwhile ends the wait at once, so the display follows it without delay
        timerfd_settime(m_timerFile, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &next, nullptr);
        return;
    }
#endif
    m_timer->start(int(msPerSecond - QDateTime::currentMSecsSinceEpoch() % msPerSecond));
}

void SecondBoundary::onWake()
{
#ifdef Q_OS_LINUX
    // drains the expiry count, or the cancellation that a set clock causes
    std::uint64_t expiries = 0;
    [[maybe_unused]] const ssize_t got = ::read(m_timerFile, &expiries, sizeof expiries);
#endif
    Q_EMIT reached();
}
