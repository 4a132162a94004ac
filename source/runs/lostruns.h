// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"
#include "runrecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QFile;
class QThread;

/// What a fold of the runs left in running/ did.
struct FoldedRuns {
    /// The runs that had ended unexpectedly and are now written as such, oldest first.
    QList<RunRecord> lostRuns;
    /// Each thing that keeps the history from being read or written, its text for one line each,
    /// e.g. "cannot keep the history of runs: /home/ann/.local/state/kelvora/runs.csv: Is a directory".
    QList<Failure> problems;
};

/// Writes into the history in @p historyFolder, in one append, each run of running/ whose process
/// is gone: as ended unexpectedly, with the last minute that its folder's log holds when that is
/// the run's, or with the end it wrote itself before it was killed. Safe beside other KelVoras
/// folding, starting and ending: each run is written once, a kill at any moment included. Call it
/// before this run writes its folder's log, as that may hold a lost run's last minute.
[[nodiscard]] FoldedRuns foldLostRuns(const QString &historyFolder);

/// The names of the runs' files in running/ of @p historyFolder whose runs a fold that was stopped
/// short has written into @p history already, within its first @p upTo bytes, e.g.
/// {"4321-1797421590000.run"}: a reader takes those runs from the history alone, as the next fold
/// will only remove their files. None where no fold was stopped after its append.
QStringList runFilesFoldedInto(QFile &history, qint64 upTo, const QString &historyFolder);

/// foldLostRuns() in a thread of its own, so that the window of a start does not wait for the
/// thousands of runs a crash loop may leave. The program's end waits for it, as a fold stopped
/// halfway is for the next start to finish.
class LostRunsFold : public QObject
{
    Q_OBJECT

public:
    /// For the history in @p historyFolder; nothing is folded before start().
    explicit LostRunsFold(const QString &historyFolder, QObject *parent = nullptr);
    ~LostRunsFold() override;

    void start();
    /// Returns once the fold has ended, at once where it never started.
    void wait();

Q_SIGNALS:
    /// In the thread of this object, once the fold has ended.
    void folded(const FoldedRuns &folded);

private:
    const QString m_historyFolder;
    FoldedRuns m_folded;
    QThread *m_thread = nullptr;
};
