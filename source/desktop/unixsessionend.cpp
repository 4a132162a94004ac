// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "sessionend.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace
{
constexpr std::array<int, 3> sessionSignals {SIGTERM, SIGHUP, SIGINT};

// A signal handler may do next to nothing; it tells the event loop through a socket pair.
std::array<int, 2> wakeUp {-1, -1};

extern "C" void noteSessionSignal(int signal)
{
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &number, 1);
}

void setSessionSignalsBlocked(bool blocked)
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : sessionSignals) {
        sigaddset(&set, signal);
    }
    ::sigprocmask(blocked ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}
} // namespace

void holdSessionEnd()
{
    setSessionSignalsBlocked(true);
}

void releaseSessionEnd()
{
    setSessionSignalsBlocked(false);
}

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    // a session manager that speaks X11's session protocol asks first, as Windows does, and then
    // ends the program its own way
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { m_ending = true; });
    // what holdSessionEnd() held comes once the handler is there, and without a handler as it would
    const auto releaseHeld = qScopeGuard([] { releaseSessionEnd(); });
    if (wakeUp[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeUp.data()) != 0) {
        return;
    }
    auto *notifier = new QSocketNotifier(qintptr(wakeUp[1]), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char number = 0;
        [[maybe_unused]] const ssize_t read = ::read(wakeUp[1], &number, 1);
        begin();
    });
    struct sigaction action {
    };
    action.sa_handler = noteSessionSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : sessionSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

SessionEnd::~SessionEnd()
{
    // from here on a signal ends the program as it would have without this
    struct sigaction standard {
    };
    standard.sa_handler = SIG_DFL;
    for (const int signal : sessionSignals) {
        ::sigaction(signal, &standard, nullptr);
    }
}

void SessionEnd::begin()
{
    if (m_ending) {
        return;
    }
    m_ending = true;
    Q_EMIT quitRequested();
}
