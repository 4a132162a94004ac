#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# How long KelVora takes to start with an empty history of runs, with one of 100,000 runs and with
# 10,000 runs left unfinished in running/ by a crash loop, and how long kelvora --runs takes to
# print the 100,000. A start is timed from the moment it is launched to
# the moment the window manager takes its window (the run's start is in the history before the
# window is made), as seen by a watcher of the root window on a private Xvfb + openbox desktop; the
# cases take turns, the history made afresh before each start. Prints the median and the slowest of
# each, and their differences from the empty history's. The runs left in running/ are folded into
# the history in a thread of its own, after the window is made; how long after its launch a start
# has them in runs.csv is timed too.
# Usage: starts.sh [STARTS of each, default 15] [path/to/kelvora, default: build it into build/]
set -euo pipefail
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$bench_dir/../scripts/deps.sh"

starts=${1:-15}
[[ $starts =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [STARTS] [path/to/kelvora]" >&2; exit 2; }
kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}"
if [ $# -ge 2 ]; then
    kelvora=$(realpath "$2")
else
    kelvora_build build -DBUILD_TESTING=OFF >/dev/null
    kelvora=$(realpath "$bench_dir/../build/kelvora")
fi
runs=100000
left=10000

source "$bench_dir/../tests/desktop/session.sh"
source "$bench_dir/histories.sh"
start_session
mkdir "$session_dir/count"
cd "$session_dir/count"

many_runs $runs "$HOME" "$session_dir/many.csv"

# What a crash loop in one folder leaves: a file and a lock for each run in running/, its process
# long gone, each run killed in its first minute.
mkdir -p "$session_dir/left/running"
sleep 0 &
gone=$!
wait $gone
awk -v runs=$left -v now="$(date +%s)" -v home="$HOME" -v dir="$session_dir/left/running" -v gone=$gone \
    -v host="$(hostname)" 'BEGIN {
    for (i = runs; i >= 1; i--) {
        key = sprintf("%s/%d-%d000", dir, gone, now - i * 10)
        print "started,last_minute,running_time,ended,end,folder" >(key ".run")
        printf "%s,,,,running,%s/crashing\n", strftime("%Y-%m-%dT%H:%M:%S+00:00", now - i * 10, 1), home >(key ".run")
        close(key ".run")
        printf "%d\nkelvora\n%s\n\n", gone, host >(key ".lock")
        close(key ".lock")
    }
}'

# Each window that the window manager takes, as it adds it to its list of clients on the root
# window, stamped with the moment the watcher read it: Qt makes windows of its own as it starts,
# before the program's, but only the program's is a client.
xev -root -event property 2>/dev/null | while IFS= read -r line; do
    [[ "$line" == *"atom 0x"*"(_NET_CLIENT_LIST)"* ]] && echo "$EPOCHREALTIME"
done >"$session_dir/created" &
session_pids+=($!)
sleep 1

has_more_windows_than() {
    [ "$(wc -l <"$session_dir/created")" -gt "$1" ]
}

# Whether running/ holds the start's own run alone, its file and its lock.
only_own_run_left() {
    [ "$(ls "$session_dir/state/kelvora/running" | wc -l)" -le 2 ]
}

# Milliseconds from launch to the program's first window, with the history in the given state.
time_start() {
    local history=$1 seen launched pid
    rm -rf "$session_dir/state"
    mkdir -p "$session_dir/state/kelvora"
    if [ -d "$history" ]; then
        cp -r "$history/running" "$session_dir/state/kelvora/"
    elif [ -n "$history" ]; then
        cp "$history" "$session_dir/state/kelvora/runs.csv"
    fi
    seen=$(wc -l <"$session_dir/created")
    launched=$EPOCHREALTIME
    XDG_STATE_HOME=$session_dir/state "$kelvora" 2>/dev/null &
    pid=$!
    wait_until 30 has_more_windows_than "$seen" || fail "no window within 30 s"
    awk -v launched="$launched" 'NR == n + 1 { printf "%.1f\n", ($1 - launched) * 1000 }' n="$seen" \
        "$session_dir/created"
    if [ -d "$history" ]; then
        wait_until 60 only_own_run_left || fail "the runs left were not folded within 60 s"
        seconds_since "$launched" | awk '{ printf "%.1f\n", $1 * 1000 }' >>"$session_dir/folded.ms"
    fi
    kill -TERM $pid
    wait $pid 2>/dev/null || true
    # the window manager takes the window off its list too: that is no next start's window
    wait_until 5 has_more_windows_than $((seen + 1)) || fail "the window stayed on the list after its end"
}

for ((i = 0; i < starts; i++)); do
    time_start "" >>"$session_dir/empty.ms"
    time_start "$session_dir/many.csv" >>"$session_dir/many.ms"
    time_start "$session_dir/left" >>"$session_dir/left.ms"
done

median_and_max() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { printf "%.1f / %.1f", v[int((NR + 1) / 2)], v[NR] }'
}
median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# --runs on the same many runs, the best of three for each form
mkdir -p "$session_dir/state/kelvora"
cp "$session_dir/many.csv" "$session_dir/state/kelvora/runs.csv"
for format in text csv json; do
    for ((i = 0; i < 3; i++)); do
        before=$EPOCHREALTIME
        XDG_STATE_HOME=$session_dir/state "$kelvora" --runs=$format >/dev/null
        seconds_since "$before" >>"$session_dir/runs-$format.s"
    done
done
best() {
    sort -n "$1" | head -1 | awk '{ printf "%.0f", $1 * 1000 }'
}

echo "KelVora starts, $starts of each, ms from launch to its window taken by the window manager (median / slowest):"
echo "  empty history:          $(median_and_max "$session_dir/empty.ms")"
echo "  $runs runs in it:      $(median_and_max "$session_dir/many.ms")"
echo "  $left left in running/: $(median_and_max "$session_dir/left.ms")"
difference() {
    awk -v a="$(median "$1")" -v b="$(median "$session_dir/empty.ms")" 'BEGIN { printf "%.1f", a - b }'
}
echo "  $left left, in runs.csv:  $(median_and_max "$session_dir/folded.ms")"
echo "  differences of medians: $(difference "$session_dir/many.ms") ms, $(difference "$session_dir/left.ms") ms"
echo "kelvora --runs with $runs runs ($(du -h "$session_dir/many.csv" | cut -f1)), best of three:" \
    "text $(best "$session_dir/runs-text.s") ms, csv $(best "$session_dir/runs-csv.s") ms, json $(best "$session_dir/runs-json.s") ms"
