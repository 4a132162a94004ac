// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runslogging.h"

// only warnings by default: what it says in debug is of no use to a user, who must not see it
Q_LOGGING_CATEGORY(lcRuns, "kelvora.runs", QtWarningMsg)
