// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "processes.h"

#include <QSysInfo>

#include <cerrno>
#include <signal.h>

bool isProcessRunning(qint64 pid)
{
    // signal 0 only asks; a process of another user answers EPERM, and runs
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

QString lockHostName()
{
    return QSysInfo::machineHostName();
}
