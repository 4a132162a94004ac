// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "desktopnotifier.h"

#include "sessionbus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QIcon>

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
        std::optional<QDBusConnection> bus = sessionBus();
        if (!bus) {
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.Notifications"_qs,
            u"/org/freedesktop/Notifications"_qs, u"org.freedesktop.Notifications"_qs, u"Notify"_qs);
        // the desktop entry's name and icon, so that the desktop shows and groups it with the program
        const QVariantMap hints {
            {u"desktop-entry"_qs, QStringLiteral(KELVORA_ID)},
            {u"urgency"_qs, QVariant::fromValue(weight == Weight::Warning ? criticalUrgency : normalUrgency)},
        };
        call << QCoreApplication::applicationName() << m_shownId << QStringLiteral(KELVORA_ID) << summary << body
             << QStringList() << hints << serverDefaultTimeout;
        // the count must not wait for the desktop, so the answer, the id to replace next time, comes later
        auto *answer = new QDBusPendingCallWatcher(bus->asyncCall(call), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isValid()) {
                m_shownId = reply.value();
            }
            finished->deleteLater();
        });
    }

private:
    uint m_shownId = 0;
};
} // namespace

DesktopNotifier *desktopNotifier(const QIcon &, QObject *parent)
{
    // the service takes the icon by its name in the icon theme
    return new FreedesktopNotifier(parent);
}
