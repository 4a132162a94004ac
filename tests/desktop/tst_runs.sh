#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Every run is kept in the history of runs with how it ended: closed; ended with the session at
# SIGTERM, SIGHUP and SIGINT, with status 0 and nothing left in the runtime folder, and when its
# display goes away; or, killed,
# unexpected, which the next start writes with the last minute of the killed run's log and says.
# Two KelVoras in two folders keep both their runs. kelvora --runs prints them as a table, CSV and
# JSON, without a display.
# Usage: tst_runs.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
start_session
export XDG_STATE_HOME=$session_dir/state
history=$XDG_STATE_HOME/kelvora/runs.csv
mkdir "$session_dir/first" "$session_dir/second"
cd "$session_dir/first"

# The ends of the history's records, oldest first, one a line.
ends() {
    awk -F, 'NR > 1 { print $5 }' "$history" 2>/dev/null
}
last_record() {
    tail -n 1 "$history"
}
has_records() {
    [ "$(ends | wc -l)" -ge "$1" ]
}
nothing_running() {
    [ -z "$(ls -A "$XDG_STATE_HOME/kelvora/running")" ] && [ -z "$(find "$XDG_RUNTIME_DIR" -name 'kelvora-*')" ]
}
has_ended() {
    ! kill -0 "$1" 2>/dev/null
}
has_counted_a_minute() {
    [[ "$(title "$window")" == *" M:1 S:"* ]]
}

# Starts the program in the current folder on a clock two seconds before its first counted minute,
# and waits until it has counted it.
start_and_count_a_minute() {
    start_with_clock_at "@2026-12-16 09:26:57" "$kelvora" 2>>"$session_dir/stderr"
    pid=$!
    wait_until 30 has_window $pid || fail "no window for the program: $(cat "$session_dir/stderr")"
    window=$(window_of $pid)
    wait_until 10 has_counted_a_minute || fail "title '$(title "$window")' after its first minute"
}

start_and_count_a_minute
close_and_expect_success "$window" $pid
has_records 1 && [ "$(ends)" = closed ] || fail "after a close the history holds: $(cat "$history")"
written_as="2026-12-16T09:26:5?+??:??,2026-12-16T09:26:59+??:??,\" Days: Hours: Mins:1 Secs:59\",2026-12-16T09:*,closed,$session_dir/first"
[[ "$(last_record)" == $written_as ]] ||
    fail "the closed run is written as: $(last_record)"
nothing_running || fail "left after a close: $(ls -A "$XDG_STATE_HOME/kelvora/running" "$XDG_RUNTIME_DIR")"
ok "closed: $(last_record)"

for signal in TERM HUP INT; do
    start_and_count_a_minute
    kill -$signal $pid
    wait_until 5 has_ended $pid || fail "the program still runs 5 s after SIG$signal"
    status=$(exit_status_of $pid)
    [ "$status" = 0 ] || fail "SIG$signal: exit status $status"
    [ "$(ends | tail -1)" = session-ended ] || fail "after SIG$signal the history ends: $(last_record)"
    nothing_running || fail "left after SIG$signal: $(ls -A "$XDG_STATE_HOME/kelvora/running" "$XDG_RUNTIME_DIR")"
    ok "SIG$signal: status 0, the run ended with the session, no lock or socket left"
done

# Killed: the next start writes the run as unexpected, with the minute its log holds, and says so.
start_and_count_a_minute
kill -KILL $pid
wait $pid 2>/dev/null || true
killed_log=$(cat kelvora.log)
: >"$session_dir/stderr"
# the next start, in the other folder, on a clock a minute from its first count
cd "$session_dir/second"
start_with_clock_at "@2026-12-16 10:00:00" "$kelvora" 2>>"$session_dir/stderr"
pid=$!
wait_until 30 has_window $pid || fail "no window for the start after a kill: $(cat "$session_dir/stderr")"
window=$(window_of $pid)
wait_until 5 has_records 5 || fail "the start after a kill wrote no record: $(cat "$history")"
[ "$(ends | tail -1)" = unexpected ] || fail "the killed run is written as: $(last_record)"
written_as=",2026-12-16T09:26:59+??:??,\" Days: Hours: Mins:1 Secs:59\",,unexpected,$session_dir/first"
[[ "$(last_record)" == *$written_as ]] ||
    fail "the killed run is written as: $(last_record), its log held $killed_log"
