// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>

#include <optional>

class QDBusError;

/// The desktop session's bus, where the session has one: the bus that DBUS_SESSION_BUS_ADDRESS
/// names, or else the user's bus in the runtime folder, as systemd's user session makes it. None
/// without either, and none that cannot be reached.
std::optional<QDBusConnection> sessionBus();

/// Where the session has no bus, tells D-Bus so before anything asks for one: asked for the session
/// bus then, D-Bus starts a bus of its own for the display (dbus-launch), which nobody else listens on
/// and which outlives the program, and Qt asks at its start. Call it before the application object
/// exists.
void declineBusOfOurOwn();

/// What the bus said of something it refused, for a developer's message, e.g.
/// "org.freedesktop.DBus.Error.ServiceUnknown: The name org.kde.StatusNotifierWatcher was not provided".
QString busErrorText(const QDBusError &error);
