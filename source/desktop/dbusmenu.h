// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QStringList>

class QDBusConnection;

/// A menu of a few plain items, exported on the session bus for a status area to draw
/// (com.canonical.dbusmenu, which KDE Plasma and Ubuntu's status icons read).
class DBusMenu : public QObject
{
    Q_OBJECT

public:
    /// The menu of @p items, top to bottom, e.g. {"Show KelVora", "Quit KelVora"}.
    DBusMenu(const QStringList &items, QObject *parent);

    /// Answers on @p bus at @p path, e.g. "/MenuBar".
    void exportOn(QDBusConnection &bus, const QString &path);

Q_SIGNALS:
    /// The user chose the item at @p index of the items.
    void chosen(int index);
};
