// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "traystatusitem.h"

// Windows shows an icon in its notification area and its text under the pointer.
StatusItem *statusItem(const QIcon &icon, QObject *parent)
{
    return new TrayStatusItem(icon, parent);
}
