#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Kills the real program with SIGKILL at random moments while its clock runs 6000 times fast, so
# that it rewrites its log about a hundred times a second, and checks after each kill that
# kelvora.log holds one whole line ended by CR LF and that no other file is left, but for a whole
# new line that Qt had linked under a temporary name and not yet renamed over the log; and that
# the next start in the folder has made that line the log and taken the file away before its own
# first line. The log is all this looks at, so the program draws on Qt's offscreen platform.
# Usage: tst_kill.sh path/to/kelvora path/to/kill_at_rename.so [KILLS]
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
kill_at_rename=$2
kills=${3:-250}
# the tests' fonts, as every desktop test pins them: the machine's could make each start slow
export QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$session_fonts XDG_CACHE_HOME=$session_dir/cache
# and a home of its own, where the history of its runs goes
export HOME=$session_dir/home
unset XDG_STATE_HOME
mkdir "$HOME" "$session_dir/log"
cd "$session_dir/log"

line_pattern='#[0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}:[0-9]{2})?#," Days:([0-9]*) Hours:([0-9]*) Mins:([0-9]+) Secs:59"'$'\r\n'
holds_one_line() {
    local content
    content=$(cat "$1" && echo x)
    [[ "${content%x}" =~ ^$line_pattern$ ]]
}
# in the line that holds_one_line matched last
minutes_counted() {
    echo $((BASH_REMATCH[4] + 60 * ${BASH_REMATCH[3]:-0}))
}
# a new file, or the old one written again
version() {
    stat -c '%i %.9Y' kelvora.log 2>/dev/null || echo none
}
has_rewritten() {
    [ "$(version)" != "$1" ]
}
now_ms() {
    echo $((${EPOCHREALTIME/./} / 1000))
}

# first the moment itself, which the random kills below seldom meet; on a clock that runs a minute a
# second, so that the first line comes within a second of the start, however long the start takes
earlier_line=$'#2026-12-15 17:02:59#," Days:3 Hours:4 Mins:5 Secs:59"\r\n'
printf '%s' "$earlier_line" >kelvora.log
LD_PRELOAD="$kill_at_rename $faketime_library" FAKETIME="@2026-12-16 09:26:58 x60" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$kelvora" 2>>"$session_dir/stderr" &
pid=$!
has_ended() {
    [[ "$(ps -o stat= -p "$1")" == @(|Z*) ]]
}
status=none
# quiet, or bash says "Killed" when it notices
{ wait_until 10 has_ended $pid && { wait $pid && status=0 || status=$?; }; } 2>/dev/null
[ "$status" = 137 ] || fail "not killed at the rename of the log (status $status): $(cat "$session_dir/stderr")"
holds kelvora.log "$earlier_line" || fail "killed at the rename, kelvora.log holds $(od -c kelvora.log)"
leftovers=(kelvora.log.??????)
[ -e "${leftovers[0]}" ] && [ ${#leftovers[@]} = 1 ] && holds_one_line "${leftovers[0]}" ||
    fail "killed at the rename, the folder holds $(ls -A)"
ok "killed at the rename: kelvora.log keeps the earlier line, ${leftovers[0]} holds the new one"

# the next start finishes that replace before it counts: on a clock whose first minute is a minute away
cp "${leftovers[0]}" "$session_dir/new-line"
start_with_clock_at "@2026-12-16 10:00:00" "$kelvora" 2>>"$session_dir/stderr"
pid=$!
is_finished() {
    [ ! -e "${leftovers[0]}" ]
}
wait_until 10 is_finished || fail "the next start left ${leftovers[0]}: $(ls -A)"
cmp -s kelvora.log "$session_dir/new-line" || fail "the next start made kelvora.log $(od -c kelvora.log)"
kill $pid
wait $pid 2>/dev/null || true
ok "the next start made the new line the log and took ${leftovers[0]} away"

left_behind=0
minutes=0
counting_ms=0
# what the kill before left, which the next start must take away before its first line
previous_leftovers=()
for ((kill = 1; kill <= kills + 1; kill++)); do
    before=$(version)
    start_with_clock_at "@2026-12-16 09:26:58 x6000" "$kelvora" 2>>"$session_dir/stderr"
    pid=$!
    wait_until 10 has_rewritten "$before" || fail "run $kill wrote no line: $(cat "$session_dir/stderr")"
    first_write=$(now_ms)
    holds_one_line kelvora.log || fail "run $kill wrote $(od -c kelvora.log)"
    for file in "${previous_leftovers[@]}"; do
        [ ! -e "$file" ] || fail "run $kill wrote its line with $file of the kill before still there"
    done
    minutes=$((minutes - $(minutes_counted)))
    ((kill <= kills)) || break
    sleep "$(printf '0.%03d' $((RANDOM % 150)))"
    kill -KILL $pid
    wait $pid 2>/dev/null || true
    counting_ms=$((counting_ms + $(now_ms) - first_write))

    holds_one_line kelvora.log || fail "after kill $kill kelvora.log holds $(od -c kelvora.log)"
    minutes=$((minutes + $(minutes_counted)))
    previous_leftovers=()
    for file in $(ls -A); do
        [ "$file" != kelvora.log ] || continue
        [[ "$file" =~ ^kelvora\.log\.[A-Za-z0-9]{6}$ ]] && holds_one_line "$file" ||
            fail "after kill $kill $file is left, holding $(od -c "$file" | head -3)"
        previous_leftovers+=("$file")
        left_behind=$((left_behind + 1))
    done
done
kill $pid
wait $pid 2>/dev/null || true
# Qt notes a killed run's lock whose time lies ahead of the clock, as the faked one does here, and
# each start after a kill says that the run before it ended unexpectedly
said=$(grep -v -e "^QLockFile: Lock file '.*' has a modification time in the future$" \
    -e '^kelvora: the last run ended unexpectedly: ' "$session_dir/stderr" || true)
[ -z "$said" ] || fail "the program said: $said"
ok "$kills kills, each leaving one whole line; $left_behind left a whole new line under a temporary name too, which the next start took away"
ok "$minutes lines written in the $counting_ms ms from each run's first seen line to its kill: $((minutes * 1000 / counting_ms)) a second"
