// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "statusitem.h"

#include <QMenu>

class QSystemTrayIcon;

/// The item as Qt's tray icon, its tooltip the running time: the notification area's icon on
/// Windows, an icon embedded in an XEmbed tray (tint2's, stalonetray, trayer, older XFCE and MATE
/// panels) on X11 where no StatusNotifierWatcher runs.
class TrayStatusItem final : public StatusItem
{
    Q_OBJECT

public:
    /// The item with @p icon, not yet shown.
    TrayStatusItem(const QIcon &icon, QObject *parent);

    void setShown(bool shown) override;
    void showCounted(qint64 countedMinutes) override;

private:
    QSystemTrayIcon *m_tray = nullptr;
    QMenu m_menu;
};
