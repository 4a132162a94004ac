// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "desktoplogging.h"

Q_LOGGING_CATEGORY(lcDesktop, "kelvora.desktop")
