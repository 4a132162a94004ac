// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

/// The user's request to see the program, as a start carries it to the KelVora that already runs:
/// the launcher's startup id, if a launcher gave one, and the time of the user's action on the
/// display's clock. A desktop that keeps windows from pushing themselves forward lets the running
/// one come up for it, as for the user's own click. Handed between the two as bytes (toBytes).
struct LaunchActivation {
    /// The launcher's id for the start (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN), or empty.
    QByteArray startupId;
    /// The X server's time of the user's request in milliseconds, or 0 when unknown.
    std::uint32_t time = 0;

    /// E.g. "1234567\ngnome-shell/KelVora/2345-3-laptop_TIME1234567": the time, then the id.
    QByteArray toBytes() const;
    /// The activation from toBytes(); anything else gives an empty activation.
    static LaunchActivation fromBytes(const QByteArray &bytes);

    bool operator==(const LaunchActivation &) const = default;
};

/// The time a startup id carries at its end after "_TIME", as the startup-notification protocol
/// has launchers write it: "gnome-shell/KelVora/2345-3-laptop_TIME1234567" gives 1234567. None when
/// the id has no such end (a Wayland activation token) or it is 0.
std::optional<std::uint32_t> startupIdTime(const QByteArray &startupId);

/// The startup-notification message that ends a launch's busy feedback, e.g. `remove: ID=abc` or,
/// for an id with blanks, quotes or backslashes, `remove: ID="a b\"c"`.
QByteArray startupRemoveMessage(const QByteArray &startupId);

/// A startup-notification message as X client messages carry it: with its ending NUL, in pieces
/// of 20 bytes, the last one filled up with NULs.
QList<QByteArray> startupMessagePieces(const QByteArray &message);
