// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "claimplaces.h"

#include <QDir>

// Windows' own runtime folder is the home folder; the user's temporary folder is the user's alone.
QString claimLockPath(const QString &key)
{
    return QDir::tempPath() % u'/' % key % u".lock";
}

// a named pipe, whose names all users share; the key tells the users apart, and the pipe lets in
// the user's own processes only
QString claimServerName(const QString &key)
{
    return key;
}
