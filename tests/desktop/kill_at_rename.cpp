// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

// Preloaded into the program by the kill test: kills it with SIGKILL as it is about to rename a
// finished new kelvora.log over the old one, the one moment that random kills rarely meet.

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

extern "C" int rename(const char *from, const char *to)
{
    if (std::strcmp(to, "kelvora.log") == 0) {
        kill(getpid(), SIGKILL);
    }
    static const auto next = reinterpret_cast<int (*)(const char *, const char *)>(dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}
