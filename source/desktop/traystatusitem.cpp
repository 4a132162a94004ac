// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "traystatusitem.h"

#include "countedtime.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSystemTrayIcon>

// Clicks on the icon and choices in its menu both end in StatusItem's activated and quitRequested,
// while visibility and tooltip go straight to Qt's icon.
TrayStatusItem::TrayStatusItem(const QIcon &icon, QObject *parent)
    : StatusItem(parent), m_tray(new QSystemTrayIcon(icon, this))
{
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A right click arrives as Context and a middle click as MiddleClick; neither counts as
        // activation here.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
            Q_EMIT activated();
        }
    });
    m_menu.addAction(showItem(), this, &StatusItem::activated);
    m_menu.addAction(quitItem(), this, &StatusItem::quitRequested);
    // setContextMenu() takes no ownership, so the menu lives as a member.
    m_tray->setContextMenu(&m_menu);
}

void TrayStatusItem::setShown(bool shown)
{
    m_tray->setVisible(shown);
}

void TrayStatusItem::showCounted(qint64 countedMinutes)
{
    m_tray->setToolTip(QCoreApplication::applicationName() % u'\n' % runningForText(countedMinutes));
}
