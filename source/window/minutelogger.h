// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "runningtimelog.h"

#include <QObject>

#include <optional>

class DesktopNotifier;
class QIcon;

/// Writes each counted minute into "kelvora.log" and tells the user in the desktop's notifications
/// when its lines stop being written and when they are written again.
class MinuteLogger : public QObject
{
    Q_OBJECT

public:
    /// The notifications carry @p icon.
    MinuteLogger(const Clock &clock, const QIcon &icon, QObject *parent);

    /// Writes the line of the minute the @p counters have just counted, or keeps it while held.
    void write(const Counters &counters);

    /// Keeps "kelvora.log" as it stands until release(): it may hold the last minute of a run
    /// lost in this folder, which the history has to read first. A minute counted meanwhile is
    /// written then.
    void hold();
    void release();

Q_SIGNALS:
    /// Once a minute's line has been written or has failed: the minute as the line records it.
    void minuteCounted(const LoggedMinute &minute);

private:
    RunningTimeLog m_log;
    // where a log that cannot be written is told, for those who never see standard error
    DesktopNotifier *m_notifier = nullptr;
    bool m_held = false;
    std::optional<Counters> m_minuteHeld;
};
