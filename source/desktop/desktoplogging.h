// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

/// What the desktop did not take from the program (a bus name, an object, a registration), for the
/// developer: "kelvora.desktop", which QT_LOGGING_RULES can silence or widen.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
