// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "languages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace
{
bool installTranslation(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QLocale(), name, u"_"_qs, folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
} // namespace

void installTranslations(QCoreApplication &app)
{
    // only where the program speaks the language, so that its dialogs do not mix two languages
    if (installTranslation(app, u"kelvora"_qs, u":/i18n"_qs)) {
        installTranslation(app, u"qtbase"_qs, qtTranslationsFolder());
    }
}
