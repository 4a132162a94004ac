// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

/// What a fold of the runs left in running/ did.
struct FoldedRuns {
    /// The runs that had ended unexpectedly and are now written as such, oldest first.
    QList<RunRecord> lostRuns;
    /// Each thing that keeps the history from being read or written, for one line each, e.g.
    /// "cannot keep the history of runs /home/ann/.local/state/kelvora/runs.csv: Is a directory".
    QStringList problems;
};

/// Writes into the history in @p historyFolder, in one append, each run of running/ whose process
/// is gone: as ended unexpectedly, with the last minute that its folder's log holds when that is
/// the run's, or with the end it wrote itself before it was killed. Safe beside other KelVoras
/// folding, starting and ending: each run is written once, a kill at any moment included. Call it
/// before this run counts, as the log in its folder may hold a lost run's last minute.
[[nodiscard]] FoldedRuns foldLostRuns(const QString &historyFolder);
