// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "claimplaces.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace
{
// Without a session (cron, su, a container) there is no runtime folder. Qt would then choose one
// in the temporary folder, and say so on standard error at every start; this chooses one there
// quietly, the user's alone as Qt's is. Empty when a folder of that name is not the user's alone.
QString fallbackRuntimeFolder()
{
    const QString folder = QDir::tempPath() % u"/kelvora-" % QString::number(::getuid());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo info(folder);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    if (!info.isDir() || info.isSymLink() || info.ownerId() != ::getuid() || (info.permissions() & others)) {
        return {};
    }
    return folder;
}

// the session's runtime folder ($XDG_RUNTIME_DIR), only the user's own, and emptied at each boot
QString runtimeFolder()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString fallback = fallbackRuntimeFolder();
        // Qt's own platform looks for the runtime folder once the window starts: this one, quietly
        if (!fallback.isEmpty()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fallback));
        }
        return fallback;
    }
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString inRuntimeFolder(const QString &name)
{
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QString() : folder % u'/' % name;
}
} // namespace

QString claimLockPath(const QString &key)
{
    return inRuntimeFolder(key % u".lock");
}

// a local socket there, where the other users cannot reach it
QString claimServerName(const QString &key)
{
    return inRuntimeFolder(key % u".socket");
}
