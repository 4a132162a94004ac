// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "statusitem.h"

#include "countedtime.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace
{
// The notification area's icon, its tooltip the running time: Windows shows an icon there and
// its text under the pointer.
class TrayStatusItem final : public StatusItem
{
public:
    TrayStatusItem(const QIcon &icon, QObject *parent) : StatusItem(parent), m_tray(new QSystemTrayIcon(icon, this))
    {
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                Q_EMIT activated();
            }
        });
        m_menu.addAction(showItem(), this, &StatusItem::activated);
        m_menu.addAction(quitItem(), this, &StatusItem::quitRequested);
        m_tray->setContextMenu(&m_menu);
    }

    void setShown(bool shown) override { m_tray->setVisible(shown); }

    void showCounted(qint64 countedMinutes) override
    {
        m_tray->setToolTip(QCoreApplication::applicationName() % u'\n' % runningForText(countedMinutes));
    }

private:
    QSystemTrayIcon *m_tray;
    QMenu m_menu;
};
} // namespace

StatusItem *statusItem(const QIcon &icon, QObject *parent)
{
    return new TrayStatusItem(icon, parent);
}
