#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# kelvora --runs lists each run once while a start folds the runs of a crash loop into the history,
# and after a fold that was cut short at any step, before any later start finishes it. First a start
# folds 10,000 runs left in running/ while --runs=csv reads again and again beside it. Then a start
# is killed at each step it takes in the history's folder while it folds a few runs, and at steps
# spread over its fold of 10,000, each time from the same runs left, and --runs=csv reads what the
# kill left. The history is all this looks at, so the program draws on Qt's offscreen platform.
# Usage: tst_foldreaders.sh path/to/kelvora path/to/kill_at_history_step.so [MANY, default 10000]
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
kill_at_step=$2
many=${3:-10000}
few=20
export QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$session_fonts XDG_CACHE_HOME=$session_dir/cache
export HOME=$session_dir/home XDG_STATE_HOME=$session_dir/state
mkdir -p "$HOME" "$session_dir/count"
cd "$session_dir/count"
history=$XDG_STATE_HOME/kelvora

sleep 0 &
gone=$!
wait $gone

# What a crash loop leaves in a folder of its own: COUNT runs in running/, each with its lock, their
# process gone, each killed in its first minute.
crash_loop_of() {
    mkdir -p "$session_dir/left-$1/running"
    awk -v runs="$1" -v dir="$session_dir/left-$1/running" -v gone=$gone -v host="$(hostname)" \
        -v folder="$session_dir/crashing" 'BEGIN {
        for (i = 1; i <= runs; i++) {
            key = sprintf("%s/%d-%d000", dir, gone, 1797400000 + i * 10)
            print "started,last_minute,running_time,ended,end,folder" >(key ".run")
            printf "%s,,,,running,%s\n", strftime("%Y-%m-%dT%H:%M:%S+00:00", 1797400000 + i * 10, 1), folder >(key ".run")
            close(key ".run")
            printf "%d\nkelvora\n%s\n\n", gone, host >(key ".lock")
            close(key ".lock")
        }
    }'
}
crash_loop_of "$few"
crash_loop_of "$many"

left_by_crash_loop() {
    rm -rf "$history"
    mkdir -p "$history"
    cp -r "$session_dir/left-$1/running" "$history/"
}

# Whether the start of process $1 has its run in running/, or has ended.
has_started_or_ended() {
    { [ "$1" != "$gone" ] && compgen -G "$history/running/$1-*.run" >/dev/null; } || ! kill -0 "$1" 2>/dev/null
}

# Whether running/ holds no run but the start's own, its file and its lock.
only_own_run_left() {
    [ "$(find "$history/running" -maxdepth 1 -type f | wc -l)" -le 2 ]
}

# Reads the history with --runs=csv and fails unless it lists each of the crash loop's COUNT runs
# once, and no run twice; the words say when it read.
check_each_run_once() {
    local count=$1 when=$2 csv listed twice
    csv=$("$kelvora" --runs=csv 2>"$session_dir/runs.err" | tr -d '\r' | tail -n +2)
    [ ! -s "$session_dir/runs.err" ] || fail "$when: --runs says: $(cat "$session_dir/runs.err")"
    listed=$(grep -c ",$session_dir/crashing$" <<<"$csv" || true)
    twice=$(cut -d, -f1,8 <<<"$csv" | sort | uniq -d | head -n 3)
    [ -z "$twice" ] || fail "$when: --runs lists twice: $twice"
    [ "$listed" = "$count" ] || fail "$when: --runs lists $listed of the crash loop's $count runs"
}

# A start beside readers: each read lists each run once, before, while and after the start folds.
left_by_crash_loop "$many"
"$kelvora" 2>"$session_dir/stderr" &
pid=$!
reads=0
during=0
while :; do
    folding=0
    [ -e "$history/running/$gone-$((1797400000 + many * 10))000.run" ] && ! only_own_run_left && folding=1
    check_each_run_once "$many" "read $((reads + 1)) beside a start that folds $many runs"
    reads=$((reads + 1))
    during=$((during + folding))
    only_own_run_left && [ -s "$history/runs.csv" ] && break
done
kill -TERM $pid
wait $pid || fail "the start that folded $many runs ended with status $?: $(cat "$session_dir/stderr")"
check_each_run_once "$many" "after the start that folded $many runs"
ok "$reads reads beside a start that folded $many runs, $during of them before the fold had removed them all: each run listed once"

# Starts a run killed at step $2 of its writes in the history's folder, from a crash loop of $1 runs,
# and ends it with SIGTERM if it lives to start; $status is its exit status, 137 where the kill came.
kill_at_step() {
    local count=$1 step=$2 pid
    left_by_crash_loop "$count"
    LD_PRELOAD="$kill_at_step" KELVORA_KILL_FOLDER=$XDG_STATE_HOME KELVORA_KILL_STEP=$step "$kelvora" \
        2>>"$session_dir/stderr" &
    pid=$!
    # quiet, or bash says "Killed" when it notices
    {
        wait_until 30 has_started_or_ended $pid || fail "step $step of $count: the program neither started nor ended"
        kill -0 $pid 2>/dev/null && kill -TERM $pid
        wait_until 60 none_alive $pid || fail "step $step of $count: the program still runs 60 s after SIGTERM"
        status=0
        wait $pid || status=$?
    } 2>/dev/null
    [ "$status" = 137 ] || [ "$status" = 0 ] || fail "step $step of $count: exit status $status"
}

# Every step of a start that folds a few runs, until one lives to its end.
step=1
while :; do
    kill_at_step "$few" $step
    check_each_run_once "$few" "after a kill at step $step of a fold of $few"
    [ "$status" = 137 ] || break
    step=$((step + 1))
done
ok "a kill at each of the $((step - 1)) steps of a start that folds $few runs: --runs lists each once before the next start"

# Steps spread over a fold of many: the first ones one by one, then a stride through the fold's
# reading and removal of the runs' files and locks, four steps a run, until a start lives to its end; the last step that kills is then
# sought between the last two strides, and the steps just before it are taken one by one again.
kills=0
kill_many_at() {
    kill_at_step "$many" "$1"
    kills=$((kills + 1))
    check_each_run_once "$many" "after a kill at step $1 of a fold of $many"
}
ends=20
for ((step = 1; step <= ends; step++)); do
    kill_many_at $step
done
stride=$((2 * many / 15))
killed=$ends
lived=
while [ -z "$lived" ]; do
    step=$((killed + stride))
    kill_many_at $step
    if [ "$status" = 137 ]; then killed=$step; else lived=$step; fi
done
while ((lived - killed > 1)); do
    step=$(((killed + lived) / 2))
    kill_many_at $step
    if [ "$status" = 137 ]; then killed=$step; else lived=$step; fi
done
for ((step = killed - ends; step < killed; step++)); do
    kill_many_at $step
done
ok "$kills kills at steps 1 to $ends, a stride of $stride and $ends before $killed, the last of a start that folds $many runs: --runs lists each once before the next start"
