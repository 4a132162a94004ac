// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "taskbarbadge.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <optional>

/// The counted hours as a count on the launcher's icon. A dock or panel that starts later asks for
/// it with Query, or hears it when its listener takes com.canonical.Unity. Its adaptor, generated
/// from com.canonical.Unity.LauncherEntry.xml, calls Query and relays Update by the names the bus
/// gives them.
class LauncherEntry final : public TaskbarBadge
{
    Q_OBJECT

public:
    /// The entry on @p bus, with no count shown yet.
    LauncherEntry(QDBusConnection bus, QObject *parent);
    ~LauncherEntry() override;

    void showCounted(qint64 countedMinutes) override;

    /// What the launcher shows now, for a dock or panel that starts later: the entry's address
    /// and its properties.
    QString Query(QVariantMap &shown) const;

Q_SIGNALS:
    void Update(const QString &appUri, const QVariantMap &properties);

private:
    QVariantMap properties() const;

    QDBusConnection m_bus;
    // none before the first counted hour, and none shown then
    std::optional<qint64> m_count;
};
