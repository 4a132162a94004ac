// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "statusitem.h"

#include "countedtime.h"
#include "dbusmenu.h"
#include "sessionbus.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QImage>
#include <QtEndian>

#include <array>
#include <functional>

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
} // namespace

/// One pixmap of an icon as a status area takes it: its size and its pixels as ARGB32 in network
/// byte order.
struct StatusPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
Q_DECLARE_METATYPE(StatusPixmap)

/// A status item's tooltip: an icon's name and pixmaps, a title and a text.
struct StatusToolTip {
    QString iconName;
    QList<StatusPixmap> pixmaps;
    QString title;
    QString text;
};
Q_DECLARE_METATYPE(StatusToolTip)

QDBusArgument &operator<<(QDBusArgument &argument, const StatusPixmap &pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusPixmap &pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const StatusToolTip &toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusToolTip &toolTip)
{
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

namespace
{
QList<StatusPixmap> statusPixmaps(const QIcon &icon)
{
    QList<StatusPixmap> pixmaps;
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

/// What the status area reads of the item and asks of it.
class StatusNotifierItemAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ id)
    Q_PROPERTY(QList<StatusPixmap> IconPixmap READ iconPixmap)
    Q_PROPERTY(StatusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    // Ubuntu's status icons show this text beside the icon
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)

public:
    StatusNotifierItemAdaptor(QObject *item, const QIcon &icon, std::function<void()> onActivate)
        : QDBusAbstractAdaptor(item), m_onActivate(std::move(onActivate)), m_pixmaps(statusPixmaps(icon))
    {
    }

    QString category() const { return u"ApplicationStatus"_qs; }
    QString id() const { return QStringLiteral(KELVORA_ID); }
    QString title() const { return QCoreApplication::applicationName(); }
    QString status() const { return u"Active"_qs; }
    int windowId() const { return 0; }
    QList<StatusPixmap> iconPixmap() const { return m_pixmaps; }
    StatusToolTip toolTip() const { return {id(), {}, title(), runningForText(m_countedMinutes)}; }
    // a click asks for the window; the menu has its own place
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(menuPath.toString()); }
    QString label() const { return durationText(m_countedMinutes); }
    QString labelGuide() const { return {}; }

    void showCounted(qint64 countedMinutes)
    {
        m_countedMinutes = countedMinutes;
        Q_EMIT XAyatanaNewLabel(label(), labelGuide());
        Q_EMIT NewToolTip();
    }

public Q_SLOTS:
    void Activate(int, int) { m_onActivate(); }

Q_SIGNALS:
    void NewToolTip();
    void XAyatanaNewLabel(const QString &label, const QString &guide);

private:
    std::function<void()> m_onActivate;
    QList<StatusPixmap> m_pixmaps;
    qint64 m_countedMinutes = 0;
};

/// The item on the session bus, with its menu. Shown, it owns its name and tells the watcher; the
/// watcher takes it away once the name is given up.
class StatusNotifierItem final : public StatusItem
{
    Q_OBJECT

public:
    StatusNotifierItem(QDBusConnection bus, const QIcon &icon, QObject *parent)
        : StatusItem(parent)
        , m_bus(std::move(bus))
        , m_name(u"org.kde.StatusNotifierItem-" % QString::number(QCoreApplication::applicationPid()) % u"-1")
        , m_adaptor(new StatusNotifierItemAdaptor(this, icon, [this] { Q_EMIT activated(); }))
        , m_menu(new DBusMenu({showItem(), quitItem()}, this))
    {
        qDBusRegisterMetaType<StatusPixmap>();
        qDBusRegisterMetaType<QList<StatusPixmap>>();
        qDBusRegisterMetaType<StatusToolTip>();
        m_bus.registerObject(itemPath.toString(), this, QDBusConnection::ExportAdaptors);
        m_menu->exportOn(m_bus, menuPath.toString());
        connect(m_menu, &DBusMenu::chosen, this, [this](int item) {
            if (item == 0) {
                Q_EMIT activated();
            } else {
                Q_EMIT quitRequested();
            }
        });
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

    void setShown(bool shown) override
    {
        if (shown == m_shown) {
            return;
        }
        m_shown = shown;
        if (!shown) {
            m_bus.unregisterService(m_name);
            return;
        }
        m_bus.registerService(m_name);
        m_toldAgain = 0;
        tellWatcher();
    }

    void showCounted(qint64 countedMinutes) override { m_adaptor->showCounted(countedMinutes); }

private Q_SLOTS:
    void onItemDropped(const QString &service)
    {
        if (m_shown && service.startsWith(m_name) && m_toldAgain < mostToldAgain) {
            ++m_toldAgain;
            tellWatcher();
        }
    }

private:
    void tellWatcher()
    {
        if (!m_shown) {
            return;
        }
        m_bus.asyncCall(QDBusMessage::createMethodCall(watcherName.toString(), watcherPath.toString(),
                            watcherName.toString(), u"RegisterStatusNotifierItem"_qs)
            << m_name);
    }

    QDBusConnection m_bus;
    const QString m_name;
    StatusNotifierItemAdaptor *m_adaptor;
    DBusMenu *m_menu;
    bool m_shown = false;
    // how often a status area that dropped the item was told again since it was last shown
    int m_toldAgain = 0;
};

namespace
{
// Without a session bus there is no status area to show in.
class NoStatusItem final : public StatusItem
{
public:
    using StatusItem::StatusItem;
    void setShown(bool) override { }
    void showCounted(qint64) override { }
};
} // namespace

StatusItem *statusItem(const QIcon &icon, QObject *parent)
{
    if (std::optional<QDBusConnection> bus = sessionBus()) {
        return new StatusNotifierItem(*bus, icon, parent);
    }
    return new NoStatusItem(parent);
}

#include "statusnotifieritem.moc"
