// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class CountingClaim;
class CurrentRun;
class LostRunsFold;
class SessionEnd;
enum class RunEnd;

/// Ends this start's run once, however the program ends: writes how the run ended into the history
/// of runs and gives up the claim on its folder.
class EndOfRun : public QObject
{
    Q_OBJECT

public:
    EndOfRun(CurrentRun &run, LostRunsFold &fold, CountingClaim &claim, const SessionEnd &sessionEnd,
        QObject *parent = nullptr);

    /// The application quits: the window was closed, or the session ends.
    void endAsTheProgramQuits();
    /// The display has gone, and with it the session: the run ends with it, and the program with
    /// status 0, before Qt's X11 platform would end it with status 1.
    void endAsTheDisplayIsLost();

private:
    void end(RunEnd how);

    CurrentRun &m_run;
    LostRunsFold &m_fold;
    CountingClaim &m_claim;
    const SessionEnd &m_sessionEnd;
    bool m_ended = false;
};
