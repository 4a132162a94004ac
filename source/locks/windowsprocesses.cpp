// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "processes.h"

#include <QDir>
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

bool isLockFileHeld(const QString &fileName)
{
    // Qt's holder keeps its file open for writing and shares only its reading
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(fileName).utf16()),
        GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    }
    CloseHandle(file);
    return false;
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
