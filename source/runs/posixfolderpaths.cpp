// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "folderpaths.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Gets the working folder's path as the system's own bytes, undecoded, and empty when getcwd()
// fails.
QByteArray currentFolderPath()
{
    QByteArray path(256, Qt::Uninitialized);
    while (::getcwd(path.data(), size_t(path.size())) == nullptr) {
        // Only ERANGE is cured by a larger buffer: 256 bytes, then 512.
        if (errno != ERANGE) {
            return {};
        }
        path.resize(path.size() * 2);
    }
    path.truncate(qsizetype(std::strlen(path.constData())));
    return path;
}
