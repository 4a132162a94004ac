// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "statusnotifieritem.h"

#include "countedtime.h"
#include "dbusmenu.h"
#include "dbusstructure.h"
#include "desktoplogging.h"
#include "sessionbus.h"
#include "statusnotifieritemadaptor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QImage>
#include <QtEndian>

#include <array>

namespace
{
// The StatusNotifierItem protocol of freedesktop.org, as KDE Plasma, Ubuntu's status icons, XFCE,
// LXQt and MATE take it: a program owns a name of this form, shows its item at the path, and tells
// the watcher, which tells every status area.
constexpr QStringView watcherName = u"org.kde.StatusNotifierWatcher";
constexpr QStringView watcherPath = u"/StatusNotifierWatcher";
constexpr QStringView itemPath = u"/StatusNotifierItem";
constexpr QStringView menuPath = u"/MenuBar";
// the sizes of the icon's pixmaps, for a status area whose icon theme lacks the program's icon
constexpr std::array<int, 5> pixmapSizes {16, 22, 24, 32, 48};
// a status area that keeps dropping the item is not told again for ever
constexpr int mostToldAgain = 3;

StatusPixmaps statusPixmaps(const QIcon &icon)
{
    StatusPixmaps pixmaps;
    for (const int size : pixmapSizes) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        StatusPixmap pixmap {image.width(), image.height(), {}};
        pixmap.argb.resize(qsizetype(image.sizeInBytes()));
        auto *pixels = reinterpret_cast<const quint32 *>(image.constBits());
        qToBigEndian<quint32>(pixels, qsizetype(image.width()) * image.height(), pixmap.argb.data());
        pixmaps.append(pixmap);
    }
    return pixmaps;
}
} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const StatusPixmap &pixmap)
{
    return writeStructure(argument, pixmap.width, pixmap.height, pixmap.argb);
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusPixmap &pixmap)
{
    return readStructure(argument, pixmap.width, pixmap.height, pixmap.argb);
}

QDBusArgument &operator<<(QDBusArgument &argument, const StatusToolTip &toolTip)
{
    return writeStructure(argument, toolTip.iconName, toolTip.pixmaps, toolTip.title, toolTip.text);
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusToolTip &toolTip)
{
    return readStructure(argument, toolTip.iconName, toolTip.pixmaps, toolTip.title, toolTip.text);
}

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, const QIcon &icon, QObject *parent)
    : StatusItem(parent)
    , m_bus(std::move(bus))
    , m_name(u"org.kde.StatusNotifierItem-" % QString::number(QCoreApplication::applicationPid()) % u"-1")
    , m_pixmaps(statusPixmaps(icon))
{
    qDBusRegisterMetaType<StatusPixmap>();
    qDBusRegisterMetaType<StatusPixmaps>();
    qDBusRegisterMetaType<StatusToolTip>();
    auto *show = new QAction(showItem(), this);
    connect(show, &QAction::triggered, this, &StatusItem::activated);
    auto *quit = new QAction(quitItem(), this);
    connect(quit, &QAction::triggered, this, &StatusItem::quitRequested);
    m_menu = new DBusMenu({show, quit}, this);

    new StatusNotifierItemAdaptor(this);
    if (!m_bus.registerObject(itemPath.toString(), this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcDesktop, "cannot show the status item at %s on the session bus: %s",
            qUtf8Printable(itemPath.toString()), qUtf8Printable(busErrorText(m_bus.lastError())));
    }
    m_menu->exportOn(m_bus, menuPath.toString());
    // a status area that starts, or starts again, after the item was shown learns of it
    auto *watcher
        = new QDBusServiceWatcher(watcherName.toString(), m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &, const QString &newOwner) {
            if (!newOwner.isEmpty()) {
                m_toldAgain = 0;
                tellWatcher();
            }
        });
    // Ubuntu's status icons (version 46) now and then drop an item that registers by its bus
    // name, when their watch of the name answers before their read of the item (a stand-in's
    // item 21 times in 136), and say so; told once more, they show it. Qt D-Bus takes a bus
    // signal's receiver by its name only.
    m_bus.connect(watcherName.toString(), watcherPath.toString(), watcherName.toString(),
        u"StatusNotifierItemUnregistered"_qs, this, SLOT(onItemDropped(QString)));
}

