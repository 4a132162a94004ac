// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "dbusmenu.h"

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QVariantMap>

namespace
{
// the protocol's version of the menu's layout, which never changes here
constexpr uint layoutRevision = 1;
constexpr int rootId = 0;
constexpr int protocolVersion = 3;
} // namespace

/// One item of the menu and, for the root, its items: the layout as GetLayout gives it.
struct MenuLayoutItem {
    int id = rootId;
    QVariantMap properties;
    // each of them a MenuLayoutItem, as the protocol nests them
    QList<QDBusVariant> children;
};
// Needed at global scope so that QVariant::fromValue() can wrap an item, which is how GetLayout()
// nests children.
Q_DECLARE_METATYPE(MenuLayoutItem)

/// An item's properties, as GetGroupProperties gives them.
struct MenuItemProperties {
    int id = rootId;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(MenuItemProperties)

/// What the user did with an item, as EventGroup hands it over.
struct MenuEvent {
    int id = rootId;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
Q_DECLARE_METATYPE(MenuEvent)

QDBusArgument &operator<<(QDBusArgument &argument, const MenuLayoutItem &item)
{
    // The order of the fields is the structure's signature on the bus, (ia{sv}av), so the reading
    // operator below must take them in the same order.
    argument.beginStructure();
    argument << item.id << item.properties << item.children;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MenuLayoutItem &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties >> item.children;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const MenuItemProperties &item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MenuItemProperties &item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const MenuEvent &event)
{
    argument.beginStructure();
    // Sent as (isvu), the form in which EventGroup() receives each event.
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, MenuEvent &event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

/// The menu as com.canonical.dbusmenu: items numbered from 1 under the root 0, each with its label.
class DBusMenuAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    DBusMenuAdaptor(DBusMenu *menu, const QStringList &items) : QDBusAbstractAdaptor(menu), m_menu(menu), m_items(items)
    {
    }

    uint version() const { return protocolVersion; }
    QString textDirection() const { return u"ltr"_qs; }
    QString status() const { return u"normal"_qs; }
    QStringList iconThemePath() const { return {}; }

public Q_SLOTS:
    // Qt sends the return value as the first result and the reference parameter as the second, so
    // callers get the revision, then the layout. The list of wanted property names is ignored.
    // Items have no children of their own, so every depth but 0 gives the same full layout.
    uint GetLayout(int parentId, int recursionDepth, const QStringList &, MenuLayoutItem &layout)
    {
        layout = {parentId, properties(parentId), {}};
        if (parentId == rootId && recursionDepth != 0) {
            for (int id = 1; id <= int(m_items.size()); ++id) {
                layout.children.append(QDBusVariant(QVariant::fromValue(MenuLayoutItem {id, properties(id), {}})));
            }
        }
        return layoutRevision;
    }

    // Ids that are neither the root nor an item are left out of the answer instead of failing the
    // call.
    QList<MenuItemProperties> GetGroupProperties(const QList<int> &ids, const QStringList &)
    {
        QList<MenuItemProperties> found;
        for (const int id : ids) {
            if (isItem(id) || id == rootId) {
                found.append({id, properties(id)});
            }
        }
        return found;
    }

    QDBusVariant GetProperty(int id, const QString &name) { return QDBusVariant(properties(id).value(name)); }

    void Event(int id, const QString &eventId, const QDBusVariant &, uint) { takeEvent(id, eventId); }

    // Returns the ids that belong to no item, the root's included. With three items, events for 2,
    // 0 and 7 return 0 and 7, while the one for 2 is still handled.
    QList<int> EventGroup(const QList<MenuEvent> &events)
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
    bool AboutToShow(int) { return false; }

    QList<int> AboutToShowGroup(const QList<int> &, QList<int> &idErrors)
    {
        idErrors.clear();
        return {};
    }

private:
    // Keeps the index id - 1 within the list: with three items, ids 1 to 3 pass and read entries 0
    // to 2.
    bool isItem(int id) const { return id >= 1 && id <= int(m_items.size()); }

    // An unknown id gives an empty map, so GetLayout() and GetProperty() may call this without
    // checking the id first.
    QVariantMap properties(int id) const
    {
        if (id == rootId) {
            return {{u"children-display"_qs, u"submenu"_qs}};
        }
        return isItem(id) ? QVariantMap {{u"label"_qs, m_items.at(id - 1)}} : QVariantMap {};
    }

    // Returns whether the id is an item's, not whether anything was done: an event other than a
    // click is accepted and ignored. A click on id 1 emits chosen(0), since listeners count from
    // 0.
    bool takeEvent(int id, const QString &eventId)
    {
        if (!isItem(id)) {
            return false;
        }
        if (eventId == u"clicked") {
            Q_EMIT m_menu->chosen(id - 1);
        }
        return true;
    }

    // Also the adaptor's parent, so it outlives the adaptor and needs no null check.
    DBusMenu *m_menu;
    const QStringList m_items;
};

DBusMenu::DBusMenu(const QStringList &items, QObject *parent) : QObject(parent)
{
    // Qt derives the signatures of the adaptor's methods from the registered types, so this must
    // happen before the menu is exported. The lists need a registration of their own besides their
    // elements.
    qDBusRegisterMetaType<MenuLayoutItem>();
    qDBusRegisterMetaType<MenuItemProperties>();
    qDBusRegisterMetaType<QList<MenuItemProperties>>();
    qDBusRegisterMetaType<MenuEvent>();
    qDBusRegisterMetaType<QList<MenuEvent>>();
    // Owned by this object as its child, which is also how the export finds it.
    new DBusMenuAdaptor(this, items);
}

void DBusMenu::exportOn(QDBusConnection &bus, const QString &path)
{
    // Only the adaptor's interface is put on the bus; the menu's own signals and slots are not.
    bus.registerObject(path, this, QDBusConnection::ExportAdaptors);
}

#include "dbusmenu.moc"
