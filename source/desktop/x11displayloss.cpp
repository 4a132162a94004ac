// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "displayloss.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace
{
// Xlib's handler serves the whole program, without a word of its own to carry; it reaches the one
// watch through this
DisplayLoss *theWatch = nullptr;
XIOErrorHandler qtsHandler = nullptr;

int endInsteadOfExit(Display *display)
{
    if (theWatch) {
        Q_EMIT theWatch->lost();
    }
    return qtsHandler(display);
}
} // namespace

// Qt's X11 platform ends the program on a lost display in two places: Xlib, which Qt also opens the
// display with, as soon as a request cannot be written, inside whatever X call the program makes;
// and Qt's own event handling, once its reader has seen the connection end.
DisplayLoss::DisplayLoss(QObject *parent) : QObject(parent)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        return;
    }
    // Qt's handler prints a line and ends the program with status 1
    theWatch = this;
    qtsHandler = XSetIOErrorHandler(endInsteadOfExit);
    // Qt's own connection: the server's end makes it readable at the very moment Qt's reader learns
    // of it, and the event loop hands this notifier its turn before Qt's X11 events
    xcb_connection_t *connection = x11->connection();
    auto *notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, connection, notifier] {
        // an event for Qt's reader wakes the notifier too
        if (xcb_connection_has_error(connection)) {
            notifier->setEnabled(false);
            Q_EMIT lost();
        }
    });
}

DisplayLoss::~DisplayLoss()
{
    if (theWatch == this) {
        theWatch = nullptr;
        XSetIOErrorHandler(qtsHandler);
    }
}
