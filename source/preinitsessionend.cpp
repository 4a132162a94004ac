// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

#include "sessionend.h"

// The session's end held before the constructors of Qt's libraries, which take milliseconds of a
// start before main() runs; what comes before this, the system loading the libraries, no program
// can take. In the program alone: a test that links the desktop's library keeps its signals.
namespace
{
extern "C" void holdSessionEndBeforeTheLibraries(int, char **, char **)
{
    holdSessionEnd();
}
[[gnu::section(".preinit_array"), gnu::used]] void (*const holdFirst)(int, char **, char **)
    = holdSessionEndBeforeTheLibraries;
} // namespace
