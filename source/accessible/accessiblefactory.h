// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QString>

/// Whether @p className, the name Qt asks a factory of accessible interfaces about, is the class
/// @p Type itself, e.g. isClass<QFrame>(u"QFrame"_qs) is true and isClass<QFrame>(u"QLabel"_qs)
/// false: Qt asks about a QLabel under its own name, though it is a QFrame too.
template<typename Type> bool isClass(const QString &className)
{
    return className == QLatin1StringView(Type::staticMetaObject.className());
}

