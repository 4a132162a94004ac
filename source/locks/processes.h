// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

/// Whether a process @p pid runs on this machine; true where the system will not say.
bool isProcessRunning(qint64 pid);

/// Whether a process holds the lock file @p fileName, as Qt's lock holds its file open for as long
/// as it is held: what tells a live holder from a process that took its number after it was gone,
/// after a reboot or once the numbers came round. True where the system will not say.
bool isLockFileHeld(const QString &fileName);

/// Removes the lock file @p fileName unless a process holds it, as Qt's lock holds its file open
/// for as long as it is held; true when it was removed.
bool removeUnheldLockFile(const QString &fileName);

/// The name Qt's lock files give this machine: Windows' computer name there, which may differ from
/// the host name in case and length.
QString lockHostName();
