// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

// A record's file that is a FIFO, a socket or a device is no record: opened, it would make the
// program wait for a writer or a reader that never comes, or swallow what is written into it.

/// What stands at @p path, as the system names it, when it is there and no plain file, in words for
/// a message, e.g. "a FIFO (named pipe)", "a socket", "a device", "a directory"; empty for a plain
/// file, a link to one, or nothing at all. Looks without opening it.
QString whatIsNoPlainFile(const QByteArray &path);

/// Why @p path is no plain file, as a failure's reason, e.g. "it is a FIFO (named pipe), not a plain
/// file", for what whatIsNoPlainFile() says of it, e.g. "a FIFO (named pipe)".
QString noPlainFileReason(const QString &what);

/// Opens @p file at @p path, as the system names it, in @p mode where it is a plain file, made anew
/// with the permissions of a new file when @p mode writes and it is missing, without waiting at any
/// step: what stands there is asked after it is open, so that a FIFO put there meanwhile is refused
/// too, unread and unwritten. The file keeps no name (Qt forgets it for a file opened so), so the
/// caller names it in its own messages. Fails with the path and why, e.g.
/// "/home/ann/.local/state/kelvora/runs.csv: it is a FIFO (named pipe), not a plain file", or the
/// system's reason, e.g. "/home/ann/.local/state/kelvora/runs.csv: Permission denied".
Result openPlainFile(QFile &file, const QByteArray &path, QIODevice::OpenMode mode);
