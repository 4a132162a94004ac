// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "taskbarbadge.h"

#include "countedtime.h"
#include "sessionbus.h"

#include <QDBusServiceWatcher>
#include <QVariantMap>

#include <optional>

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

/// The counted hours as a count on the launcher's icon. A dock or panel that starts later asks for
/// it with Query, or hears it when its listener takes com.canonical.Unity.
class LauncherEntry final : public TaskbarBadge
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.Unity.LauncherEntry")

public:
    LauncherEntry(QDBusConnection bus, QObject *parent) : TaskbarBadge(parent), m_bus(std::move(bus))
    {
        m_bus.registerObject(entryPath.toString(), this, QDBusConnection::ExportScriptableContents);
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
    ~LauncherEntry() override
    {
        if (m_count) {
            m_count.reset();
            Q_EMIT Update(appUri.toString(), properties());
        }
    }

    void showCounted(qint64 countedMinutes) override
    {
        const std::optional<qint64> count = launcherCount(countedMinutes);
        if (count == m_count) {
            return;
        }
        m_count = count;
        Q_EMIT Update(appUri.toString(), properties());
    }

public Q_SLOTS:
    /// What the launcher shows now, for a dock or panel that starts later: the entry's address
    /// and its properties.
    Q_SCRIPTABLE QString Query(QVariantMap &shown) const
    {
        shown = properties();
        return appUri.toString();
    }

Q_SIGNALS:
    Q_SCRIPTABLE void Update(const QString &appUri, const QVariantMap &properties);

private:
    QVariantMap properties() const
    {
        return {
            {u"count"_qs, m_count.value_or(0)},
            {u"count-visible"_qs, m_count.has_value()},
        };
    }

    QDBusConnection m_bus;
    // none before the first counted hour, and none shown then
    std::optional<qint64> m_count;
};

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

#include "launcherentry.moc"
