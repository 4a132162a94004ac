// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

/// Whether a process @p pid runs on this machine; true where the system will not say.
bool isProcessRunning(qint64 pid);
