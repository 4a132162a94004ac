// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "desktopnotifier.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

namespace
{
// How long the message's icon stays in the tray: the system shows a message for about ten
// seconds, and then files it with the other notifications.
constexpr std::chrono::seconds iconShown {30};

// The system's notifications come from an icon in the tray. The program keeps one there for all
// its notices, whichever part of it has something to say: shown with a message, gone once the
// last message has had its time or was clicked.
class NoticeIcon final : public QObject
{
public:
    static NoticeIcon *of(const QIcon &icon)
    {
        static QPointer<NoticeIcon> shared;
        if (!shared) {
            shared = new NoticeIcon(icon, QCoreApplication::instance());
        }
        return shared;
    }

    void show(const QString &summary, const QString &body, QSystemTrayIcon::MessageIcon kind)
    {
        m_tray->show();
        m_tray->showMessage(summary, body, kind);
        m_hide.start();
    }

private:
    NoticeIcon(const QIcon &icon, QObject *parent) : QObject(parent), m_tray(new QSystemTrayIcon(icon, this))
    {
        m_tray->setToolTip(QCoreApplication::applicationName());
        m_hide.setSingleShot(true);
        m_hide.setInterval(iconShown);
        connect(&m_hide, &QTimer::timeout, m_tray, &QSystemTrayIcon::hide);
        connect(m_tray, &QSystemTrayIcon::messageClicked, m_tray, &QSystemTrayIcon::hide);
    }

    QSystemTrayIcon *m_tray;
    QTimer m_hide;
};

class TrayNotifier final : public DesktopNotifier
{
public:
    TrayNotifier(const QIcon &icon, QObject *parent) : DesktopNotifier(parent), m_icon(icon) {}

    void notify(const QString &summary, const QString &body, Weight weight) override
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            return;
        }
        NoticeIcon::of(m_icon)->show(
            summary, body, weight == Weight::Warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information);
    }

private:
    const QIcon m_icon;
};
} // namespace

DesktopNotifier *desktopNotifier(const QIcon &icon, QObject *parent)
{
    return new TrayNotifier(icon, parent);
}
