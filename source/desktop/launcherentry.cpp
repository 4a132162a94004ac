// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "launcherentry.h"

#include "countedtime.h"
#include "desktoplogging.h"
#include "launcherentryadaptor.h"
#include "sessionbus.h"

#include <QDBusServiceWatcher>

namespace
{
// The launcher-entry protocol that Unity began and the docks and task managers took up: a program
// names its launcher by its desktop entry and sends what to draw on it.
constexpr QStringView appUri = u"application://" KELVORA_ID ".desktop";
constexpr QStringView entryPath = u"/com/canonical/unity/launcherentry/kelvora";
// Who listens takes this name: Ubuntu's dock and Dash to Dock, and KDE Plasma's task managers once
// they listen. None asks a program what it showed before, so a new owner is told again.
constexpr QStringView listenerName = u"com.canonical.Unity";
} // namespace

LauncherEntry::LauncherEntry(QDBusConnection bus, QObject *parent) : TaskbarBadge(parent), m_bus(std::move(bus))
{
    new LauncherEntryAdaptor(this);
    if (!m_bus.registerObject(entryPath.toString(), this, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcDesktop, "cannot show the launcher's count at %s on the session bus: %s",
            qUtf8Printable(entryPath.toString()), qUtf8Printable(busErrorText(m_bus.lastError())));
    }
    auto *listener
        = new QDBusServiceWatcher(listenerName.toString(), m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(listener, &QDBusServiceWatcher::serviceOwnerChanged, this,
        [this](const QString &, const QString &, const QString &newOwner) {
            if (!newOwner.isEmpty() && m_count) {
                Q_EMIT Update(appUri.toString(), properties());
            }
        });
}

// a badge of a program that has ended would stand for a running time that no longer runs
LauncherEntry::~LauncherEntry()
{
    if (m_count) {
        m_count.reset();
        Q_EMIT Update(appUri.toString(), properties());
    }
}

void LauncherEntry::showCounted(qint64 countedMinutes)
{
    const std::optional<qint64> count = launcherCount(countedMinutes);
    if (count == m_count) {
        return;
    }
    m_count = count;
    Q_EMIT Update(appUri.toString(), properties());
}

QString LauncherEntry::Query(QVariantMap &shown) const
{
    shown = properties();
    return appUri.toString();
}

QVariantMap LauncherEntry::properties() const
{
    return {
        {u"count"_qs, m_count.value_or(0)},
        {u"count-visible"_qs, m_count.has_value()},
    };
}

namespace
{
// Without a session bus there is no dock to tell.
class NoBadge final : public TaskbarBadge
{
public:
    using TaskbarBadge::TaskbarBadge;
    void showCounted(qint64) override { }
};
} // namespace

TaskbarBadge *taskbarBadge(QWindow *, QObject *parent)
{
    if (std::optional<QDBusConnection> bus = sessionBus()) {
        return new LauncherEntry(*bus, parent);
    }
    return new NoBadge(parent);
}
