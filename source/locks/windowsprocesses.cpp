// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "processes.h"

#include <QFile>

#include <qt_windows.h>

bool isProcessRunning(qint64 pid)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process) {
        // no such process; any other refusal is one that runs
        return GetLastError() != ERROR_INVALID_PARAMETER;
    }
    DWORD exitCode = 0;
    const bool running = !GetExitCodeProcess(process, &exitCode) || exitCode == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

bool removeUnheldLockFile(const QString &fileName)
{
    // Qt's holder keeps its file open without sharing its removal, so Windows refuses it
    return QFile::remove(fileName);
}

QString lockHostName()
{
    // Qt takes the computer name, which needs no name lookup
    return qEnvironmentVariable("COMPUTERNAME");
}
