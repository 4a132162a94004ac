// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "languages.h"

#include <QCoreApplication>
#include <QString>

QString qtTranslationsFolder()
{
    // Qt's own path is the one its build was configured with, on the build machine; the zip and the
    // installer put the translations beside the program instead
    return QCoreApplication::applicationDirPath() + u"/translations";
}
