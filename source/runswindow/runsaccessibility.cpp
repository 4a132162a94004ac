// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "runsaccessibility.h"

#include "earlierrunswindow.h"
#include "runspicture.h"

#include <QAccessibleWidget>

namespace
{
template<typename Widget> bool isClass(const QString &className)
{
    return className == QLatin1StringView(Widget::staticMetaObject.className());
}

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
    static const bool installed = [] {
        QAccessible::installFactory(&interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}
