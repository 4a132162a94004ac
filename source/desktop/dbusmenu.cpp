// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "dbusmenu.h"

#include "dbusmenuadaptor.h"
#include "dbusstructure.h"
#include "desktoplogging.h"
#include "sessionbus.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>

namespace
{
// the protocol's version of the menu's layout, which never changes here
constexpr uint layoutRevision = 1;
// The menu itself answers to this id and no action does, which is why the actions are numbered
// from 1.
constexpr int rootId = 0;
constexpr int protocolVersion = 3;
} // namespace

// The fields go out as (ia{sv}av). The order must stay the same here, in the reading operator and
// in the interface's signature, because D-Bus structures carry no field names.
QDBusArgument &operator<<(QDBusArgument &argument, const MenuLayoutItem &item)
{
    return writeStructure(argument, item.id, item.properties, item.children);
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MenuLayoutItem &item)
{
    return readStructure(argument, item.id, item.properties, item.children);
}

QDBusArgument &operator<<(QDBusArgument &argument, const MenuItemProperties &item)
{
    return writeStructure(argument, item.id, item.properties);
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MenuItemProperties &item)
{
    return readStructure(argument, item.id, item.properties);
}

QDBusArgument &operator<<(QDBusArgument &argument, const MenuItemPropertyNames &item)
{
    return writeStructure(argument, item.id, item.names);
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MenuItemPropertyNames &item)
{
    return readStructure(argument, item.id, item.names);
}

// On the bus an event is (isvu): the item's id, the kind of event, its data and its time.
QDBusArgument &operator<<(QDBusArgument &argument, const MenuEvent &event)
{
    return writeStructure(argument, event.id, event.eventId, event.data, event.timestamp);
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MenuEvent &event)
{
    return readStructure(argument, event.id, event.eventId, event.data, event.timestamp);
}

DBusMenu::DBusMenu(const QList<QAction *> &actions, QObject *parent) : QObject(parent), m_actions(actions)
{
    // Qt can put these types into messages only once they are registered, and a list needs its own
    // registration besides its element's.
    qDBusRegisterMetaType<MenuLayoutItem>();
    qDBusRegisterMetaType<MenuItemProperties>();
    qDBusRegisterMetaType<QList<MenuItemProperties>>();
    qDBusRegisterMetaType<MenuItemPropertyNames>();
    qDBusRegisterMetaType<QList<MenuItemPropertyNames>>();
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<QList<MenuEvent>>();
    // As a child of this object the adaptor is what ExportAdaptors finds in exportOn(), and it is
    // deleted along with the menu.
    new DBusMenuAdaptor(this);
}

void DBusMenu::exportOn(QDBusConnection &bus, const QString &path)
{
    if (!bus.registerObject(path, this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcDesktop, "cannot show the status item's menu at %s on the session bus: %s", qUtf8Printable(path),
            qUtf8Printable(busErrorText(bus.lastError())));
    }
}

uint DBusMenu::version() const
{
    return protocolVersion;
}

QString DBusMenu::textDirection() const
{
    return u"ltr"_qs;
}

QString DBusMenu::status() const
{
    return u"normal"_qs;
}

QStringList DBusMenu::iconThemePath() const
{
    return {};
}

// The revision is the return value and the layout goes out through the last parameter. The
// requested property names are ignored, so every property is sent.
uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList &, MenuLayoutItem &layout)
{
    layout = {parentId, properties(parentId), {}};
    // The items have no submenus, so any depth but 0, -1 for unlimited included, gives the whole
    // menu: with two actions, children 1 and 2.
    if (parentId == rootId && recursionDepth != 0) {
        for (int id = 1; id <= int(m_actions.size()); ++id) {
            layout.children.append(QDBusVariant(QVariant::fromValue(MenuLayoutItem {id, properties(id), {}})));
        }
    }
    return layoutRevision;
}

QList<MenuItemProperties> DBusMenu::GetGroupProperties(const QList<int> &ids, const QStringList &)
{
    QList<MenuItemProperties> found;
    for (const int id : ids) {
        // The root has no action behind it, so it is let through by its id. Unknown ids are left
        // out, and the answer can be shorter than the question.
        if (action(id) || id == rootId) {
            found.append({id, properties(id)});
        }
    }
    return found;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString &name)
{
    return QDBusVariant(properties(id).value(name));
}

void DBusMenu::Event(int id, const QString &eventId, const QDBusVariant &, uint)
{
    takeEvent(id, eventId);
}

QList<int> DBusMenu::EventGroup(const QList<MenuEvent> &events)
{
    QList<int> unknown;
    for (const MenuEvent &event : events) {
        if (!takeEvent(event.id, event.eventId)) {
            unknown.append(event.id);
        }
    }
    return unknown;
}

// the items never change, so the status area need not ask for them again
bool DBusMenu::AboutToShow(int)
{
    return false;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int> &, QList<int> &idErrors)
{
    idErrors.clear();
    return {};
}

QAction *DBusMenu::action(int id) const
{
    // Ids come from the bus and may be anything, while at() requires a valid index. With two
    // actions, id 2 gives index 1, and 0, 3 or -1 give null.
    return id >= 1 && id <= int(m_actions.size()) ? m_actions.at(id - 1) : nullptr;
}

QVariantMap DBusMenu::properties(int id) const
{
    if (id == rootId) {
        return {{u"children-display"_qs, u"submenu"_qs}};
    }
    const QAction *item = action(id);
    // The text is read anew on each call.
    return item ? QVariantMap {{u"label"_qs, item->text()}} : QVariantMap {};
}

// Returns whether the id belongs to an action, not whether anything was triggered: "hovered" on
// item 1 gives true and does nothing. EventGroup() gathers the ids refused here.
bool DBusMenu::takeEvent(int id, const QString &eventId)
{
    QAction *item = action(id);
    if (!item) {
        return false;
    }
    if (eventId == u"clicked") {
        item->trigger();
    }
    return true;
}
