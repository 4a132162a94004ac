// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include <QCommandLineParser>

#include <cstdio>

namespace
{
// Written out whole, since Qt's own help text wants an application object, and that is what this
// answers without; the lines stay within 80 columns for a terminal.
const char helpText[] = R"(Usage: kelvora [--help | --version]

A small window that shows how long it has been running: counted days, hours
and minutes beside the clock's second. It starts minimised, and its taskbar
entry then reads like "ZUD Evid D:2 H:3 M:4 S:17".

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

One KelVora counts in a directory: started again where one already counts,
it asks that one to bring its window up, prints its process id and exits.

Files:
  kelvora.log    In the directory it is started from: one line with the date,
                 the time and the running time, rewritten each counted minute.

Environment:
  QT_QPA_PLATFORM  The Qt platform to show on. Unset, KelVora uses X11 on the
                   display DISPLAY names (XWayland on a Wayland desktop).

Exit status:
  0  the window was closed, or --help or --version answered
  1  no display to show on; one line on standard error says why
  2  an option or argument it does not take
  3  another KelVora counts in this directory but does not answer
)";
} // namespace

std::optional<int> answerCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")}, {});
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    QString refusal;
    if (!parser.parse(arguments)) {
        refusal = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        refusal = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    }
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "kelvora: %s Try 'kelvora --help'.\n", qUtf8Printable(refusal));
        return exitStatusUsage;
    }
    if (parser.isSet(helpOption)) {
        std::fputs(helpText, stdout);
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::printf("kelvora %s\n", KELVORA_VERSION);
        return 0;
    }
    return std::nullopt;
}
