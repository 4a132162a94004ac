// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "claimplaces.h"

#include <QStandardPaths>

namespace
{
// the session's runtime folder ($XDG_RUNTIME_DIR), only the user's own, and emptied at each boot
QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
} // namespace

QString claimLockPath(const QString &key)
{
    return runtimeFolder() % u'/' % key % u".lock";
}

// a local socket there, where the other users cannot reach it
QString claimServerName(const QString &key)
{
    return runtimeFolder() % u'/' % key % u".socket";
}
