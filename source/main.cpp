// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"
#include "activation.h"
#include "clock.h"
#include "commandline.h"
#include "countingclaim.h"
#include "desktopnotifier.h"
#include "display.h"
#include "displayloss.h"
#include "earlierruns.h"
#include "endofrun.h"
#include "folderpaths.h"
#include "frmkelvora.h"
#include "languages.h"
#include "lostruns.h"
#include "preferences.h"
#include "runfigures.h"
#include "runhistory.h"
#include "runningtimelog.h"
#include "runsaccessibility.h"
#include "sessionend.h"
#include "statusitem.h"
#include "taskbarbadge.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace
{
// What a start says once the application object exists, which Qt's translators need; what it says
// before, to a later start and in the command line's help and refusals, stays as it is written.
struct StartText {
    Q_DECLARE_TR_FUNCTIONS(KelVora)
};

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
        // by its relative name, which reaches a folder whose name is no valid text
        finishInterruptedReplace(QDir(u"."_qs));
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

// A problem as standard error has it, "cannot ...", as a sentence for a notification: "Cannot ....".
QString asSentence(const QString &problem)
{
    return problem.at(0).toUpper() + problem.mid(1) + u'.';
}

// Tells the user, on standard error and in the desktop's notifications, what the start found in the
// history of runs: runs that ended unexpectedly, and every problem that keeps the history from being
// written or read, a line each on standard error and together in one notification, as one cause (a
// full disk) may stand behind several.
void tellWhatTheStartFound(
    const QList<RunRecord> &lostRuns, const QList<Failure> &problems, const QIcon &icon, QObject *parent)
{
    if (!lostRuns.isEmpty()) {
        const LostRunsNotice notice = lostRunsNotice(lostRuns);
        std::fprintf(stderr, "%s\n", qUtf8Printable(notice.consoleLine));
        desktopNotifier(icon, parent)->notify(notice.summary, notice.body, DesktopNotifier::Weight::Warning);
    }
    if (problems.isEmpty()) {
        return;
    }
    QStringList sentences;
    for (const Failure &problem : problems) {
        std::fprintf(stderr, "kelvora: %s\n", qUtf8Printable(problem.text));
        // what failed and why before the path, where a notification list that cuts the text shows them
        sentences.append(asSentence(problem.reasonFirst()));
    }
    const QString body = StartText::tr("%1 Counting goes on.").arg(sentences.join(u' '));
    desktopNotifier(icon, parent)
        ->notify(StartText::tr("The history of runs needs attention"), body, DesktopNotifier::Weight::Warning);
}

// Shows the running time where the desktop shows no title: on the window's taskbar button or its
// launcher, and in the status area once the user has asked for it there, which is remembered.
void showRunningTimeAtAGlance(frmKelVora &window, Preferences &preferences)
{
    TaskbarBadge *badge = taskbarBadge(window.windowHandle(), &window);
    StatusItem *status = statusItem(window.windowIcon(), &window);
    const auto showCounted = [badge, status](qint64 countedMinutes) {
        badge->showCounted(countedMinutes);
        status->showCounted(countedMinutes);
    };
    showCounted(0);
    QObject::connect(&window, &frmKelVora::minuteCounted, status,
        [showCounted](const LoggedMinute &minute) { showCounted(minute.countedMinutes()); });

    DesktopNotifier *notifier = desktopNotifier(window.windowIcon(), status);
    // before the item is first shown, which may find no room at once; the setting stays as the user
    // chose it, for a status area added later or on another desktop
    QObject::connect(status, &StatusItem::nowhereToShow, notifier, [notifier](const QString &advice) {
        std::fprintf(stderr, "%s\n",
            qUtf8Printable(
                StartText::tr("kelvora: this desktop shows no status area for the running time. %1").arg(advice)));
        notifier->notify(StartText::tr("This desktop shows no status area"),
            StartText::tr("The running time cannot show there. %1").arg(advice), DesktopNotifier::Weight::Warning);
    });
    window.setStatusItemShown(preferences.statusItemShown());
    status->setShown(preferences.statusItemShown());
    QObject::connect(&window, &frmKelVora::statusItemToggled, status, [&preferences, status, notifier](bool shown) {
        status->setShown(shown);
        if (const Result kept = preferences.setStatusItemShown(shown); !kept) {
            const QString problem = kept.failure().text;
            std::fprintf(stderr, "kelvora: %s\n", qUtf8Printable(problem));
            notifier->notify(StartText::tr("KelVora cannot keep this setting for its next start"), asSentence(problem),
                DesktopNotifier::Weight::Warning);
        }
    });
    QObject::connect(status, &StatusItem::activated, &window, [&window] { window.comeUp(activationOfRequestNow()); });
    QObject::connect(status, &StatusItem::quitRequested, &window, &QWidget::close);
}

// What the application needs before any window: its name, its language, what screen readers learn
// of its controls.
void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(frmKelVora::programTitle.toString());
    installTranslations(app);
    installAccessibleInterfaces();
    installRunsAccessibleInterfaces();
}

