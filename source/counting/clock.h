// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>

/// Where the program reads the local date and time; tests put a fixed one in its place.
class Clock
{
public:
    virtual ~Clock() = default;
    /// The current local date and time, to the millisecond.
    virtual QDateTime now() const = 0;
};

/// The machine's local clock.
class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

/// The one system clock that the program shares.
const Clock &systemClock();
