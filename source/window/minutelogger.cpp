// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "minutelogger.h"

#include "desktopnotifier.h"

#include <utility>

// Each counted minute enters through write(), which keeps it while the log is held, and otherwise
// writes its line, passes on a notice if one came back, and then emits minuteCounted.
MinuteLogger::MinuteLogger(const Clock &clock, const QIcon &icon, QObject *parent)
    : QObject(parent), m_log(clock), m_notifier(desktopNotifier(icon, this))
{
}

void MinuteLogger::write(const Counters &counters)
{
    if (m_held) {
        m_minuteHeld = counters;
        return;
    }
    const RunningTimeLog::Written written = m_log.write(counters);
    if (written.notice) {
        const LogNotice &notice = *written.notice;
        m_notifier->notify(notice.summary(), notice.body(),
            notice.failing ? DesktopNotifier::Weight::Warning : DesktopNotifier::Weight::Information);
    }
    Q_EMIT minuteCounted(written.minute);
}

void MinuteLogger::hold()
{
    m_held = true;
}

void MinuteLogger::release()
{
    m_held = false;
    if (m_minuteHeld) {
        // m_held must already be false here, or write() would keep the minute again. The exchange
        // empties the place, so another release() does not write it twice.
        write(*std::exchange(m_minuteHeld, std::nullopt));
    }
}
