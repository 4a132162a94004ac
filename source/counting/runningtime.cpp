// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runningtime.h"

// Turns a stream of clock seconds into counted minutes, hours and days, and the counters into
// text. observeSecond() counts a minute on each arrival at the last second and hands a full hour
// to countHour(), which carries it into the day.
QString CounterValue::text() const
{
    return m_value ? QString::number(*m_value) : QString();
}

QString runningTimeCaption(const Counters &counters)
{
    return u"ZUD Evid D:" % counters.TickDay.text() % u" H:" % counters.TickHour.text() % u" M:"
        % counters.TickMin.text() % u" S:" % counters.TickSec.text();
}

RunningTime::Step RunningTime::observeSecond(int second)
{
    Step step;
    if (m_counters.TickSec.value() == second) {
        return step;
    }
    step.secondChanged = true;
    m_counters.TickSec = CounterValue(second);
    if (second != lastSecond) {
        return step;
    }

    m_counters.TickMin.advance();
    step.minuteCounted = true;
    // the log sees the 60th minute before it rolls into the hour
    step.atMinute = m_counters;
    if (m_counters.TickMin.value() >= minutesPerHour) {
        step.hourCounted = true;
        countHour();
    }
    return step;
}

void RunningTime::countHour()
{
    // Carried counters are set to 0, not emptied: 23 h and a 60th minute end as one more day, "0"
    // hours and "0" minutes.
    m_counters.TickMin.reset();
    m_counters.TickHour.advance();
    if (m_counters.TickHour.value() >= hoursPerDay) {
        m_counters.TickDay.advance();
        m_counters.TickHour.reset();
    }
}
