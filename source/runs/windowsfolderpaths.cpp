// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "folderpaths.h"

#include <QDir>
#include <QFile>

// Windows keeps names as text, which Qt's names hold whole.
QByteArray currentFolderPath()
{
    return QFile::encodeName(QDir::toNativeSeparators(QDir::currentPath()));
}
