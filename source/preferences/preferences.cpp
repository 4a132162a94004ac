// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace
{
struct PreferencesText {
    Q_DECLARE_TR_FUNCTIONS(Preferences)
};
constexpr QStringView statusItemKey = u"statusItem";
} // namespace

Preferences::Preferences(const QString &path) : m_path(path)
{
    // only the word written below: any other text would be true to QVariant
    const QString shown = QSettings(m_path, QSettings::IniFormat).value(statusItemKey.toString()).toString();
    m_statusItemShown = shown.compare(u"true", Qt::CaseInsensitive) == 0;
}

QString Preferences::userPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/kelvora/kelvora.conf";
}

Result Preferences::setStatusItemShown(bool shown)
{
    m_statusItemShown = shown;
    // Written whole and renamed into place, as QSettings reads it: QSettings tells no reason when it
    // cannot write, and the user should learn it.
    QDir().mkpath(QFileInfo(m_path).path());
    QSaveFile file(m_path);
    const QByteArray text = "[General]\n" + statusItemKey.toLatin1() + '=' + (shown ? "true" : "false") + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        const QString path = QDir::toNativeSeparators(m_path);
        const QString reason = file.errorString();
        return Failure::said(PreferencesText::tr("cannot keep the setting in %1: %2").arg(path, reason), path, reason);
    }
    return Result::success();
}
