// SPDX-FileCopyrightText: 2026 KelVora developers
// SPDX-License-Identifier: MIT

// Preloaded into the program by the history's kill test: kills it with SIGKILL at the Nth step it
// takes in the history's folder, N from KELVORA_KILL_STEP: each making or opening of a file or
// folder there, each write, flush to disk, truncation, rename or removal of one. Counting every
// step, the test meets each moment of the history's writes, which random kills seldom do.
// KELVORA_KILL_FOLDER names the folder.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bitset>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr int trackedFiles = 4096;
std::bitset<trackedFiles> inFolder;
long steps = 0;

template<typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool isInFolder(const char *path)
{
    const char *folder = std::getenv("KELVORA_KILL_FOLDER");
    return folder && path && std::strstr(path, folder) == path;
}

bool isTracked(int fd)
{
    return fd >= 0 && fd < trackedFiles && inFolder[std::size_t(fd)];
}

void note(int fd, bool tracked)
{
    if (fd >= 0 && fd < trackedFiles) {
        inFolder[std::size_t(fd)] = tracked;
    }
}

// One more step in the folder: the one at which the program dies, or counted towards it.
void step()
{
    ++steps;
    const char *at = std::getenv("KELVORA_KILL_STEP");
    if (at && std::atol(at) == steps) {
        kill(getpid(), SIGKILL);
    }
}

int opened(const char *path, int fd)
{
    note(fd, isInFolder(path));
    return fd;
}

mode_t modeOf(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(arguments, int)) : 0;
}
} // namespace

extern "C" {
int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    if (isInFolder(path)) {
        step();
    }
    return opened(path, next<int (*)(const char *, int, ...)>("open64")(path, flags, mode));
}

// With a 64-bit off_t, as on every system the test runs on, glibc's open is its open64 under a
// second name; the program's libraries call either.
static_assert(sizeof(off_t) == sizeof(off64_t));
int open(const char *path, int flags, ...) __attribute__((alias("open64")));

int close(int fd)
{
    note(fd, false);
    return next<int (*)(int)>("close")(fd);
}

ssize_t write(int fd, const void *data, size_t size)
{
    if (isTracked(fd)) {
        step();
    }
    return next<ssize_t (*)(int, const void *, size_t)>("write")(fd, data, size);
}

int fsync(int fd)
{
    if (isTracked(fd)) {
        step();
    }
    return next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd)
{
    if (isTracked(fd)) {
        step();
    }
    return next<int (*)(int)>("fdatasync")(fd);
}

int ftruncate64(int fd, off64_t length)
{
    if (isTracked(fd)) {
        step();
    }
    return next<int (*)(int, off64_t)>("ftruncate64")(fd, length);
}

int rename(const char *from, const char *to)
{
    if (isInFolder(to)) {
        step();
    }
    return next<int (*)(const char *, const char *)>("rename")(from, to);
}

int unlink(const char *path)
{
    if (isInFolder(path)) {
        step();
    }
    return next<int (*)(const char *)>("unlink")(path);
}

int mkdir(const char *path, mode_t mode)
{
    if (isInFolder(path)) {
        step();
    }
    return next<int (*)(const char *, mode_t)>("mkdir")(path, mode);
}
}
