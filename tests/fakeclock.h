// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "clock.h"

/// A clock that stands where the test puts it.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(const QDateTime &now = {}) : m_now(now) { }
    QDateTime now() const override { return m_now; }
    void set(const QDateTime &now) { m_now = now; }

private:
    QDateTime m_now;
};
