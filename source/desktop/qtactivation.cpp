// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "activation.h"

#include <QWindow>

// Without X11's startup ids and times, Qt's own request to come up is all there is: on Windows a
// start has passed its right to come to the front on already (activationOfThisLaunch), and a click
// on the notification area's icon gives the program that right itself.
QByteArray activationOfRequestNow()
{
    return {};
}

void activateForLaunch(QWindow *window, const QByteArray &)
{
    window->raise();
    window->requestActivate();
}

void completeLaunch(QWindow *, const QByteArray &) { }