said=$(grep -v '^QLockFile: ' "$session_dir/stderr" || true)
[ "$said" = "kelvora: the last run ended unexpectedly: it had counted 1 min when last seen at 09:26:59 on 16 Dec, in $session_dir/first" ] ||
    fail "the start after a kill said: $said"
ok "SIGKILL: the next start wrote $(last_record) and said '$said'"

# A second KelVora in the first folder at the same time: both runs are kept.
cd "$session_dir/first"
"$kelvora" &
other=$!
wait_until 30 has_window $other || fail "no window for a second KelVora in another folder"
running=$("$kelvora" --runs=csv | grep -c ',running,' || true)
[ "$running" = 2 ] || fail "with two KelVoras counting, --runs=csv shows $running running: $("$kelvora" --runs=csv)"
close_and_expect_success "$(window_of $other)" $other
close_and_expect_success "$window" $pid
[ "$(ends | tail -2 | sort | tr '\n' ' ')" = "closed closed " ] || fail "two at once are written as: $(tail -2 "$history")"
ok "two KelVoras at once, in two folders: both runs kept"

# The display goes away under it, as at the end of a session whose X server goes first: Qt ends
# the program, and the run ends with the session all the same.
start_xvfb
dying_display=${session_pids[-1]}
DISPLAY=$xvfb_display "$kelvora" 2>"$session_dir/display.err" &
pid=$!
has_run_file() {
    compgen -G "$XDG_STATE_HOME/kelvora/running/$1-*.run" >/dev/null
}
wait_until 30 has_run_file $pid || fail "no run recorded on the second display: $(cat "$session_dir/display.err")"
sleep 1
kill $dying_display
wait_until 10 has_ended $pid || fail "the program still runs 10 s after its display went away"
status=$(exit_status_of $pid)
[ "$status" = 0 ] || fail "exit status $status after its display went away, not a session's end's 0"
[ "$(ends | tail -1)" = session-ended ] || fail "after its display went away the history ends: $(last_record)"
nothing_running || fail "left after the display went away: $(ls -A "$XDG_STATE_HOME/kelvora/running")"
ok "the display gone: the run ended with the session, status 0 ($(head -1 "$session_dir/display.err"))"

# What --runs prints, without a display.
runs() {
    env -u DISPLAY "$kelvora" "$@"
}
text=$(runs --runs)
[ "$(printf '%s\n' "$text" | head -1)" = "$(printf '%s\n' "$text" | head -1 | grep '^Started  *Ended or last seen  *Counted  *Clock span  *How it ended  *Folder$')" ] ||
    fail "--runs prints: $text"
[[ "$text" == *"8 runs, 1 ended unexpectedly; counted: longest 1 min,"* ]] || fail "--runs prints: $text"
[ "$(printf '%s\n' "$text" | grep -c 'Ended with the session')" = 4 ] || fail "--runs prints: $text"
csv=$(runs --runs=csv)
[ "$(printf '%s\n' "$csv" | head -1)" = $'started,last_minute,running_time,counted_minutes,clock_minutes,ended,end,folder\r' ] &&
    [ "$(printf '%s\n' "$csv" | wc -l)" = 9 ] || fail "--runs=csv prints: $csv"
runs --runs=json | python3 -c '
import json, sys
report = json.load(sys.stdin)
ends = [run["end"] for run in report["runs"]]
assert ends == ["session-ended", "closed", "closed", "unexpected", "session-ended", "session-ended", "session-ended", "closed"], ends
assert report["figures"]["runs"] == 8 and report["figures"]["unexpected_ends"] == 1, report["figures"]
assert report["runs"][3]["ended"] is None and report["runs"][3]["counted_minutes"] == 1, report["runs"][3]
' || fail "--runs=json prints: $(runs --runs=json)"
ok "--runs as a table, CSV and JSON: 8 runs, newest first"
XDG_STATE_HOME=$session_dir/empty runs --runs >"$session_dir/empty.out" || fail "--runs with no history: status $?"
[ "$(cat "$session_dir/empty.out")" = "No runs in the history yet ($session_dir/empty/kelvora/runs.csv)." ] ||
    fail "--runs with no history prints: $(cat "$session_dir/empty.out")"
ok "--runs with no history: $(cat "$session_dir/empty.out")"

