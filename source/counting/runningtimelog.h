// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class Clock;
struct Counters;

/// Keeps "kelvora.log" in the current directory holding one whole line: the newest
/// counted minute. Each line replaces the file atomically, so a crash, a power cut or a
/// full disk leaves the previous line, never an empty or half-written file.
/// A failure is reported once on stderr, with the path and the system's reason, and its
/// end once more; nothing else depends on it.
class RunningTimeLog
{
public:
    static constexpr QStringView fileName = u"kelvora.log";

    /// The file lies in the directory that is current now.
    explicit RunningTimeLog(const Clock &clock);

    /// Replaces the line with the counters and the clock's time read after the file has
    /// been opened. Returns whether the new line is in place.
    bool write(const Counters &counters);

private:
    void reportFailure(const QString &reason);
    void reportRecovery();

    const Clock &m_clock;
    const QString m_path;
    bool m_failing = false;
};
