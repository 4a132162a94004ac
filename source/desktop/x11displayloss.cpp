// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "displayloss.h"

#include "x11connection.h"

#include <QSocketNotifier>

DisplayLoss::DisplayLoss(QObject *parent) : QObject(parent)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection) {
        return;
    }
    // Qt's own connection: the server's end makes it readable at the very moment Qt's reader learns
    // of it, so the event loop that hands this notifier its turn does so before Qt's X11 events,
    // which would end the program
    auto *notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, connection, notifier] {
        // an event for Qt's reader wakes the notifier too
        if (xcb_connection_has_error(connection)) {
            notifier->setEnabled(false);
            Q_EMIT lost();
        }
    });
}
