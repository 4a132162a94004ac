// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

// A folder's name as the system holds it, byte for byte. On Linux a name need not be valid text,
// and Qt's QString, which a QFile takes, replaces what is not; the run's record must still reach
// its folder's log.

/// The folder this process runs in, as the system names it, e.g. "/home/ann/bad\xff\xfe".
QByteArray currentFolderPath();
