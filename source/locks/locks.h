// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include "result.h"

#include <QString>

#include <chrono>

class QLockFile;

// Lock files as KelVora takes them: the claim on a folder and each running run's, held for as long as
// the program runs, and the history's, around each of its writes.

/// Takes @p lock within @p wait, a lock that a process killed while it made it left empty included:
/// such a file names no process that Qt could find gone. Fails with the lock file's path, as the
/// system writes paths, and where the file cannot be made the system's reason, e.g. "cannot make
/// the lock file /home/ann/.local/state/kelvora/runs.lock: No space left on device"; where another
/// process holds it, with no reason, e.g. "another KelVora (process 1234) holds the lock
/// /home/ann/.local/state/kelvora/runs.lock"; where the lock is no plain file, which Qt would wait on,
/// with why, e.g. "cannot take the lock /home/ann/.local/state/kelvora/runs.lock: it is a FIFO (named
/// pipe), not a plain file".
Result takeLock(QLockFile &lock, std::chrono::milliseconds wait = {});

/// Whether the process that made @p lock on this machine is known to be gone, learnt without
/// writing a byte: the cheap test for the thousands of locks that a crash loop leaves, each of which
/// takeLock would replace and sync to disk twice. Gone also when a process runs under its number but
/// is not the one that made it: the lock names an earlier boot (Qt writes the boot's id into it on
/// Linux), or the process holds no lock on the file, as one that took the number once numbers came
/// round. False where it cannot tell: a lock that names no process, or one on another machine, or
/// one that is no plain file, or one whose process runs in this boot and holds it. E.g. a lock
/// "4321\nkelvora\nann-laptop\n<machine id>\n<an earlier boot's id>" is gone even where a
/// KelVora of number 4321 runs now.
bool isHolderGone(const QLockFile &lock);
