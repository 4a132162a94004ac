#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# A kill at any moment leaves every earlier run of the history whole. First the program is killed
# at each step it takes in the history's folder in turn, from its start to its end at SIGTERM, and
# after each the next start writes what the kill left: the killed run once, as lost or as ended,
# and nothing torn. Then it is killed, with SIGKILL, right after each of many starts: the start
# after them finds every one of those runs, each ended unexpectedly, none torn. The history is all
# this looks at, so the program draws on Qt's offscreen platform.
# Usage: tst_killruns.sh path/to/kelvora path/to/kill_at_history_step.so [KILLS]
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
kill_at_step=$2
kills=${3:-1000}
export QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$session_fonts XDG_CACHE_HOME=$session_dir/cache
export HOME=$session_dir/home XDG_STATE_HOME=$session_dir/state
mkdir -p "$HOME" "$session_dir/count"
cd "$session_dir/count"

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}
# The wall clock in milliseconds, as a run's file in running/ is named by its start: PROCESS-MS.run.
now_ms() {
    local now=${EPOCHREALTIME/./}
    echo "${now:0:-3}"
}
# Whether the run of a process started at or after a time from now_ms has its file in running/, or
# the process is gone. A file of a killed run not folded yet may bear the same process id: a busy
# machine gives its 32,768 ids round again within the kills below.
has_started_or_ended() {
    local pid=$1 since=$2 file started
    for file in "$XDG_STATE_HOME/kelvora/running/$pid"-*.run; do
        started=${file##*-}
        [ ! -e "$file" ] || ((${started%.run} < since)) || return 0
    done
    has_ended "$pid"
}
# The history's runs as --runs=csv prints them, newest first, without the header; any word of
# damage on standard error fails the test.
runs_csv() {
    "$kelvora" --runs=csv 2>"$session_dir/runs.err" | tail -n +2
    [ ! -s "$session_dir/runs.err" ] || fail "${1:-}: --runs says: $(cat "$session_dir/runs.err")"
}
count_runs() {
    runs_csv "$1" | grep -c . || true
}
ends_of_newest() {
    runs_csv "$2" | head -n "$1" | awk -F, '{ print $7 }' | tr '\n' ' '
}
# Starts a whole run and ends it with SIGTERM once it has started: it writes what a kill left.
whole_run() {
    local since pid
    since=$(now_ms)
    "$kelvora" 2>>"$session_dir/stderr" &
    pid=$!
    wait_until 20 has_started_or_ended $pid "$since" || fail "a whole run did not start: $(cat "$session_dir/stderr")"
    kill -TERM $pid
    wait_until 10 has_ended $pid || fail "a whole run did not end at SIGTERM"
    [ "$(exit_status_of $pid)" = 0 ] || fail "a whole run ended with status $(exit_status_of $pid)"
}

# Starts a run that is killed at the given step of the history's writes, ended with SIGTERM if it
# lives to start, and then a whole run; $status is the first run's exit status, 137 where the kill
# came. The words say which run this is.
kill_at_step_then_whole_run() {
    local step=$1 which=$2 pid since
    since=$(now_ms)
    LD_PRELOAD="$kill_at_step" KELVORA_KILL_FOLDER=$XDG_STATE_HOME KELVORA_KILL_STEP=$step "$kelvora" \
        2>>"$session_dir/stderr" &
    pid=$!
    # quiet, or bash says "Killed" when it notices
    {
        wait_until 20 has_started_or_ended $pid "$since" || fail "$which, step $step: the program neither started nor ended"
        has_ended $pid || kill -TERM $pid
        wait_until 10 has_ended $pid || fail "$which, step $step: the program still runs 10 s after SIGTERM"
        status=0
        wait $pid || status=$?
    } 2>/dev/null
    [ "$status" = 137 ] || [ "$status" = 0 ] || fail "$which, step $step: exit status $status"
    whole_run
}

# Each step of the history's writes in turn, until a run takes fewer steps than the one to kill at.
step=1
runs=0
while :; do
    kill_at_step_then_whole_run $step "a run"
    now=$(count_runs "after a kill at step $step")
    added=$((now - runs))
    ends=$(ends_of_newest "$added" "after a kill at step $step")
    case "$status:$added:$ends" in
    137:1:session-ended\ ) written="nothing of the killed run" ;;
    137:2:session-ended\ unexpected\ ) written="the killed run as lost" ;;
    137:2:session-ended\ session-ended\ ) written="the killed run as ended with the session" ;;
    0:2:session-ended\ session-ended\ ) break ;;
    *) fail "after a kill at step $step (status $status) the history gained $added runs: $ends" ;;
    esac
    ok "killed at step $step of the history's writes: the next start wrote $written"
    runs=$now
    step=$((step + 1))
done
ok "$((step - 1)) steps from a start to its end at SIGTERM, a kill at each leaving every run whole"

