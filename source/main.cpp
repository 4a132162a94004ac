// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "clock.h"
#include "frmkelvora.h"

#include <QApplication>

#include <cstdio>

namespace
{
// Chooses the window system before Qt starts, since Qt aborts with a stack of messages when it
// finds none. Returns false, after one line on stderr, when there is no desktop to show on.
bool prepareWindowSystem()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return true;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("kelvora: no X11 display (DISPLAY is not set); start it from a desktop session, "
                   "or under xvfb-run\n",
            stderr);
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
    if (!prepareWindowSystem()) {
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(frmKelVora::programTitle.toString());

    frmKelVora window(systemClock());
    window.showMinimized();
    return app.exec();
}
