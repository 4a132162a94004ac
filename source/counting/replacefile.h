// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

#include <functional>

/// Writes what @p content gives into the file at @p path, relative to the current folder or not,
/// so that it holds either its old content or the whole new one, whatever happens meanwhile: the new
/// content goes into "NAME.XXXXXX" (six letters or digits) beside it, synced, and is then renamed
/// over it; a link is followed, and the file it leads to replaced. Where the folder takes no new
/// files but the file may be written (as an administrator may prepare a log), it is rewritten in
/// place. Fails with @p path and the system's reason, e.g. "kelvora.log: Is a directory".
Result replaceFile(const QString &path, const std::function<QByteArray()> &content);