void answerLaterStarts(CountingClaim &claim)
{
    if (!claim.answerLaterStarts()) {
        std::fprintf(stderr, "%s\n",
            qUtf8Printable(StartText::tr("kelvora: a later start in %1 cannot reach this one (%2)")
                               .arg(claim.folder(), claim.problem())));
    }
}

// Records the run's start in the history; returns what kept it from it, for the start's notice.
QList<Failure> startRun(CurrentRun &run)
{
    if (const Result started = run.start(systemClock().now()); !started) {
        return {started.failure()};
    }
    return {};
}

// The runs that earlier starts left in the history are folded while the window comes up; the log
// in this folder may hold the last minute of a run lost here, which the fold reads first.
void foldWhileTheWindowComesUp(LostRunsFold &fold, frmKelVora &window, const QList<Failure> &startProblems)
{
    window.holdLog();
    QObject::connect(&fold, &LostRunsFold::folded, &window, [&window, startProblems](const FoldedRuns &folded) {
        window.releaseLog();
        tellWhatTheStartFound(folded.lostRuns, folded.problems + startProblems, window.windowIcon(), &window);
    });
}

// The window of earlier runs, from the window's menu, following the running time while it is open.
void offerEarlierRuns(frmKelVora &window, EarlierRuns &earlierRuns)
{
    QObject::connect(&window, &frmKelVora::earlierRunsRequested, &earlierRuns, &EarlierRuns::bringUp);
    QObject::connect(&window, &frmKelVora::minuteCounted, &earlierRuns, &EarlierRuns::followRunningTime);
}

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}
} // namespace

int main(int argc, char *argv[])
{
    // a start asked to end before the application and its SessionEnd exist still ends as it should
    holdSessionEnd();
    // before the display is looked at, so that a terminal without one (ssh) still gets its answer
    if (const std::optional<int> status = answerCommandLine(commandLineArguments(argc, argv))) {
        return *status;
    }
    CountingClaim claim(QDir::current());
    if (const std::optional<int> status = settleClaim(claim)) {
        return *status;
    }
    if (const Result display = chooseWindowSystem(); !display) {
        std::fprintf(stderr, "kelvora: %s\n", qUtf8Printable(display.failure().text));
        return 1;
    }
    QApplication app(argc, argv);
    prepareApplication(app);
    // before the run is in the history, so that a session that ends while it starts ends it cleanly
    SessionEnd sessionEnd;
    QObject::connect(&sessionEnd, &SessionEnd::quitRequested, &app, &QCoreApplication::quit);
    answerLaterStarts(claim);

    const QString historyFolder = runHistoryFolder();
    CurrentRun run(historyFolder, currentFolderPath());
    const QList<Failure> startProblems = startRun(run);
    LostRunsFold fold(historyFolder);
    EndOfRun endOfRun(run, fold, claim, sessionEnd);
    // written as the application quits, which at the end of a Windows session is the last the
    // program does before Windows ends it
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &endOfRun, &EndOfRun::endAsTheProgramQuits);
    DisplayLoss displayLoss;
    QObject::connect(&displayLoss, &DisplayLoss::lost, &endOfRun, &EndOfRun::endAsTheDisplayIsLost);

    frmKelVora window(systemClock());
    foldWhileTheWindowComesUp(fold, window, startProblems);
    QObject::connect(&claim, &CountingClaim::comeUpRequested, &window, &frmKelVora::comeUp);
    QObject::connect(
        &window, &frmKelVora::minuteCounted, &window, [&run](const LoggedMinute &minute) { run.noteMinute(minute); });
    EarlierRuns earlierRuns(historyFolder, systemClock(), window.windowIcon());
    offerEarlierRuns(window, earlierRuns);
    Preferences preferences(Preferences::userPath());
    showRunningTimeAtAGlance(window, preferences);
    window.showMinimized();
    fold.start();
    return app.exec();
}
