// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

/// Learns that the desktop session ends under the program, at logout or shutdown, so that the
/// program can end as it should and say how it ended. On Linux the session's end comes as SIGTERM
/// (logout, shutdown, a service manager), SIGHUP (the terminal or session gone) or SIGINT (Ctrl+C),
/// or from a session manager of X11's session protocol; on Windows as the session's end messages,
/// after which Windows ends the program itself.
/// Make one, once the application exists.
class SessionEnd : public QObject
{
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

    /// Whether the session has begun to end.
    bool isEnding() const { return m_ending; }

Q_SIGNALS:
    /// The program should quit now. Where the system ends the program itself, as Windows does once
    /// the application has been told it is about to quit, it never comes.
    void quitRequested();

private:
    void begin();

    bool m_ending = false;
};
