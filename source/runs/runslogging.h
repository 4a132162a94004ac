// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

/// What the history of runs passes over in silence, for a developer: a run's file that holds no
/// run, a fold's journal that cannot be read, a run still not kept. Off unless asked for, e.g.
/// QT_LOGGING_RULES="kelvora.runs.debug=true" prints "kelvora.runs: passed over: ...". The user's
/// own lines ("kelvora: ...") never go through it.
Q_DECLARE_LOGGING_CATEGORY(lcRuns)
