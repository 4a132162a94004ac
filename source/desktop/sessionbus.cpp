// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "sessionbus.h"

#include <QFileInfo>

std::optional<QDBusConnection> sessionBus()
{
    // Asked for the session bus with neither, D-Bus starts a bus of its own for the display
    // (dbus-launch), which nobody else listens on and which outlives the program.
    const QString runtimeBus = qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/bus";
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
        && !(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && QFileInfo(runtimeBus).exists())) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() ? std::optional(bus) : std::nullopt;
}
