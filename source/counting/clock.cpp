// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "clock.h"

const Clock &systemClock()
{
    static const SystemClock clock;
    return clock;
}
