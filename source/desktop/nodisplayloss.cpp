// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "displayloss.h"

// Qt's platforms other than X11 do not end the program when their display goes away.
DisplayLoss::DisplayLoss(QObject *parent) : QObject(parent) { }

DisplayLoss::~DisplayLoss() = default;
