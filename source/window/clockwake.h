// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

/// A wake at a moment of the wall clock itself, where the system offers one: on Linux a timer
/// file on the real-time clock, which wakes within tens of microseconds of the moment and at once
/// when the clock is set. A relative timeout wakes a millisecond or more late, as the kernel lets
/// it slip by a thousandth, and knows nothing of a clock that is set.
class ClockWake : public QObject
{
    Q_OBJECT

public:
    /// The system's wake, owned by @p parent, or none where the system has none to give.
    static ClockWake *create(QObject *parent);

    using QObject::QObject;

    /// Wakes once at the start of the wall clock's next second, in place of a wake already set.
    virtual void armForNextSecond() = 0;

Q_SIGNALS:
    void rang();
};
