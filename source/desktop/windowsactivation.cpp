// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "activation.h"

#include <windows.h>

// Windows lets only the process that the user last worked with bring a window to the front. A
// start that the user has just made is that process, and passes the right on to the one that runs;
// nothing else needs handing over.
QByteArray activationOfThisLaunch(qint64 holderPid)
{
    AllowSetForegroundWindow(DWORD(holderPid));
    return {};
}
