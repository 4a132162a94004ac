// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"
#include "activation.h"
#include "clock.h"
#include "commandline.h"
#include "countingclaim.h"
#include "display.h"
#include "frmkelvora.h"
#include "runningtimelog.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace
{
// The running one answers within milliseconds once its event loop runs; a start of its own may
// take a few seconds on a busy machine before it listens.
constexpr std::chrono::seconds handOverTimeout {5};

// Makes this the one start that counts in the current folder, or hands over to the one that does
// and returns the status to exit with. Only the start that counts there tidies up after a run that
// was killed while it replaced the log.
std::optional<int> settleClaim(CountingClaim &claim)
{
    switch (claim.claim()) {
    case CountingClaim::Outcome::Claimed:
        finishInterruptedReplace(QDir::current());
        return std::nullopt;
    case CountingClaim::Outcome::Unchecked:
        std::fprintf(stderr, "kelvora: cannot tell whether KelVora already counts in %s (%s); counting anyway\n",
            qUtf8Printable(claim.folder()), qUtf8Printable(claim.problem()));
        return std::nullopt;
    case CountingClaim::Outcome::HeldElsewhere:
        break;
    }
    if (claim.askHolderToComeUp(handOverTimeout, activationOfThisLaunch(claim.holder()))) {
        // whether the desktop lets the window come up is its own to say
        std::printf("kelvora: already counting in %s (process %lld); asked it to come up\n",
            qUtf8Printable(claim.folder()), claim.holder());
        return 0;
    }
    // the one that held the folder may have ended meanwhile
    if (claim.claim() == CountingClaim::Outcome::Claimed) {
        return settleClaim(claim);
    }
    std::fprintf(stderr, "kelvora: KelVora (process %lld) counts in %s, but %s; nothing started\n", claim.holder(),
        qUtf8Printable(claim.folder()), qUtf8Printable(claim.problem()));
    return exitStatusHolderSilent;
}
} // namespace

int main(int argc, char *argv[])
{
    // before the display is looked at, so that a terminal without one (ssh) still gets its answer
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (const std::optional<int> status = answerCommandLine(arguments)) {
        return *status;
    }
    CountingClaim claim(QDir::current());
    if (const std::optional<int> status = settleClaim(claim)) {
        return *status;
    }
    if (const QString problem = chooseWindowSystem(); !problem.isEmpty()) {
        std::fprintf(stderr, "kelvora: %s\n", qUtf8Printable(problem));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(frmKelVora::programTitle.toString());
    installAccessibleInterfaces();
    if (!claim.answerLaterStarts()) {
        std::fprintf(stderr, "kelvora: a later start in %s cannot reach this one (%s)\n",
            qUtf8Printable(claim.folder()), qUtf8Printable(claim.problem()));
    }

    frmKelVora window(systemClock());
    QObject::connect(&claim, &CountingClaim::comeUpRequested, &window, &frmKelVora::comeUp);
    window.showMinimized();
    return app.exec();
}
