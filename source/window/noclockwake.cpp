// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "clockwake.h"

// Elsewhere the second boundary waits with a precise Qt timer.
ClockWake *ClockWake::create(QObject *)
{
    return nullptr;
}