# What a crash loop leaves in running/: runs whose processes are gone, each with its lock. A kill at
# each step of the start that folds them into the history: the start after finds each once.
left_by_crash_loop() {
    local gone i started
    sleep 0 &
    gone=$!
    wait $gone
    rm -rf "$XDG_STATE_HOME"
    mkdir -p "$XDG_STATE_HOME/kelvora/running"
    for i in 1 2 3; do
        started=$(date -u -d "@$((1797400000 + i * 10))" '+%Y-%m-%dT%H:%M:%S+00:00')
        printf 'started,last_minute,running_time,ended,end,folder\n%s,,,,running,%s\n' "$started" "$session_dir/crashing" \
            >"$XDG_STATE_HOME/kelvora/running/$gone-$((1797400000 + i * 10))000.run"
        printf '%s\nkelvora\n%s\n\n' "$gone" "$(hostname)" >"$XDG_STATE_HOME/kelvora/running/$gone-$((1797400000 + i * 10))000.lock"
    done
}
export XDG_STATE_HOME=$session_dir/crash-loop
step=1
while :; do
    left_by_crash_loop
    kill_at_step_then_whole_run $step "crash loop"
    left=$(runs_csv "crash loop, after a kill at step $step" | tr -d '\r' | grep -c ",unexpected,$session_dir/crashing$" || true)
    [ "$left" = 3 ] || fail "crash loop: after a kill at step $step (status $status) the history holds $left of the 3 runs it left"
    [ "$status" = 137 ] || break
    step=$((step + 1))
done
ok "a crash loop's 3 runs left in running/: a kill at each of the $((step - 1)) steps of the start that folds them, and each is written once"
export XDG_STATE_HOME=$session_dir/state

# Many kills right after a start, each while the next start may still be writing the one before.
# Now and then a run lives to count its first minute before its kill (one started just before a
# second 59, or in it); the history must credit that minute to that run and to no other.
log_written() {
    stat -c '%i %.9Y' kelvora.log 2>/dev/null || true
}
# Usage: kill_after_each_start KILLS HISTORY [WALL-CLOCK [STEPS]]: each kill comes when the run's
# start is written, and then a step of 10 ms later than the one before, up to STEPS - 1 steps (at most 9);
# counted is how many lived to count a minute.
kill_after_each_start() {
    local kills=$1 steps=${4:-1} before pid since
    export XDG_STATE_HOME=$session_dir/$2
    : >"$session_dir/stderr"
    rm -rf "$session_dir/said"
    mkdir "$session_dir/said"
    counted=0
    for ((kill = 1; kill <= kills; kill++)); do
        before=$(log_written)
        since=$(now_ms)
        if [ -n "${3:-}" ]; then
            start_with_clock_at "$3" "$kelvora" 2>"$session_dir/said/$kill"
        else
            "$kelvora" 2>"$session_dir/said/$kill" &
        fi
        pid=$!
        {
            wait_until 20 has_started_or_ended $pid "$since" || fail "start $kill neither started nor ended"
            ((steps == 1)) || sleep "0.0$((kill % steps))"
            kill -KILL $pid
            wait $pid || true
        } 2>/dev/null
        [ "$(log_written)" = "$before" ] || counted=$((counted + 1))
    done
    whole_run
    local ends with_minute said
    # the starts that lived to say it name only killed runs, with no minute or the one they counted,
    # several where the starts before were killed before they had written theirs; each start says it
    # in a file of its own, as a kill may tear its line in the middle of a write (a write that
    # crosses a page of the file), and only its whole lines are read. Read before the history, since
    # a start that ended on its own, and so left no run, says why there.
    said=$(for file in "$session_dir"/said/* "$session_dir/stderr"; do
        while IFS= read -r line; do printf '%s\n' "$line"; done <"$file"
    done | grep -Ev '^kelvora: (the last run ended unexpectedly: it had|[0-9]+ runs ended unexpectedly; the newest had) counted (no minute yet when last seen at its start|1 min when last seen at )' || true)
    [ -z "$said" ] || fail "the starts said: $said"
    ends=$(runs_csv "after $kills kills" | awk -F, '{ print $7 }' | sort | uniq -c | awk '{ print $2 "=" $1 }' | tr '\n' ' ')
    [ "$ends" = "session-ended=1 unexpected=$kills " ] || fail "after $kills kills the history holds: $ends"
    with_minute=$(runs_csv "after $kills kills" | awk -F, '$7 == "unexpected" && $2 != ""' | grep -c . || true)
    [ "$with_minute" = "$counted" ] ||
        fail "$counted of the killed runs counted a minute, but the history credits $with_minute with one"
}

started=$EPOCHREALTIME
kill_after_each_start "$kills" many
ok "$kills kills in $(seconds_since "$started") s, $counted of them after a counted minute: the start after them finds $kills runs, each ended unexpectedly, none torn"

# Every start at a second 59, as a start at login may be: each run's first minute falls in the
# second it started in, whether it lived to count it or not. The clock is set ahead, never back, as
# lock files from the future are a warning of their own.
fifty_nines=$((kills / 10))
mkdir "$session_dir/count-59"
cd "$session_dir/count-59"
kill_after_each_start "$fifty_nines" fifty-nines "$(date -d '+1 minute' '+@%Y-%m-%d %H:%M:59')" 10
ok "$fifty_nines kills of runs started at a second 59, $counted of them after their first minute: each credited with its own minute only"
