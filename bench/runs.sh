#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# kelvora --runs beside tuptime, which keeps a like history of the machine's boots, on 10,000,
# 100,000 and 1,000,000 records side by side in one run: for each, the seconds and the peak
# resident memory (/usr/bin/time -v) of kelvora --runs, --runs=csv and --runs=json, and of
# tuptime's table (-t), its CSV table (-t -c), its list (-l) and its summary, and how soon each
# printed its first line. tuptime reads its own SQLite database, made here with as many boots as
# KelVora has runs: one every 90 minutes, up for an hour, every tenth shut down ungracefully; it runs
# with -n, so that it writes nothing of the machine's own boot into it.
# Usage: runs.sh [COUNTS, default "10000 100000 1000000"] [path/to/kelvora, default: build it into build/]
set -euo pipefail
bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$bench_dir/../scripts/deps.sh"
source "$bench_dir/histories.sh"

counts=${1:-10000 100000 1000000}
kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" tuptime time python3
if [ $# -ge 2 ]; then
    kelvora=$(realpath "$2")
else
    kelvora_build build -DBUILD_TESTING=OFF >/dev/null
    kelvora=$(realpath "$bench_dir/../build/kelvora")
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# tuptime's database (its own schema, format 5) with COUNT boots, the last of them this one.
many_boots() {
    python3 - "$1" "$2" <<'PYTHON'
import sqlite3, sys, time
count, path = int(sys.argv[1]), sys.argv[2]
now = int(time.time())
db = sqlite3.connect(path)
db.execute('create table tuptime (bootid text, btime integer, uptime integer, rntime integer, slptime integer,'
           ' offbtime integer, endst integer, downtime integer, kernel text)')
rows = []
for i in range(count, 0, -1):
    btime = now - i * 5400
    last = i == 1
    rows.append(('%032x' % i, btime, 3569, 3569, 0, None if last else btime + 3569, 0 if i % 10 == 0 else 1,
                 None if last else 5400 - 3569, 'Linux-6.1.0-amd64-x86_64'))
db.executemany('insert into tuptime values (?,?,?,?,?,?,?,?,?)', rows)
db.execute('PRAGMA user_version = 5')
db.commit()
PYTHON
}

# Runs a command with its output thrown away: "SECONDS PEAK_MIB", from /usr/bin/time -v.
cost() {
    /usr/bin/time -v -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || { cat "$work/stderr" >&2; return 1; }
    awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = t[n] + (n > 1 ? t[n - 1] * 60 : 0) + (n > 2 ? t[n - 2] * 3600 : 0) }
        /Maximum resident set size/ { kib = $2 }
        END { printf "%.2f %.1f", s, kib / 1024 }' "$work/time"
}

# Seconds from the start of a command to its first line of output.
first_line() {
    local started=$EPOCHREALTIME
    "$@" 2>/dev/null | { head -n 1 >/dev/null; echo "$EPOCHREALTIME" >"$work/first"; } || true
    awk -v a="$started" -v b="$(cat "$work/first")" 'BEGIN { printf "%.2f", b - a }'
}

row() {
    printf '  %-34s %10s %12s %12s\n' "$@"
}

# One line of the table: LABEL COMMAND...
measure() {
    local label=$1 seconds mib
    shift
    read -r seconds mib <<<"$(cost "$@")"
    row "$label" "$seconds" "$mib" "$(first_line "$@")"
}

echo "kelvora --runs beside tuptime $(tuptime -V | awk '{ print $NF }'), $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "kelvora: $kelvora"
for count in $counts; do
    mkdir -p "$work/$count/kelvora"
    many_runs "$count" "$work/home" "$work/$count/kelvora/runs.csv"
    many_boots "$count" "$work/$count/tuptime.db"
    echo
    echo "$count records: runs.csv $(du -h "$work/$count/kelvora/runs.csv" | cut -f1)," \
        "tuptime.db $(du -h "$work/$count/tuptime.db" | cut -f1)"
    row "" seconds "peak MiB" "first line s"
    for format in text csv json; do
        measure "kelvora --runs=$format" env XDG_STATE_HOME="$work/$count" "$kelvora" --runs=$format
    done
    measure "tuptime -t" tuptime -n -f "$work/$count/tuptime.db" -t
    measure "tuptime -t -c" tuptime -n -f "$work/$count/tuptime.db" -t -c
    measure "tuptime -l" tuptime -n -f "$work/$count/tuptime.db" -l
    measure "tuptime (summary)" tuptime -n -f "$work/$count/tuptime.db"
    rm -rf "${work:?}/$count"
done
echo
echo "seconds: wall clock; peak MiB: the maximum resident set size; both from /usr/bin/time -v, one run each."
echo "first line s: from the start to the first line reaching head -n 1 through a pipe."
