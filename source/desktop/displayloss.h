// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

/// Learns that the display goes away under the program, as at the end of a session whose X server
/// goes first. Qt's X11 platform then ends the program with status 1 as soon as it next reads or
/// writes the display; lost() comes first, so that the program can end as at any session's end:
/// from the event loop, or where an X call of the window's finds the display gone, from within it.
/// Where the window system never goes away under the program, it never comes. Make one, once the
/// application exists.
class DisplayLoss : public QObject
{
    Q_OBJECT

public:
    explicit DisplayLoss(QObject *parent = nullptr);
    ~DisplayLoss() override;

Q_SIGNALS:
    /// The display has gone. The program must end before it returns, to the event loop or to the X
    /// call that found it.
    void lost();
};
