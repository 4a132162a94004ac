#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Runs KelVora, minimised, next to the reference peer "xclock -digital -update 1" on one private
# Xvfb + openbox desktop, and prints one table: CPU, wake-ups, memory, and how many milliseconds
# after each wall-clock second boundary the time each program shows changes. A bare Qt window
# with ten labels that sets its title each second runs beside them as the floor of a Qt program
# that does so. KelVora runs with its status item switched on, registered with a stand-in for the
# desktop's status area, and its count on the launcher on the session bus.
# Two phases of SECONDS each: the first with nothing attached to either program (CPU, wake-ups,
# memory, title changes seen by "xprop -spy"), the second with strace attached to both (when each
# one writes to the X server).
# Usage: bench.sh [SECONDS, default 60] [path/to/kelvora, default: build it into build/]
set -euo pipefail
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$bench_dir/../scripts/deps.sh"

duration=${1:-60}
[[ $duration =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [SECONDS] [path/to/kelvora]" >&2; exit 2; }

kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}" x11-apps strace perl
if [ $# -ge 2 ]; then
    kelvora=$(realpath "$2")
else
    kelvora_build build -DBUILD_TESTING=OFF >/dev/null
    kelvora=$(realpath "$bench_dir/../build/kelvora")
fi
# the yardstick for memory, from the same build
cmake --build "$(dirname "$kelvora")" --target kelvora_bare_window >/dev/null
bare_window=$(dirname "$kelvora")/bench/kelvora_bare_window

source "$bench_dir/../tests/desktop/session.sh"

# The processes that watch the programs, stopped at the end of their phase or, at the latest, on exit.
observer_pids=()
stop_observers() {
    local observer
    for observer in "${observer_pids[@]}"; do
        kill "$observer" 2>/dev/null || true
        wait "$observer" 2>/dev/null || true
    done
    observer_pids=()
}
trap 'stop_observers; stop_session' EXIT

# Starts a command in the background until the end of the run.
start_for_run() {
    "$@" &
    session_pids+=($!)
}

# --- reading a process from /proc ---

# CPU seconds of all its threads so far, to the nanosecond (the scheduler's own account: the
# tick-counted utime and stime of /proc/PID/stat are too coarse for a few milliseconds a second).
cpu_seconds() {
    awk '{ ns += $1 } END { printf "%.6f", ns / 1e9 }' /proc/"$1"/task/*/schedstat
}

# Voluntary context switches of all its threads: each one is a wake-up from a wait.
wakeups() {
    awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n }' /proc/"$1"/task/*/status
}

status_mib() {
    awk -v key="$2:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

# --- latencies ---

# Reads event times, "SECONDS.MICROSECONDS" first on each line, and prints for every whole second
# from $1 to before $2 that has an event how many milliseconds after the boundary its first one came.
first_per_second() {
    awk -v from="$1" -v to="$2" '{ split($1, t, ".") }
        t[1] >= from && t[1] < to && !seen[t[1]]++ { printf "%.3f\n", t[2] / 1000 }'
}

# Prints p50, p99 and max (nearest rank) of milliseconds on stdin, then how many there were.
percentiles() {
    sort -n | awk '{ v[NR] = $1 }
        function rank(p,  i) { i = int(p * NR / 100); if (i < p * NR / 100) i++; return v[i] }
        END { if (NR == 0) print "- - - 0"; else printf "%.1f %.1f %.1f %d\n", rank(50), rank(99), v[NR], NR }'
}

# Prefixes each line with the wall-clock time it arrived at. Perl reads the pipe in blocks, where
# bash's read takes a system call per byte and would add to what it measures.
stamp_lines() {
    perl -MTime::HiRes=time -ne 'BEGIN { $| = 1 } printf "%.6f %s", time, $_'
}

# Times at which the window's _NET_WM_NAME took a new value.
title_changes() {
    awk '{ time = $1; sub(/^[^ ]* /, "") } $0 != last { last = $0; print time }' "$1"
}

# The socket inodes the X server holds: the far ends of its clients' connections.
x_server_sockets() {
    local process
    for process in "${session_pids[@]}"; do
        [ "$(cat "/proc/$process/comm" 2>/dev/null)" = Xvfb ] || continue
        find "/proc/$process/fd" -lname 'socket:*' -printf '%l\n' | tr -dc '0-9\n'
    done
}

# Times, from "strace -f -ttt -yy" output, of the writes to a socket whose far end the X server holds.
x_writes() {
    sed -nE 's/^[0-9]+ +([0-9]+\.[0-9]+) (write|writev|sendmsg)\([0-9]+<UNIX-STREAM:\[[0-9]+->([0-9]+)\]>.*/\3 \1/p' "$1" |
        awk 'NR == FNR { server[$1] = 1; next } $1 in server { print $2 }' "$2" -
}

# --- the run ---

programs=(kelvora bare xclock)
# Keyed by program: its process; by "program,when": samples; by phase: its first and end second.
declare -A pid cpu wakeups rss hwm sampled_at first_second end_second

start_programs() {
    # the status item on, as the user leaves it, and a status area for it to register with
    mkdir -p "$XDG_CONFIG_HOME/kelvora"
    printf '[General]\nstatusItem=true\n' >"$XDG_CONFIG_HOME/kelvora/kelvora.conf"
    start_for_run /usr/bin/python3 "$bench_dir/../tests/desktop/statuswatcher.py" >"$session_dir/watcher.out"
    wait_until 10 grep -q '^ready$' "$session_dir/watcher.out" || fail "no stand-in status area"
    start_for_run "$kelvora"
    pid[kelvora]=$!
    start_for_run xclock -digital -update 1 2>"$session_dir/xclock.log"
    pid[xclock]=$!
    wait_until 10 has_window "${pid[kelvora]}" || fail "no window for kelvora"
    wait_until 10 has_window "${pid[xclock]}" || fail "no window for xclock"
    start_for_run "$bare_window"
    pid[bare]=$!
    wait_until 10 has_window "${pid[bare]}" || fail "no window for the bare Qt window"
    kelvora_window=$(window_of "${pid[kelvora]}")
    wait_until 5 has_state "$kelvora_window" Iconic || fail "kelvora is not minimised"
    wait_until 5 grep -q '^registered ' "$session_dir/watcher.out" || echo "kelvora's status item did not register" >&2
}

# Through a FIFO rather than a pipe, so that both ends have a known process to stop; each opens it
# in its own background process, since an open blocks until the other end is there.
start_title_spy() {
    local fifo=$session_dir/titles.fifo
    mkfifo "$fifo"
    stdbuf -oL xprop -spy -id "$kelvora_window" _NET_WM_NAME >"$fifo" &
    observer_pids+=($!)
    stamp_lines <"$fifo" >"$session_dir/titles" &
    observer_pids+=($!)
}

start_tracers() {
    local name
    for name in "${programs[@]}"; do
        strace -q -f -ttt -yy -e trace=write,writev,sendmsg -o "$session_dir/$name.strace" -p "${pid[$name]}" \
            2>>"$session_dir/strace.log" &
        observer_pids+=($!)
    done
}

# Waits out a phase of $duration seconds and records its whole seconds: first_second up to, but
# not including, end_second.
run_phase() {
    local begin=$EPOCHREALTIME
    sleep "$duration"
    first_second[$1]=$((${begin%.*} + 1))
    end_second[$1]=${EPOCHREALTIME%.*}
}

# Samples the time, and the CPU seconds and wake-ups of both programs, under the given key.
sample() {
    local name
    sampled_at[$1]=$EPOCHREALTIME
    for name in "${programs[@]}"; do
        cpu[$name,$1]=$(cpu_seconds "${pid[$name]}")
        wakeups[$name,$1]=$(wakeups "${pid[$name]}")
    done
}

measure_quiet_phase() {
    local name
    start_title_spy
    sleep 2
    sample before
    run_phase quiet
    sample after
    stop_observers
    for name in "${programs[@]}"; do
        rss[$name]=$(status_mib "${pid[$name]}" VmRSS)
        hwm[$name]=$(status_mib "${pid[$name]}" VmHWM)
    done
}

measure_traced_phase() {
    start_tracers
    sleep 2
    run_phase traced
    stop_observers
}

# --- the report ---

row() {
    printf '  %-42s %10s %10s %10s\n' "$@"
}

# Prints how much a figure grew between the samples, per PER seconds: BEFORE AFTER PER DECIMALS.
rate() {
    awk -v f0="$1" -v f1="$2" -v t0="${sampled_at[before]}" -v t1="${sampled_at[after]}" -v per="$3" \
        -v format="%.$4f" 'BEGIN { printf format, (f1 - f0) * per / (t1 - t0) }'
}

cpu_per_minute() {
    rate "${cpu[$1,before]}" "${cpu[$1,after]}" 60 4
}

wakeups_per_second() {
    rate "${wakeups[$1,before]}" "${wakeups[$1,after]}" 1 2
}

# Milliseconds past the second of the given phase's events, read as times on stdin, summarised.
latencies() {
    first_per_second "${first_second[$1]}" "${end_second[$1]}" | percentiles
}

# Prints the rows of a latency figure: LABEL PHASE KELVORA_STATS XCLOCK_STATS, each "p50 p99 max count".
latency_rows() {
    local kp50 kp99 kmax kcount xp50 xp99 xmax xcount
    read -r kp50 kp99 kmax kcount <<<"$3"
    read -r xp50 xp99 xmax xcount <<<"$4"
    row "$1, ms after the second: p50" "$kp50" "" "$xp50"
    row "  p99" "$kp99" "" "$xp99"
    row "  max" "$kmax" "" "$xmax"
    row "  seconds measured, of $((end_second[$2] - first_second[$2]))" "$kcount" "" "$xcount"
}

report() {
    local titles kelvora_writes xclock_writes
    titles=$(title_changes "$session_dir/titles" | latencies quiet)
    x_server_sockets >"$session_dir/server-sockets"
    kelvora_writes=$(x_writes "$session_dir/kelvora.strace" "$session_dir/server-sockets" | latencies traced)
    xclock_writes=$(x_writes "$session_dir/xclock.strace" "$session_dir/server-sockets" | latencies traced)

    echo "KelVora benchmark: $duration s per phase on a private Xvfb $DISPLAY + openbox, $(nproc) CPUs"
    echo "kelvora: $kelvora (minimised, status item on); bare: a Qt window with ten labels setting its title"
    echo "  each second (minimised); xclock: xclock -digital -update 1 (shown)"
    echo
    row "" kelvora bare xclock
    echo "Phase 1: nothing attached to the programs"
    row "CPU seconds per minute" "$(cpu_per_minute kelvora)" "$(cpu_per_minute bare)" "$(cpu_per_minute xclock)"
    row "wake-ups per second" "$(wakeups_per_second kelvora)" "$(wakeups_per_second bare)" "$(wakeups_per_second xclock)"
    row "VmRSS at the end, MiB" "${rss[kelvora]}" "${rss[bare]}" "${rss[xclock]}"
    row "VmHWM, MiB" "${hwm[kelvora]}" "${hwm[bare]}" "${hwm[xclock]}"
    latency_rows "[a] title change" quiet "$titles" "- - - n/a"
    echo "Phase 2: strace attached to both programs"
    latency_rows "[b] X write" traced "$kelvora_writes" "$xclock_writes"
    echo
    echo "CPU: time on a CPU of all threads from /proc/PID/task/*/schedstat, scaled to 60 s. Wake-ups: voluntary_ctxt_switches of"
    echo "  all threads from /proc/PID/task/*/status. Memory: VmRSS and VmHWM from /proc/PID/status."
    echo "Latencies: milliseconds past the wall-clock second boundary, one figure per whole second."
    echo "[a] when xprop -spy, a separate X client, printed the window's new _NET_WM_NAME (stamped by"
    echo "  perl as each line arrived); xclock's title never changes."
    echo "[b] when the program entered its first write of the second to its X server connection"
    echo "  (strace -ttt): for kelvora the new title, for xclock the redraw."
}

cd "$session_dir"
start_session
start_programs
measure_quiet_phase
measure_traced_phase
report
