// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "statusitem.h"

#include <QDBusConnection>
#include <QIcon>

#include <optional>

class StatusNotifierItem;
class TrayStatusItem;

/// The status item where an X11 desktop has room for it: on the session bus while a
/// StatusNotifierWatcher runs (KDE Plasma, Ubuntu's status icons, XFCE 4.18, LXQt), as an icon in
/// the XEmbed tray while none does (tint2, stalonetray, trayer, older XFCE and MATE panels). It
/// moves as a watcher comes and goes. Shown where there is neither, it says so once a run, through
/// nowhereToShow().
class StatusAreaChoice final : public StatusItem
{
    Q_OBJECT

public:
    /// The item with @p icon, on @p bus where there is one, not yet shown.
    StatusAreaChoice(std::optional<QDBusConnection> bus, const QIcon &icon, QObject *parent);

    void setShown(bool shown) override;
    void showCounted(qint64 countedMinutes) override;

private:
    void showWhereThereIsRoom();
    TrayStatusItem *trayItem();

    const QIcon m_icon;
    StatusNotifierItem *m_notifierItem = nullptr;
    TrayStatusItem *m_trayItem = nullptr;
    qint64 m_countedMinutes = 0;
    bool m_shown = false;
    bool m_watcherRuns = false;
    bool m_nowhereSaid = false;
};
