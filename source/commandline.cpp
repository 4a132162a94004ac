// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include "languages.h"
#include "runhistory.h"
#include "runreport.h"
#include "sessionend.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace
{
struct RunsReportText {
    Q_DECLARE_TR_FUNCTIONS(KelVora)
};

// Written out whole, since Qt's own help text wants an application object, and that is what this
// answers without; the lines stay within 80 columns for a terminal.
const char helpText[] = R"(Usage: kelvora [--help | --version | --runs[=FORMAT]]

A small window that shows how long it has been running: counted days, hours
and minutes beside the clock's second. It starts minimised, and its taskbar
entry then reads like "ZUD Evid D:2 H:3 M:4 S:17".

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  --runs[=FORMAT]
                 Print the earlier runs, newest first, and exit: when each
                 started and ended or was last seen, the counted time, the
                 clock's span where it differs, how it ended and the folder.
                 FORMAT is text (a table and a line of figures, the default),
                 csv (RFC 4180, a header row) or json.

One KelVora counts in a directory: started again where one already counts,
it asks that one to bring its window up, prints its process id and exits.

Files:
  kelvora.log    In the directory it is started from: one line with the date,
                 the time and the running time, rewritten each counted minute.
  $XDG_STATE_HOME/kelvora/runs.csv (~/.local/state/kelvora/runs.csv)
                 Every run, one line each: when it started, its last counted
                 minute, when and how it ended (closed, session-ended,
                 unexpected), its folder. A run that was killed, crashed or
                 lost its power is written as unexpected by the next start.

Environment:
  QT_QPA_PLATFORM  The Qt platform to show on. Unset, KelVora uses X11 on the
                   display DISPLAY names (XWayland on a Wayland desktop).

Exit status:
  0  the window was closed, the session ended (SIGTERM, SIGHUP, SIGINT),
     or --help, --version or --runs answered
  1  no display to show on, or the history of runs cannot be read; one
     line on standard error says why
  2  an option or argument it does not take
  3  another KelVora counts in this directory but does not answer
)";

// Prints the runs of the user's history in @p format; returns the status to exit with.
int printRuns(RunsFormat format)
{
    // a report ends on a signal as any command does, however long a slow disk makes it
    releaseSessionEnd();
    // the table's words and the figures in the user's language, which Qt's translators give only
    // once an application object exists; one without a display, so that ssh still gets its answer
    int argc = 1;
    char name[] = "kelvora";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    installTranslations(app);

    RunsReader reader(runHistoryFolder());
    const RunsRead read = writeRunsReport(reader, format, [](QByteArrayView bytes) {
        std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stdout);
        // a reader at the other end of a pipe gets each block as it is made
        std::fflush(stdout);
    });
    if (const QString damage = read.damage(); !damage.isEmpty()) {
        std::fprintf(stderr, "kelvora: %s\n", qUtf8Printable(damage));
    }
    if (!read.opened) {
        std::fprintf(stderr, "kelvora: %s\n",
            qUtf8Printable(RunsReportText::tr("cannot read the history of runs %1").arg(read.opened.failure().text)));
        return 1;
    }
    return 0;
}
} // namespace

// Parses everything first, then refuses, then answers, so one bad argument stops the others from
// being answered: "--help --bogus" prints no help and returns exitStatusUsage. It calls parse()
// and not process(), since process() needs an application object and ends the program itself.
std::optional<int> answerCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")}, {});
    // The value name is what makes this option take a value; the two above have none and are plain
    // flags. The descriptions stay empty because the help text does not come from the parser.
    const QCommandLineOption runsOption(QStringLiteral("runs"), {}, QStringLiteral("format"));
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    parser.addOption(runsOption);

    // the format may be left out, which Qt's parser does not allow for an option with a value
    QStringList given = arguments;
    // Only an argument that is exactly "--runs" changes, so "--runs=csv" keeps its format. Without
    // this the parser would take the next argument as the value; with it, "--runs csv" leaves
    // "csv" as a positional argument, which is refused below.
    std::replace(given.begin(), given.end(), u"--runs"_qs, u"--runs=text"_qs);
    QString refusal;
    // The first failing check gives the only refusal. Where --runs is given more than once,
    // value() returns the last one, so "--runs=xml --runs" passes as text.
    if (!parser.parse(given)) {
        refusal = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        refusal = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(runsOption) && !runsFormatNamed(parser.value(runsOption))) {
        refusal = QStringLiteral("Unknown format '%1' for --runs: text, csv or json.").arg(parser.value(runsOption));
    }
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "kelvora: %s Try 'kelvora --help'.\n", qUtf8Printable(refusal));
        return exitStatusUsage;
    }
    // Help comes before version, and version before the runs, whatever their order on the command
    // line.
    if (parser.isSet(helpOption)) {
        std::fputs(helpText, stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("kelvora %s\n", KELVORA_VERSION);
        return 0;
    }
    if (parser.isSet(runsOption)) {
        // Dereferenced without a check because the refusal chain has already returned for a value
        // that names no format.
        return printRuns(*runsFormatNamed(parser.value(runsOption)));
    }
    return std::nullopt;
}
