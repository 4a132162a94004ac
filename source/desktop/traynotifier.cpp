// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "desktopnotifier.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>

namespace
{
// How long the message's icon stays in the tray: the system shows a message for about ten
// seconds, and then files it with the other notifications.
constexpr std::chrono::seconds iconShown {30};

// The system's notifications come from an icon in the tray; the program keeps none there, so the
// icon shows for the message only.
class TrayNotifier final : public DesktopNotifier
{
public:
    TrayNotifier(const QIcon &icon, QObject *parent) : DesktopNotifier(parent), m_tray(new QSystemTrayIcon(icon, this))
    {
        m_tray->setToolTip(QCoreApplication::applicationName());
        m_hide.setSingleShot(true);
        m_hide.setInterval(iconShown);
        connect(&m_hide, &QTimer::timeout, m_tray, &QSystemTrayIcon::hide);
        connect(m_tray, &QSystemTrayIcon::messageClicked, m_tray, &QSystemTrayIcon::hide);
    }

    void notify(const QString &summary, const QString &body, Weight weight) override
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            return;
        }
        m_tray->show();
        m_tray->showMessage(
            summary, body, weight == Weight::Warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information);
        m_hide.start();
    }

private:
    QSystemTrayIcon *m_tray;
    QTimer m_hide;
};
} // namespace

DesktopNotifier *desktopNotifier(const QIcon &icon, QObject *parent)
{
    return new TrayNotifier(icon, parent);
}
