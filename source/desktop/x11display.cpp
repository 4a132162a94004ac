// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "display.h"

#include "sessionbus.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <unistd.h>

#include <array>
#include <cstdio>

namespace
{
// libxcb writes an X server's reason for refusing a connection straight to standard error. This
// catches it for as long as the object lives, so that the user reads it within one line of ours.
class StandardErrorCatch
{
public:
    StandardErrorCatch()
    {
        std::fflush(stderr);
        std::array<int, 2> ends {};
        if (::pipe(ends.data()) != 0) {
            return;
        }
        // a server's reason is at most 255 bytes, far below what a pipe holds, so nothing blocks
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::close(ends[1]);
        m_caught = ends[0];
    }

    ~StandardErrorCatch()
    {
        restore();
        if (m_caught >= 0) {
            ::close(m_caught);
        }
    }

    StandardErrorCatch(const StandardErrorCatch &) = delete;
    StandardErrorCatch &operator=(const StandardErrorCatch &) = delete;

    /// Gives standard error back and returns what was written to it meanwhile, blanks trimmed.
    QString take()
    {
        restore();
        QByteArray text;
        std::array<char, 256> chunk {};
        ssize_t got = 0;
        // every writing end is closed now, so the reads end at what was written
        while (m_caught >= 0 && (got = ::read(m_caught, chunk.data(), chunk.size())) > 0) {
            text.append(chunk.data(), got);
        }
        return QString::fromLocal8Bit(text).simplified();
    }

private:
    void restore()
    {
        if (m_saved >= 0) {
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }

    int m_saved = -1;
    int m_caught = -1;
};

struct DisplayText {
    Q_DECLARE_TR_FUNCTIONS(Display)
};

// what a user without a display to show on can do
QString startHint()
{
    return DisplayText::tr("start KelVora from a desktop session, or under xvfb-run");
}

// Whether libxcb's @p connectionError to @p display is none, and else what it means to the user.
Result connected(int connectionError, const QString &display, const QString &serverReason)
{
    switch (connectionError) {
    case 0:
        return Result::success();
    case XCB_CONN_CLOSED_PARSE_ERR:
        return Failure::said(DisplayText::tr("DISPLAY \"%1\" is not an X11 display name").arg(display));
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return Failure::said(DisplayText::tr("the X server of display %1 has no such screen").arg(display));
    case XCB_CONN_ERROR:
        if (serverReason.isEmpty()) {
            return Failure::said(
                DisplayText::tr("no X server answers on display %1 (it may have ended); %2").arg(display, startHint()));
        }
        // the usual refusal is a missing or stale authorization cookie
        return Failure::said(DisplayText::tr("the X server of display %1 refused the connection: %2 "
                                             "(is XAUTHORITY the authorization file of this display?)")
                                 .arg(display, serverReason),
            {}, serverReason);
    default:
        return Failure::said(DisplayText::tr("cannot connect to the X server of display %1 (libxcb error %2)")
                                 .arg(display, QString::number(connectionError)));
    }
}

// Whether the X11 display that DISPLAY names can take the window, and else why not. It opens and
// closes a connection as Qt is about to, so that a display that is not set, has no server or
// refuses the connection is told plainly instead of in Qt's abort.
Result x11DisplayAnswers()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        return Failure::said(DisplayText::tr("no X11 display (DISPLAY is not set); %1").arg(startHint()));
    }
    StandardErrorCatch serverReason;
    // asking for the screen number makes libxcb check that the screen exists, as Qt's connection does
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return connected(error, display, serverReason.take());
}
} // namespace

Result chooseWindowSystem()
{
    declineBusOfOurOwn();
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return Result::success();
    }
    if (Result answers = x11DisplayAnswers(); !answers) {
        return answers;
    }
    // Qt cannot learn on Wayland that a window is minimised, so it goes through XWayland there
    qputenv("QT_QPA_PLATFORM", "xcb");
    return Result::success();
}