void StatusNotifierItem::setShown(bool shown)
{
    if (shown == m_shown) {
        return;
    }
    m_shown = shown;
    if (!shown) {
        m_bus.unregisterService(m_name);
        return;
    }
    if (m_bus.registerService(m_name)) {
        m_nameRefusalSaid = false;
    } else if (!m_nameRefusalSaid) {
        m_nameRefusalSaid = true;
        qCWarning(lcDesktop, "cannot own %s for the status item: %s", qUtf8Printable(m_name),
            qUtf8Printable(busErrorText(m_bus.lastError())));
    }
    m_toldAgain = 0;
    tellWatcher();
}

void StatusNotifierItem::showCounted(qint64 countedMinutes)
{
    m_countedMinutes = countedMinutes;
    Q_EMIT XAyatanaNewLabel(label(), labelGuide());
    Q_EMIT NewToolTip();
}

QString StatusNotifierItem::category() const
{
    return u"ApplicationStatus"_qs;
}

QString StatusNotifierItem::id() const
{
    return QStringLiteral(KELVORA_ID);
}

QString StatusNotifierItem::title() const
{
    return QCoreApplication::applicationName();
}

QString StatusNotifierItem::status() const
{
    return u"Active"_qs;
}

int StatusNotifierItem::windowId() const
{
    return 0;
}

StatusPixmaps StatusNotifierItem::iconPixmap() const
{
    return m_pixmaps;
}

StatusToolTip StatusNotifierItem::toolTip() const
{
    return {id(), {}, title(), runningForText(m_countedMinutes)};
}

// a click asks for the window; the menu has its own place
bool StatusNotifierItem::itemIsMenu() const
{
    return false;
}

QDBusObjectPath StatusNotifierItem::menu() const
{
    return QDBusObjectPath(menuPath.toString());
}

// nothing before the first counted minute, as the window's title shows none
QString StatusNotifierItem::label() const
{
    return m_countedMinutes == 0 ? QString() : durationText(m_countedMinutes);
}

// A panel that reads the guide keeps the label as wide as it, so that the icons beside it stay put
// while the minutes take a second digit; an empty label needs no room kept for it.
QString StatusNotifierItem::labelGuide() const
{
    return m_countedMinutes == 0 ? QString() : widestInTheHourText(m_countedMinutes);
}

// the item never asks for attention nor lays anything over its icon
QString StatusNotifierItem::noIconName() const
{
    return {};
}

StatusPixmaps StatusNotifierItem::noPixmaps() const
{
    return {};
}

void StatusNotifierItem::Activate(int, int)
{
    Q_EMIT activated();
}

// the status area draws the menu itself, from the one at menu()
void StatusNotifierItem::ContextMenu(int, int) { }

void StatusNotifierItem::SecondaryActivate(int, int) { }

void StatusNotifierItem::Scroll(int, const QString &) { }

void StatusNotifierItem::onItemDropped(const QString &service)
{
    if (m_shown && service.startsWith(m_name) && m_toldAgain < mostToldAgain) {
        ++m_toldAgain;
        tellWatcher();
    }
}

void StatusNotifierItem::tellWatcher()
{
    if (!m_shown) {
        return;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(watcherName.toString(), watcherPath.toString(),
                                  watcherName.toString(), u"RegisterStatusNotifierItem"_qs)
        << m_name;
    // the window must not wait for the status area, so its answer comes later
    auto *answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, &StatusNotifierItem::takeWatcherAnswer);
}

void StatusNotifierItem::takeWatcherAnswer(QDBusPendingCallWatcher *answer)
{
    const QDBusPendingReply<> reply = *answer;
    answer->deleteLater();
    if (!reply.isError()) {
        m_watcherRefusalSaid = false;
        return;
    }
    if (!m_watcherRefusalSaid) {
        m_watcherRefusalSaid = true;
        qCWarning(lcDesktop, "the status area's watcher did not take the status item %s: %s", qUtf8Printable(m_name),
            qUtf8Printable(busErrorText(reply.error())));
    }
}
