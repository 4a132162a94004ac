// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "clock.h"
#include "commandline.h"
#include "frmkelvora.h"
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include "x11display.h"
#endif

#include <QApplication>

#include <cstdio>

namespace
{
// Chooses the window system before Qt starts, since Qt aborts with a stack of messages when the
// one it wants cannot be reached. Returns false, after one line on stderr, when there is no desktop
// to show on. A platform the user chose is left to Qt, errors included.
bool prepareWindowSystem()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (const QString problem = x11DisplayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "kelvora: %s\n", qUtf8Printable(problem));
        return false;
    }
    // Qt cannot learn on Wayland that a window is minimised, so it goes through XWayland there
    qputenv("QT_QPA_PLATFORM", "xcb");
#endif
    return true;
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
    if (!prepareWindowSystem()) {
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(frmKelVora::programTitle.toString());

    frmKelVora window(systemClock());
    window.showMinimized();
    return app.exec();
}
