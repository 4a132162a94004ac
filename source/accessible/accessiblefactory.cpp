// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "accessiblefactory.h"

#include <QList>

void installFactoryOnce(QAccessible::InterfaceFactory factory)
{
    // Qt asks each factory installed, in turn, for every object an assistive technology reaches
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory)) {
        return;
    }
    installed.append(factory);
    QAccessible::installFactory(factory);
}
