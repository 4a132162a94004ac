// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

/// Holds the session's end back from the first moment of a start until a SessionEnd takes it, so
/// that a start asked to end within its first milliseconds, before the application exists, ends as
/// one asked later does: with its run recorded as ended with the session, and status 0. On Linux
/// SIGTERM, SIGHUP and SIGINT wait, blocked, and the SessionEnd made later takes those that came;
/// on Windows, where the end comes as messages to the application, it does nothing. Call it first
/// in main(), e.g. a SIGTERM 5 ms after the start then ends the program once its event loop runs.
void holdSessionEnd();

/// Lets what holdSessionEnd() held act as it would without it, at once for what has come: for an
/// answer on the command line, which ends on a signal as any command does.
void releaseSessionEnd();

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
