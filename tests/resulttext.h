// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"

#include <QString>

/// What @p result tells, for a comparison that shows it: "succeeded", or its failure's whole text,
/// e.g. "cannot keep this run in the history of runs: cannot make the folder /tmp/state".
inline QString told(const Result &result)
{
    return result ? QStringLiteral("succeeded") : result.failure().text;
}
