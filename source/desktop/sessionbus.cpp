// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "sessionbus.h"

#include <QDBusError>
#include <QFileInfo>

namespace
{
bool sessionHasBus()
{
    return qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
        || (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")
            && QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/bus").exists());
}
} // namespace

std::optional<QDBusConnection> sessionBus()
{
    if (!sessionHasBus()) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? std::optional(bus) : std::nullopt;
}

void declineBusOfOurOwn()
{
    if (!sessionHasBus()) {
        // D-Bus's own word for no bus, which it neither connects to nor starts
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
}

QString busErrorText(const QDBusError &error)
{
    return error.name() % u": " % error.message();
}
