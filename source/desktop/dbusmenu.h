// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QAction;
class QDBusArgument;
class QDBusConnection;

/// One item of the menu and, for the root, its items: the layout as GetLayout gives it.
struct MenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    // each of them a MenuLayoutItem, as the protocol nests them
    QList<QDBusVariant> children;
};
Q_DECLARE_METATYPE(MenuLayoutItem)

/// An item's properties, as GetGroupProperties gives them.
struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(MenuItemProperties)

/// The names of an item's properties that it no longer has, as ItemsPropertiesUpdated sends them.
struct MenuItemPropertyNames {
    int id = 0;
    QStringList names;
};
Q_DECLARE_METATYPE(MenuItemPropertyNames)

/// What the user did with an item, as EventGroup hands it over.
struct MenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
Q_DECLARE_METATYPE(MenuEvent)

QDBusArgument &operator<<(QDBusArgument &argument, const MenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, MenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const MenuItemProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, MenuItemProperties &item);
QDBusArgument &operator<<(QDBusArgument &argument, const MenuItemPropertyNames &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, MenuItemPropertyNames &item);
QDBusArgument &operator<<(QDBusArgument &argument, const MenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, MenuEvent &event);

/// A menu of a few plain actions, exported on the session bus for a status area to draw
/// (com.canonical.dbusmenu, which KDE Plasma and Ubuntu's status icons read): each action an item,
/// numbered from 1 under the root 0, its text the label; a click on an item triggers its action.
/// Its adaptor, generated from com.canonical.dbusmenu.xml, reads these properties and calls these
/// methods by the names the bus gives them.
class DBusMenu : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint Version READ version CONSTANT)
    Q_PROPERTY(QString TextDirection READ textDirection CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath CONSTANT)

public:
    /// The menu of @p actions, top to bottom, e.g. "Show KelVora" and "Quit KelVora".
    DBusMenu(const QList<QAction *> &actions, QObject *parent);

    /// Answers on @p bus at @p path, e.g. "/MenuBar".
    void exportOn(QDBusConnection &bus, const QString &path);

    uint version() const;
    QString textDirection() const;
    QString status() const;
    QStringList iconThemePath() const;

    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames, MenuLayoutItem &layout);
    QList<MenuItemProperties> GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames);
    QDBusVariant GetProperty(int id, const QString &name);
    void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    QList<int> EventGroup(const QList<MenuEvent> &events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

private:
    QAction *action(int id) const;
    QVariantMap properties(int id) const;
    bool takeEvent(int id, const QString &eventId);

    // the item with id n is the action at n - 1
    const QList<QAction *> m_actions;
};
