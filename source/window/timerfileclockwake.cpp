// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "clockwake.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

namespace
{
// A timer file set to the absolute next second of the real-time clock; the one place of the
// program that calls the system directly.
class TimerFileClockWake final : public ClockWake
{
public:
    TimerFileClockWake(int timerFile, QObject *parent)
        : ClockWake(parent), m_timerFile(timerFile), m_notifier(qintptr(timerFile), QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
            // drains the expiry count, or the cancellation that a set clock causes
            std::uint64_t expiries = 0;
            [[maybe_unused]] const ssize_t got = ::read(m_timerFile, &expiries, sizeof expiries);
            Q_EMIT rang();
        });
    }

    ~TimerFileClockWake() override
    {
        // the notifier goes before the file it watches
        m_notifier.setEnabled(false);
        ::close(m_timerFile);
    }

    void armForNextSecond() override
    {
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        itimerspec next {};
        next.it_value.tv_sec = now.tv_sec + 1;
        // a clock set meanwhile ends the wait at once, so the display follows it without delay
        timerfd_settime(m_timerFile, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &next, nullptr);
    }

private:
    const int m_timerFile;
    QSocketNotifier m_notifier;
};
} // namespace

ClockWake *ClockWake::create(QObject *parent)
{
    const int timerFile = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    return timerFile >= 0 ? new TimerFileClockWake(timerFile, parent) : nullptr;
}
