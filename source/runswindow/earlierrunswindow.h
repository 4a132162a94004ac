// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class Clock;
class QFileSystemWatcher;
class QLabel;
class QTableView;
class QThread;
class QTimer;
class RunsPicture;
class RunsTableModel;

/// The window of earlier runs: a line about the history when there is something to say of it, a
/// picture of the last four weeks, a line of figures, and the runs as a table, newest first. It
/// reads the history in a thread of its own, as one may hold 100,000 runs, and again while it is open
/// whenever a run starts or ends, keeping the run that has the focus where it was. The table takes
/// the keyboard focus; Escape and its Close button close it.
class EarlierRunsWindow : public QWidget
{
    Q_OBJECT

public:
    static QString title() { return tr("Earlier runs – KelVora"); }

    /// For the history in @p historyFolder; "now" in the picture is @p clock's.
    EarlierRunsWindow(const QString &historyFolder, const Clock &clock, QWidget *parent = nullptr);
    /// Waits for a read still under way.
    ~EarlierRunsWindow() override;

    /// Reads the history afresh, in a thread of its own; historyShown() follows once it shows.
    void readHistory();

Q_SIGNALS:
    /// The runs of the last read are in the window.
    void historyShown();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct Read;
    struct Place;
    void showRead(Read &read);
    void watchHistory();
    bool isHistoryUnwatched() const;
    void checkLiveRuns();
    Place placeOfFocus() const;
    void keepPlace(const Place &place);

    const QString m_folder;
    const Clock &m_clock;
    QLabel *m_note = nullptr;
    RunsPicture *m_picture = nullptr;
    std::array<QLabel *, 5> m_figures {};
    QTableView *m_table = nullptr;
    RunsTableModel *m_model = nullptr;
    QFileSystemWatcher *m_historyWatch = nullptr;
    // a run's end writes the history and then removes its own file: one read for both
    QTimer *m_readSoon = nullptr;
    // a run killed leaves its files as they were: only its lock, let go, tells
    QTimer *m_liveRunsCheck = nullptr;
    QStringList m_liveLocks;
    QList<QThread *> m_readers;
    // only the latest read shows; one that a close or a later read overtook is dropped
    quint64 m_readNumber = 0;
};