# A history that cannot be read is not an empty one: nothing on standard output but JSON's problem.
mkdir -p "$session_dir/unreadable/kelvora/runs.csv"
status=0
XDG_STATE_HOME=$session_dir/unreadable runs --runs >"$session_dir/unreadable.out" 2>"$session_dir/unreadable.err" || status=$?
[ "$status" = 1 ] && [ ! -s "$session_dir/unreadable.out" ] &&
    grep -q "cannot read the history of runs .*runs.csv: Is a directory" "$session_dir/unreadable.err" ||
    fail "--runs on a history that is a folder: status $status, prints '$(cat "$session_dir/unreadable.out")', says '$(cat "$session_dir/unreadable.err")'"
XDG_STATE_HOME=$session_dir/unreadable runs --runs=json >"$session_dir/unreadable.json" 2>/dev/null || true
python3 -c '
import json, sys
report = json.load(open(sys.argv[1]))
assert report["problem"].endswith("runs.csv: Is a directory") and report["runs"] is None, report
' "$session_dir/unreadable.json" || fail "--runs=json on a history that is a folder prints: $(cat "$session_dir/unreadable.json")"
ok "--runs on a history that cannot be read: status 1, nothing on standard output, '$(cat "$session_dir/unreadable.err")'"

# A start shows its window without waiting for the history, where a crash loop may have left
# thousands of runs to fold: here another KelVora holds the history's lock meanwhile. The log of
# this folder, which holds the last minute of the run killed here, stays as it is until the start
# has read it into the history, even once the start has counted a minute of its own.
export XDG_STATE_HOME=$session_dir/held-state
history=$XDG_STATE_HOME/kelvora/runs.csv
mkdir "$session_dir/held"
cd "$session_dir/held"
start_and_count_a_minute
kill -KILL $pid
wait $pid 2>/dev/null || true
killed_log=$(cat kelvora.log)
sleep 600 &
holder=$!
held_from="2026-12-16 10:00:59"
printf '%s\nsleep\n%s\n' $holder "$(hostname)" >"$XDG_STATE_HOME/kelvora/runs.lock"
# of the start's time: Qt takes a lock older than 30 s for one left behind
touch -d "$held_from" "$XDG_STATE_HOME/kelvora/runs.lock"
# at a second 59, so that its first minute counts as soon as it runs
start_with_clock_at "@$held_from" "$kelvora" 2>"$session_dir/held.err"
pid=$!
wait_until 30 has_window $pid || fail "no window while the history's lock is held: $(cat "$session_dir/held.err")"
window=$(window_of $pid)
! grep -q 'holds the lock' "$session_dir/held.err" ||
    fail "the window came only once the start had given up waiting for the history: $(cat "$session_dir/held.err")"
wait_until 10 has_counted_a_minute || fail "title '$(title "$window")' after its first minute"
[ "$(cat kelvora.log)" = "$killed_log" ] ||
    fail "the log of the run killed here was replaced before the history had it: $(cat kelvora.log)"
ok "the window up and a minute counted while the history's lock is held; the log still holds the killed run's minute"
kill $holder
wait $holder 2>/dev/null || true
wait_until 5 has_records 1 ||
    fail "the history has no record 5 s after its lock was let go: $(cat "$session_dir/held.err")"
written_as=",2026-12-16T09:26:59+??:??,\" Days: Hours: Mins:1 Secs:59\",,unexpected,$session_dir/held"
[[ "$(last_record)" == *$written_as ]] || fail "the run killed here is written as: $(last_record)"
wait_until 5 eval '[ "$(cat kelvora.log)" != "$killed_log" ]' || fail "the held minute was never written to the log"
[[ "$(cat kelvora.log)" == "#2026-12-16 10:0"?":"??"#,\" Days: Hours: Mins:1 Secs:59\""* ]] ||
    fail "the log holds, after the held minute: $(cat kelvora.log)"
close_and_expect_success "$window" $pid
[ "$(ends | tr '\n' ' ')" = "unexpected closed " ] || fail "the history holds: $(cat "$history")"
ok "once the lock was let go: the killed run with its minute, then the held minute in the log"

