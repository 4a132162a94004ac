// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runhistory.h"

#include <QDir>

// The XDG base directories: a user's state that outlives a session but is not worth a backup.
// A relative XDG_STATE_HOME is invalid, and then the default holds.
QString runHistoryFolder()
{
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() % u"/.local/state";
    return QDir::cleanPath(base % u"/kelvora");
}
