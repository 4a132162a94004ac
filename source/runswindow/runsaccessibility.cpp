// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runsaccessibility.h"

#include "accessiblefactory.h"
#include "earlierrunswindow.h"
#include "runspicture.h"

#include <QAccessibleWidget>

namespace
{
// Qt takes a plain widget for a part of a window, a filler, even where it is a window of its own.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (isClass<EarlierRunsWindow>(className)) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    }
    if (isClass<RunsPicture>(className)) {
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    }
    return nullptr;
}
} // namespace

void installRunsAccessibleInterfaces()
{
    // Qt installs a factory once, however often it is asked to
    QAccessible::installFactory(&interfaceFor);
}
