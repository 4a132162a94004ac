// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWindow;

/// The running time on the program's own button or icon in the taskbar or dock, for the desktops
/// whose taskbar shows no title: on Linux the counted hours as a count on the launcher's icon (a
/// badge in KDE Plasma's task managers, Ubuntu's dock, Dash to Dock, Plank and Latte), on Windows a
/// small icon with the leading value over the taskbar button. It tells the desktop only when what
/// it shows changes, and takes it away when the program ends; where the desktop draws no such
/// thing, nothing shows and nothing else changes.
class TaskbarBadge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Shows @p countedMinutes, the running time so far, e.g. 192 for 3 h 12 min.
    virtual void showCounted(qint64 countedMinutes) = 0;
};

/// The badge of @p window's taskbar button, owned by @p parent.
TaskbarBadge *taskbarBadge(QWindow *window, QObject *parent);
