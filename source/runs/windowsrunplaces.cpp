// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runhistory.h"

#include <QStandardPaths>

// The user's own local application data, %LOCALAPPDATA%, where the installer's shortcuts keep
// their log too.
QString runHistoryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) % u"/KelVora";
}
