#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds with warnings as errors, and runs every test, the ones on a
# real desktop included (they start their own Xvfb and window manager; no display is needed). It
# builds the tests again with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and runs them
# and the fuzzers there; any report of the sanitizers fails the run. Then the Windows build and its
# tests under Wine, where the cross-built Qt is cached.
#
# The tests mostly wait (for a window manager, a counted minute, a 15-second return), so each
# build's suite runs its tests side by side, and starts while the next build compiles: the
# builds follow one another, the suites overlap them. What each part printed is shown once it has
# ended, with its time; KELVORA_TEST_JOBS sets how many tests of a suite run at once.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}" \
    "${KELVORA_GNOME_PACKAGES[@]}" "${KELVORA_PLASMA_PACKAGES[@]}" "${KELVORA_ACCESSIBILITY_PACKAGES[@]}" \
    "${KELVORA_INSTALL_PACKAGES[@]}" "${KELVORA_SANITIZE_PACKAGES[@]}"

jobs=$(kelvora_test_jobs)
parts=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$parts"' EXIT
started=$EPOCHREALTIME
part_names=()

# Whole seconds since a moment read from EPOCHREALTIME.
seconds_since() {
    awk -v since="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.0f", now - since }'
}

# Runs a part of the test command in the background, its output kept for finish_parts.
start_part() {
    local name=$1
    shift
    part_names+=("$name")
    (
        part_started=$EPOCHREALTIME
        status=0
        "$@" >"$parts/$name.log" 2>&1 </dev/null || status=$?
        echo "$status $(seconds_since "$part_started")" >"$parts/$name.result"
    ) &
}

# Waits for every part, shows what each printed in the order they were started, and ends with a
# line a part for the figures and one for all the tests; fails if any part failed.
finish_parts() {
    wait
    local name status seconds failed=0 passed_tests=0 failed_tests=0 part_failed part_total
    for name in "${part_names[@]}"; do
        echo
        echo "=== $name"
        cat "$parts/$name.log"
    done
    echo
    for name in "${part_names[@]}"; do
        read -r status seconds <"$parts/$name.result"
        echo "$name: $([ "$status" = 0 ] && echo passed || echo "FAILED (status $status)") in $seconds s"
        # what CTest counted, and a failure of the part's own (a test outside CTest, a build) as one
        read -r part_failed part_total < <(sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests* failed out of \([0-9]*\)$/\1 \2/p' \
            "$parts/$name.log" | awk '{ failed += $1; total += $2 } END { print failed + 0, total + 0 }')
        passed_tests=$((passed_tests + part_total - part_failed))
        failed_tests=$((failed_tests + part_failed))
        if [ "$status" != 0 ]; then
            failed=1
            ((part_failed > 0)) || failed_tests=$((failed_tests + 1))
        fi
    done
    echo "the test command took $(seconds_since "$started") s"
    echo "tests: $passed_tests passed, $failed_tests failed"
    return $failed
}

run_suite() {
    ctest --test-dir "$1" --output-on-failure --parallel "$jobs"
}

# Reports go to files, since the desktop tests do not read what the program prints; a report ends
# the program that made it, and any report fails the run.
run_sanitized_suite() {
    local reports status=0
    reports=$(mktemp -d)
    # The allocator reads no clock: libfaketime, which the desktop tests preload, answers its first
    # reading by allocating, and the program would hang in its start before main.
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:allocator_release_to_os_interval_ms=-1:log_path=$reports/sanitizer
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:log_path=$reports/sanitizer
    export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
    run_suite "$1" || status=$?
    if [ -n "$(ls -A "$reports")" ]; then
        echo "The sanitizers reported:" >&2
        cat "$reports"/* >&2
        status=1
    fi
    rm -rf "$reports"
    return $status
}

kelvora_build build-tests -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
start_part "the normal build's tests" run_suite "$top/build-tests"

kelvora_build build-sanitize -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DKELVORA_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++-14
start_part "the sanitizer build's tests" run_sanitized_suite "$top/build-sanitize"

# The Windows build and its tests under Wine, once its cross-built Qt is in the cache: building
# that Qt takes longer than the rest of this run, so only scripts/windows.sh run by hand does it.
start_part "the Windows build and its tests under Wine" "$top/scripts/windows.sh" --if-cached

finish_parts
