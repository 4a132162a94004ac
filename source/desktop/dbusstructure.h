// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusArgument>

/// Writes @p fields as one D-Bus structure, in the order the interface's signature gives them, e.g.
/// a pixmap (iiay) as `return writeStructure(argument, pixmap.width, pixmap.height, pixmap.argb);`.
template<typename... Fields> QDBusArgument &writeStructure(QDBusArgument &argument, const Fields &...fields)
{
    argument.beginStructure();
    (argument << ... << fields);
    argument.endStructure();
    return argument;
}

/// Reads one D-Bus structure into @p fields, in the order the interface's signature gives them, e.g.
/// a pixmap (iiay) as `return readStructure(argument, pixmap.width, pixmap.height, pixmap.argb);`.
template<typename... Fields> const QDBusArgument &readStructure(const QDBusArgument &argument, Fields &...fields)
{
    argument.beginStructure();
    (argument >> ... >> fields);
    argument.endStructure();
    return argument;
}
