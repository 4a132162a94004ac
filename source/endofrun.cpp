// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "endofrun.h"

#include "clock.h"
#include "countingclaim.h"
#include "lostruns.h"
#include "runhistory.h"
#include "sessionend.h"

#include <cstdio>
#include <cstdlib>

EndOfRun::EndOfRun(
    CurrentRun &run, LostRunsFold &fold, CountingClaim &claim, const SessionEnd &sessionEnd, QObject *parent)
    : QObject(parent), m_run(run), m_fold(fold), m_claim(claim), m_sessionEnd(sessionEnd)
{
}

void EndOfRun::endAsTheProgramQuits()
{
    end(m_sessionEnd.isEnding() ? RunEnd::SessionEnded : RunEnd::Closed);
}

void EndOfRun::endAsTheDisplayIsLost()
{
    end(RunEnd::SessionEnded);
    // what else would run as the program ends belongs to a program that goes on ending; Qt's
    // platform would meanwhile end it with status 1
    std::fflush(nullptr);
    std::_Exit(0);
}

void EndOfRun::end(RunEnd how)
{
    if (std::exchange(m_ended, true)) {
        return;
    }
    // the fold holds the history's lock, which the end needs
    m_fold.wait();
    if (const Result finished = m_run.finish(how, systemClock().now()); !finished) {
        std::fprintf(stderr, "kelvora: %s\n", qUtf8Printable(finished.failure().text));
    }
    m_claim.release();
}
