// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

class QCoreApplication;
class QString;

/**
 * Installs in @p app the program's texts and Qt's own (the buttons of a dialog, the command-line
 * parser's words) in the user's language, where translations of them are there: the program's are
 * built into it, Qt's come from qtTranslationsFolder(). A language without them keeps the English
 * the sources are written in, as the C locale does. E.g. with LANGUAGE=de the prompt's buttons read
 * "OK" and "Abbrechen", and `kelvora --runs` heads its table "Gestartet".
 */
void installTranslations(QCoreApplication &app);

/**
 * The folder that holds Qt's own translations (qtbase_de.qm and the others) for this platform: Qt's
 * own on Linux (Debian's qt6-translations-l10n fills it), the program's folder's translations\ on
 * Windows, where the zip and the installer lay them out. E.g. "/usr/share/qt6/translations".
 */
QString qtTranslationsFolder();
