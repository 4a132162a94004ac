// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QIcon;

/// Tells the user something where a program without a terminal is heard: in the desktop's
/// notifications. It never waits for the desktop, and where the desktop has no notifications
/// nothing shows and nothing else changes.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    enum class Weight {
        Warning, ///< something the user must not miss; stays where the desktop lets it
        Information, ///< news that ends a warning, and takes its place
    };

    using QObject::QObject;

    /// Shows @p summary, a heading, and @p body, e.g. "Cannot write the running-time log" and
    /// "Cannot write the running-time log: Is a directory. ...", in place of what this notifier showed before.
    virtual void notify(const QString &summary, const QString &body, Weight weight) = 0;
};

/// The desktop's own notifications, owned by @p parent: the freedesktop service on the session bus
/// on Linux, the system tray's message with the program's @p icon elsewhere.
DesktopNotifier *desktopNotifier(const QIcon &icon, QObject *parent);
