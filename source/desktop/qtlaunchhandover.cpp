// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "activation.h"

// Elsewhere a start has no right to come to the front to pass on, nor anything else to hand over.
QByteArray activationOfThisLaunch(qint64)
{
    return {};
}
