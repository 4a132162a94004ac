// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QObject>

#include <memory>

class Clock;
class EarlierRunsWindow;

/// The one window of earlier runs: opened on request, brought up again when it is already open,
/// and each time with the history read afresh.
class EarlierRuns : public QObject
{
    Q_OBJECT

public:
    /// For the history in @p historyFolder, "now" read from @p clock, the window showing @p icon.
    EarlierRuns(const QString &historyFolder, const Clock &clock, const QIcon &icon, QObject *parent = nullptr);
    ~EarlierRuns() override;

    /// Shows the window, or brings it up if it is open, and reads the history into it.
    void bringUp();

    /// Reads the history again into the window while it is open, as at a counted minute of the
    /// program's own run, whose counted time it shows.
    void followRunningTime();

    /// The window, once it has been opened; nothing before.
    EarlierRunsWindow *window() const { return m_window.get(); }

private:
    const QString m_folder;
    const Clock &m_clock;
    const QIcon m_icon;
    std::unique_ptr<EarlierRunsWindow> m_window;
};