# A history that is no plain file, a FIFO as runs.csv, and a FIFO as this folder's kelvora.log: the
# window counts and closes with status 0, nothing is written into either, and the start says what
# it found there; --runs says so too, and ends at once.
export XDG_STATE_HOME=$session_dir/fifo-state
history=$XDG_STATE_HOME/kelvora/runs.csv
mkdir -p "$XDG_STATE_HOME/kelvora" "$session_dir/fifo"
cd "$session_dir/fifo"
mkfifo "$history" kelvora.log
: >"$session_dir/stderr"
start_and_count_a_minute
close_and_expect_success "$window" $pid
[ -p "$history" ] && [ -p kelvora.log ] || fail "the FIFOs were replaced: $(ls -l "$history" kelvora.log)"
grep -q "runs.csv: it is a FIFO (named pipe), not a plain file" "$session_dir/stderr" &&
    grep -q "kelvora.log: it is a FIFO (named pipe), not a plain file" "$session_dir/stderr" ||
    fail "the start with FIFOs says: $(cat "$session_dir/stderr")"
[ -n "$(ls -A "$XDG_STATE_HOME/kelvora/running")" ] ||
    fail "the run's end, which the history could not take, is not kept in running/"
status=0
# a FIFO waits for a writer for good: a report still reading after 30 s has waited on it
asked=$EPOCHREALTIME
timeout 30 env -u DISPLAY "$kelvora" --runs >/dev/null 2>"$session_dir/fifo.err" || status=$?
took=$(seconds_since "$asked")
[ "$status" = 1 ] && grep -q "cannot read the history of runs .*runs.csv: it is a FIFO" "$session_dir/fifo.err" ||
    fail "--runs on a FIFO: status $status (124: still reading after 30 s), says '$(cat "$session_dir/fifo.err")'"
ok "a FIFO as runs.csv and kelvora.log: counted, closed with status 0, --runs ended in $took s, said: $(sort -u "$session_dir/stderr" | tr '\n' ' ')"

# SIGTERM at any moment of a start, from the program's first instruction (before that the system
# loads its libraries, which no program can take over), ends it with status 0 and its run written,
# also before the application and its window exist.
export XDG_STATE_HOME=$session_dir/term-state
history=$XDG_STATE_HOME/kelvora/runs.csv
mkdir "$session_dir/term"
cd "$session_dir/term"
# The program holds SIGHUP, SIGINT and SIGTERM (bits 1, 2 and 15 of the mask) from its first
# instruction until its session's end catches them. A busy machine may leave this poll behind the
# hold (seen on two cores): then the signals are caught already. Until the program is executed its
# process is still the shell's, which blocks SIGINT and SIGTERM around the fork and may have
# inherited SIGHUP blocked from whatever started the test: then it shows all three blocked, and the
# program, once executed, none until its first instruction. The name, read in the same look as the
# masks, tells the two apart.
program_name=$(basename "$kelvora")
takes_session_signals() {
    local key value name='' held='' caught=''
    while IFS=$'\t' read -r key value; do
        case $key in
        Name:) name=$value ;;
        SigBlk:) held=$value ;;
        SigCgt:) caught=$value ;;
        esac
    done <"/proc/$1/status" 2>/dev/null || true
    [ "$name" = "${program_name:0:15}" ] && [ -n "$held" ] && [ -n "$caught" ] &&
        (((0x$held & 0x4003) == 0x4003 || (0x$caught & 0x4003) == 0x4003))
}
starts=0
for ms in $(seq 0 2 100); do
    "$kelvora" 2>>"$session_dir/term.err" &
    pid=$!
    # polled without a pause, as a pause would be the first milliseconds that this is about
    deadline=$((${EPOCHREALTIME/./} + 10000000))
    until takes_session_signals $pid; do
        ((${EPOCHREALTIME/./} < deadline)) && ! has_ended $pid ||
            fail "the start neither holds nor catches SIGTERM: $(grep -E '^(Name|SigBlk|SigCgt)' "/proc/$pid/status" | tr '\n' ' ')"
    done
    [ "$ms" = 0 ] || sleep "$(printf '0.%03d' "$ms")"
    kill -TERM $pid
    status=0
    wait $pid || status=$?
    [ "$status" = 0 ] || fail "SIGTERM $ms ms into a start: exit status $status: $(cat "$session_dir/term.err")"
    starts=$((starts + 1))
done
nothing_running || fail "left after SIGTERMs during starts: $(ls -A "$XDG_STATE_HOME/kelvora/running" "$XDG_RUNTIME_DIR")"
[ "$(ends | grep -c '^session-ended$')" = "$starts" ] && [ "$(ends | wc -l)" = "$starts" ] ||
    fail "after $starts starts ended by SIGTERM the history holds: $(ends | sort | uniq -c)"
ok "SIGTERM 0 to 100 ms into each of $starts starts: status 0, each run written as ended with the session"
