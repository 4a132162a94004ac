#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Two starts in a folder at once, as a double click on a launcher makes them: one counts, the other
# asks it to come up, whenever during its start that happens, and the window comes up and stays up
# (it goes back 15 seconds later, which tst_secondstart checks). Each try is a new folder, the second
# start made at once or a moment after the first.
# Usage: tst_doublestart.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
start_session

either_ended() {
    ! kill -0 "$1" 2>/dev/null || ! kill -0 "$2" 2>/dev/null
}
# the one of two processes that still runs once the other has ended
the_one_left() {
    if kill -0 "$1" 2>/dev/null; then echo "$1"; else echo "$2"; fi
}

tries=0
for delay in 0 0 0 0 0 0 0.02 0.05 0.1 0.2; do
    tries=$((tries + 1))
    folder=$session_dir/try$tries
    mkdir "$folder"
    cd "$folder"
    "$kelvora" >one.out 2>&1 &
    one=$!
    sleep "$delay"
    "$kelvora" >other.out 2>&1 &
    other=$!
    # either may be the one that claims the folder first
    wait_until 10 either_ended $one $other || fail "try $tries: both starts still run 10 s later"
    counting=$(the_one_left $one $other)
    [ "$counting" = $one ] && asking=$other || asking=$one
    status=$(exit_status_of $asking)
    [ "$status" = 0 ] && grep -q "asked it to come up" ./*.out ||
        fail "try $tries: the start that found the other ended with status $status: $(cat ./*.out)"
    wait_until 10 has_window $counting || fail "try $tries: no window"
    window=$(window_of $counting)
    # a come-up that comes late on a busy machine is no fault; one that never comes is
    wait_until 10 has_state "$window" Normal || fail "try $tries ($delay s apart): the window did not come up: $(wm_state "$window")"
    # the window manager's own minimise of a starting window came 10 ms after the come-up
    sleep 1
    has_state "$window" Normal || fail "try $tries ($delay s apart): the window came up, and was $(wm_state "$window") 1 s later"
    kill $counting
    wait $counting 2>/dev/null || true
done
ok "$tries double starts, 0 to 0.2 s apart: the window came up each time and stayed up"
