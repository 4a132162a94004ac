#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The window "Earlier runs" opened on histories of 10,000, 100,000 and 1,000,000 runs on a private
# Xvfb + openbox desktop: for each, the longest time its event loop stood still (a timer of 5 ms
# beside it that did not fire), how soon the table showed its runs, how long a move to the oldest
# run took, the longest stand-still while the open window reads the history again, how long its close
# took, and the peak resident memory (/usr/bin/time -v).
# Usage: earlierruns.sh [COUNTS, default "10000 100000 1000000"] [path/to/build, default: build it into build/]
set -euo pipefail
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$bench_dir/../scripts/deps.sh"
source "$bench_dir/histories.sh"

counts=${1:-10000 100000 1000000}
kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}" time
if [ $# -ge 2 ]; then
    build=$(realpath "$2")
else
    kelvora_build build -DBUILD_TESTING=OFF >/dev/null
    build=$(realpath "$bench_dir/../build")
fi
cmake --build "$build" --target kelvora_earlier_runs_opening >/dev/null
opening=$build/bench/kelvora_earlier_runs_opening

source "$bench_dir/../tests/desktop/session.sh"
start_session

row() {
    printf '  %-10s %10s %10s %10s %12s %10s %10s\n' "$@"
}

echo "Earlier runs opened, $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
row runs "stall ms" "shown ms" "end ms" "reread stall" "close ms" "peak MiB"
for count in $counts; do
    history=$session_dir/$count
    mkdir -p "$history"
    many_runs "$count" "$session_dir/home" "$history/runs.csv"
    read -r stall shown end reread closing <<<"$(/usr/bin/time -v -o "$session_dir/time" "$opening" "$history")"
    mib=$(awk -F': ' '/Maximum resident set size/ { printf "%.1f", $2 / 1024 }' "$session_dir/time")
    row "$count" "$stall" "$shown" "$end" "$reread" "$closing" "$mib"
    rm -rf "$history"
done
echo
echo "stall ms: the longest wait of the window's event loop beyond 5 ms, from the opening until a second after"
echo "the table showed; shown ms: from the opening to the table's first paint of the runs read; end ms: Ctrl+End"
echo "and its paint; reread stall: the longest wait while the open window reads the history again, as at each"
echo "counted minute, until a second after it showed; close ms: the window's close; peak MiB: the maximum"
echo "resident set size. One run each."
