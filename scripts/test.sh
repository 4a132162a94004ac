#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds with warnings as errors, and runs every test, the ones on a
# real desktop included (they start their own Xvfb and window manager; no display is needed). Then
# it builds the tests again with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# them and the target-date fuzzer there; any report of the sanitizers fails the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}" \
    "${KELVORA_GNOME_PACKAGES[@]}" "${KELVORA_PLASMA_PACKAGES[@]}" "${KELVORA_ACCESSIBILITY_PACKAGES[@]}" \
    "${KELVORA_INSTALL_PACKAGES[@]}" "${KELVORA_SANITIZE_PACKAGES[@]}"
kelvora_build build-tests -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
(cd "$top/build-tests" && ctest --output-on-failure)

kelvora_build build-sanitize -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DKELVORA_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++-14
# Reports go to files, since the desktop tests do not read what the program prints; a report ends
# the program that made it, and any report fails the run.
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
# The allocator reads no clock: libfaketime, which the desktop tests preload, answers its first
# reading by allocating, and the program would hang in its start before main.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:allocator_release_to_os_interval_ms=-1:log_path=$reports/sanitizer
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=$reports/sanitizer
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
status=0
(cd "$top/build-sanitize" && ctest --output-on-failure) || status=$?
if [ -n "$(ls -A "$reports")" ]; then
    echo "The sanitizers reported:" >&2
    cat "$reports"/* >&2
    status=1
fi

# The Windows build and its tests under Wine, once its cross-built Qt is in the cache: building
# that Qt takes longer than the rest of this run, so only scripts/windows.sh run by hand does it.
"$top/scripts/windows.sh" --if-cached || status=1
exit $status
