// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "activation.h"

#include <QWindow>

// Elsewhere Qt's own request to come up is all there is to hand over.
QByteArray activationOfThisLaunch(qint64)
{
    return {};
}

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
