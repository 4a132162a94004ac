// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "desktopnotifier.h"

#include "notificationsinterface.h"
#include "sessionbus.h"

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>

#include <memory>

namespace
{
// the freedesktop notification service's urgency levels
constexpr uchar normalUrgency = 1;
constexpr uchar criticalUrgency = 2;
// let the service choose how long a notification shows
constexpr int serverDefaultTimeout = -1;

class FreedesktopNotifier final : public DesktopNotifier
{
public:
    using DesktopNotifier::DesktopNotifier;

    void notify(const QString &summary, const QString &body, Weight weight) override
    {
        // a run that never tells the user anything never asks the bus for the service
        if (!m_service) {
            std::optional<QDBusConnection> bus = sessionBus();
            if (!bus) {
                return;
            }
            m_service = std::make_unique<OrgFreedesktopNotificationsInterface>(
                u"org.freedesktop.Notifications"_qs, u"/org/freedesktop/Notifications"_qs, *bus);
        }
        // the desktop entry's name and icon, so that the desktop shows and groups it with the program
        const QVariantMap hints {
            {u"desktop-entry"_qs, QStringLiteral(KELVORA_ID)},
            {u"urgency"_qs, QVariant::fromValue(weight == Weight::Warning ? criticalUrgency : normalUrgency)},
        };
        const QDBusPendingCall call = m_service->Notify(QCoreApplication::applicationName(), m_shownId,
            QStringLiteral(KELVORA_ID), summary, body, {}, hints, serverDefaultTimeout);
        // the count must not wait for the desktop, so the answer, the id to replace next time, comes later
        auto *answer = new QDBusPendingCallWatcher(call, this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isValid()) {
                m_shownId = reply.value();
            }
            finished->deleteLater();
        });
    }

private:
    std::unique_ptr<OrgFreedesktopNotificationsInterface> m_service;
    uint m_shownId = 0;
};
} // namespace

DesktopNotifier *desktopNotifier(const QIcon &, QObject *parent)
{
    // the service takes the icon by its name in the icon theme
    return new FreedesktopNotifier(parent);
}
