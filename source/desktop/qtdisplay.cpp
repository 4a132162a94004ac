// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "display.h"

// Where the system has one window system, Qt's own platform reaches it and says itself what fails.
Result chooseWindowSystem()
{
    return Result::success();
}
