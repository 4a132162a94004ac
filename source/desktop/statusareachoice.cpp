// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "statusareachoice.h"

#include "desktoplogging.h"
#include "sessionbus.h"
#include "statusnotifieritem.h"
#include "traystatusitem.h"
#include "x11connection.h"

#include <QByteArray>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>

#include <cstdlib>

namespace
{
constexpr QStringView watcherName = u"org.kde.StatusNotifierWatcher";

// The XEmbed tray of freedesktop.org's system tray protocol owns this selection of the screen it
// shows on.
bool xembedTrayRuns()
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return false;
    }
    // the screen that Qt shows on, the one DISPLAY names
    int screen = 0;
    char *host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) {
        screen = 0;
    }
    std::free(host);
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    const xcb_atom_t atom = internAtom(connection, selection.constData());
    if (atom == XCB_ATOM_NONE) {
        return false;
    }
    xcb_get_selection_owner_reply_t *reply
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

// GNOME Shell shows no status area of its own since 3.26; Ubuntu adds its extension, and names its
// session "ubuntu:GNOME".
bool onGnome()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':').contains(u"GNOME"_qs, Qt::CaseInsensitive);
}
} // namespace

StatusAreaChoice::StatusAreaChoice(std::optional<QDBusConnection> bus, const QIcon &icon, QObject *parent)
    : StatusItem(parent), m_icon(icon)
{
    if (!bus) {
        return;
    }
    m_notifierItem = new StatusNotifierItem(*bus, icon, this);
    connect(m_notifierItem, &StatusItem::activated, this, &StatusItem::activated);
    connect(m_notifierItem, &StatusItem::quitRequested, this, &StatusItem::quitRequested);
    // the bus itself answers this, not the status area, so the window does not wait for a desktop
    m_watcherRuns = bus->interface()->isServiceRegistered(watcherName.toString());
    auto *watcher
        = new QDBusServiceWatcher(watcherName.toString(), *bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &, const QString &newOwner) {
            m_watcherRuns = !newOwner.isEmpty();
            qCDebug(lcDesktop, "the StatusNotifierWatcher %s", m_watcherRuns ? "runs" : "is gone");
            showWhereThereIsRoom();
        });
}

void StatusAreaChoice::setShown(bool shown)
{
    m_shown = shown;
    showWhereThereIsRoom();
    if (shown && !m_nowhereSaid && !m_watcherRuns && !xembedTrayRuns()) {
        m_nowhereSaid = true;
        const QString advice = onGnome()
            ? tr("On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator). "
                 "The item shows as soon as it runs.")
            : tr("Add a system tray to the desktop's panel. The item shows as soon as there is one.");
        Q_EMIT nowhereToShow(advice);
    }
}

void StatusAreaChoice::showCounted(qint64 countedMinutes)
{
    m_countedMinutes = countedMinutes;
    if (m_notifierItem) {
        m_notifierItem->showCounted(countedMinutes);
    }
    if (m_trayItem) {
        m_trayItem->showCounted(countedMinutes);
    }
}

// Each way is taken out before the other shows, so that a desktop never shows the item twice.
void StatusAreaChoice::showWhereThereIsRoom()
{
    const bool onTheBus = m_notifierItem && m_watcherRuns;
    if (m_notifierItem && !(m_shown && onTheBus)) {
        m_notifierItem->setShown(false);
    }
    if (m_trayItem && !(m_shown && !onTheBus)) {
        m_trayItem->setShown(false);
    }
    if (m_shown && onTheBus) {
        m_notifierItem->setShown(true);
    } else if (m_shown) {
        // shown even where no XEmbed tray runs yet: Qt embeds it in one that starts later
        trayItem()->setShown(true);
    }
}

// Qt decides once a run, at its first tray icon, whether its tray icons go to a
// StatusNotifierWatcher or into the XEmbed tray. Made only while no watcher runs, they embed, and
// the item on the bus stays the program's only one there.
TrayStatusItem *StatusAreaChoice::trayItem()
{
    if (!m_trayItem) {
        m_trayItem = new TrayStatusItem(m_icon, this);
        m_trayItem->showCounted(m_countedMinutes);
        connect(m_trayItem, &StatusItem::activated, this, &StatusItem::activated);
        connect(m_trayItem, &StatusItem::quitRequested, this, &StatusItem::quitRequested);
    }
    return m_trayItem;
}

StatusItem *statusItem(const QIcon &icon, QObject *parent)
{
    return new StatusAreaChoice(sessionBus(), icon, parent);
}
