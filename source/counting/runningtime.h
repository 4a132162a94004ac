// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

/// A counter that is empty until it is first set, then a whole number.
/// Empty counts as 0 in arithmetic and comparisons but has the empty text,
/// so a label shows nothing until its counter has been set.
class CounterValue
{
public:
    CounterValue() = default;
    explicit CounterValue(qint64 value) : m_value(value) { }

    bool isEmpty() const { return !m_value.has_value(); }
    /// The value, 0 while empty.
    qint64 value() const { return m_value.value_or(0); }
    /// The decimal digits of the value without leading zeros, or the empty text
    /// while empty: e.g. "" before the first set, then "0", "5", "17".
    QString text() const;

    void advance() { m_value = value() + 1; }
    void reset() { m_value = 0; }

    bool operator==(const CounterValue &) const = default;

private:
    std::optional<qint64> m_value;
};

/// The four running-time counters, named as the window and the log know them.
struct Counters {
    CounterValue TickSec; ///< the clock's second of the minute as last seen, 0 to 59
    CounterValue TickMin; ///< counted minutes within the counted hour
    CounterValue TickHour; ///< counted hours within the counted day, 0 to 23
    CounterValue TickDay; ///< counted days, never wraps

    bool operator==(const Counters &) const = default;
};

/// The caption the minimised window carries: the counters joined with their
/// markers, empty counters contributing nothing,
/// e.g. "ZUD Evid D:2 H:3 M:4 S:17", or "ZUD Evid D: H: M: S:17" before the first minute.
QString runningTimeCaption(const Counters &counters);

/// The counting rules. Fed the clock's second of the minute whenever it may have
/// changed, it counts a minute each time the second arrives at 59 from another one,
/// an hour every 60 counted minutes and a day every 24 counted hours.
/// It reads no clock itself, so any sequence of seconds can be replayed.
class RunningTime
{
public:
    static constexpr int lastSecond = 59;
    static constexpr int minutesPerHour = 60;
    static constexpr int hoursPerDay = 24;

    /// What one observation of the clock's second did.
    struct Step {
        bool secondChanged = false;
        bool minuteCounted = false;
        bool hourCounted = false;
        /// The counters as the log sees them at a counted minute: the minute already
        /// advanced (1 to 60), the hour and day not yet. Meaningful when minuteCounted.
        Counters atMinute;
    };

    /// Takes the clock's second of the minute (0 to 59) and applies the rules.
    /// A second equal to the last one seen (empty counts as 0) changes nothing;
    /// e.g. seconds 57, 58, 59 count one minute, and 59 again right after counts none.
    Step observeSecond(int second);

    const Counters &counters() const { return m_counters; }

private:
    void countHour();

    Counters m_counters;
};
