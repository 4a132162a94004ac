// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <chrono>

class QLockFile;

// Lock files as KelVora takes them: the claim on a folder and each running run's, held for as long as
// the program runs, and the history's, around each of its writes.

/// Takes @p lock within @p wait, a lock that a process killed while it made it left empty included:
/// such a file names no process that Qt could find gone.
bool takeLock(QLockFile &lock, std::chrono::milliseconds wait = {});

/// Why a lock file cannot be made, in the system's words, e.g. "No space left on device".
QString whyNoLock(const QLockFile &lock);
