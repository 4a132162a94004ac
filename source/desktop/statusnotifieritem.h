// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "statusitem.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QMetaType>
#include <QString>

class DBusMenu;
class QDBusArgument;
class QDBusPendingCallWatcher;

/// One pixmap of an icon as a status area takes it: its size and its pixels as ARGB32 in network
/// byte order.
struct StatusPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
Q_DECLARE_METATYPE(StatusPixmap)
using StatusPixmaps = QList<StatusPixmap>;

/// A status item's tooltip: an icon's name and pixmaps, a title and a text.
struct StatusToolTip {
    QString iconName;
    StatusPixmaps pixmaps;
    QString title;
    QString text;
};
Q_DECLARE_METATYPE(StatusToolTip)

QDBusArgument &operator<<(QDBusArgument &argument, const StatusPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &argument, const StatusToolTip &toolTip);
const QDBusArgument &operator>>(const QDBusArgument &argument, StatusToolTip &toolTip);

/// The item on the session bus, with its menu, as org.kde.StatusNotifierItem.xml declares it; its
/// adaptor, generated from that file, reads these properties and calls these methods by the names
/// the bus gives them. Shown, it owns its name and tells the watcher; the watcher takes it away once
/// the name is given up.
class StatusNotifierItem final : public StatusItem
{
    Q_OBJECT
    Q_PROPERTY(QString Category READ category CONSTANT)
    Q_PROPERTY(QString Id READ id CONSTANT)
    Q_PROPERTY(QString Title READ title CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(int WindowId READ windowId CONSTANT)
    Q_PROPERTY(QString IconName READ id CONSTANT)
    Q_PROPERTY(StatusPixmaps IconPixmap READ iconPixmap CONSTANT)
    Q_PROPERTY(QString OverlayIconName READ noIconName CONSTANT)
    Q_PROPERTY(StatusPixmaps OverlayIconPixmap READ noPixmaps CONSTANT)
    Q_PROPERTY(QString AttentionIconName READ noIconName CONSTANT)
    Q_PROPERTY(StatusPixmaps AttentionIconPixmap READ noPixmaps CONSTANT)
    Q_PROPERTY(QString AttentionMovieName READ noIconName CONSTANT)
    Q_PROPERTY(StatusToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu CONSTANT)
    Q_PROPERTY(QDBusObjectPath Menu READ menu CONSTANT)
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)

public:
    /// The item with @p icon on @p bus, not yet shown.
    StatusNotifierItem(QDBusConnection bus, const QIcon &icon, QObject *parent);

    void setShown(bool shown) override;
    void showCounted(qint64 countedMinutes) override;

    QString category() const;
    QString id() const;
    QString title() const;
    QString status() const;
    int windowId() const;
    StatusPixmaps iconPixmap() const;
    StatusToolTip toolTip() const;
    bool itemIsMenu() const;
    QDBusObjectPath menu() const;
    QString label() const;
    QString labelGuide() const;
    QString noIconName() const;
    StatusPixmaps noPixmaps() const;

    void Activate(int x, int y);
    void ContextMenu(int x, int y);
    void SecondaryActivate(int x, int y);
    void Scroll(int delta, const QString &orientation);

Q_SIGNALS:
    void NewToolTip();
    void XAyatanaNewLabel(const QString &label, const QString &guide);

private Q_SLOTS:
    void onItemDropped(const QString &service);

private:
    void tellWatcher();
    void takeWatcherAnswer(QDBusPendingCallWatcher *answer);

    QDBusConnection m_bus;
    const QString m_name;
    const StatusPixmaps m_pixmaps;
    DBusMenu *m_menu = nullptr;
    qint64 m_countedMinutes = 0;
    bool m_shown = false;
    // how often a status area that dropped the item was told again since it was last shown
    int m_toldAgain = 0;
    // each failure is said once, until the bus takes it again
    bool m_nameRefusalSaid = false;
    bool m_watcherRefusalSaid = false;
};
