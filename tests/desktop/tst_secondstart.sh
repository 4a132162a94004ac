#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# One KelVora counts in a folder. A second start there, by another path too, counts nothing: it
# asks the running one to come up, which goes back 15 seconds after it shows, and it says so and
# exits with status 0. While the window manager does not answer (held with SIGSTOP), the minimised
# window's title counts on, and the window comes up once it answers. A start in another folder
# counts on its own. A run killed with SIGKILL blocks no later start, and that start finishes the
# replace of the log that the kill cut short. One that does not answer is said so, with status 3,
# nothing is written, and once it answers again it does not act on that start's request. A closed
# one leaves nothing behind, in its folder or in the runtime folder.
# Usage: tst_secondstart.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
start_session

first=$session_dir/first
mkdir "$first" "$session_dir/other"
ln -s "$first" "$session_dir/link"

kelvora_windows() {
    windows_of_class kelvora.KelVora | wc -l
}
has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# The first start, on a clock a minute from its first counted minute, so that the folder's
# files stay as the test makes them.
cd "$first"
start_with_clock_at "@2026-12-16 10:00:00" "$kelvora"
first_pid=$!
wait_until 10 has_window $first_pid || fail "no window for the first start"
first_window=$(window_of $first_pid)
wait_until 5 has_state "$first_window" Iconic || fail "the first start is not minimised: $(wm_state "$first_window")"

# A second start in the same folder, reached through a symbolic link.
cd "$session_dir/link"
started=$EPOCHREALTIME
status=0
"$kelvora" >"$session_dir/second.out" 2>"$session_dir/second.err" || status=$?
took=$(seconds_since "$started")
[ "$status" = 0 ] || fail "the second start ended with status $status: $(cat "$session_dir/second.err")"
[ ! -s "$session_dir/second.err" ] || fail "the second start said on standard error: $(cat "$session_dir/second.err")"
answer=$(cat "$session_dir/second.out")
[ "$(wc -l <"$session_dir/second.out")" = 1 ] && [[ "$answer" == *"$first"* && "$answer" == *"process $first_pid"* && "$answer" == *"asked it to come up" ]] ||
    fail "the second start said: $answer"
ok "a second start by a symbolic link ended with status 0 after $took s: $answer"
[ "$(kelvora_windows)" = 1 ] || fail "$(kelvora_windows) KelVora windows after the second start"
kill -0 $first_pid || fail "the first start ended"
wait_until 5 has_state "$first_window" Normal || fail "the first window did not come up: $(wm_state "$first_window")"
wait_for_minimise_after "$first_window" "coming up"
ok "one KelVora left; its window came up and went back $elapsed s after it showed"

# A window manager that does not answer while a second start asks, as a hung one or a desktop that
# refuses or delays the come-up: the window stays minimised, and its title counts on meanwhile.
kill -STOP "$session_wm_pid"
status=0
"$kelvora" >"$session_dir/held.out" 2>&1 || status=$?
[ "$status" = 0 ] || { kill -CONT "$session_wm_pid"; fail "a second start beside a held window manager ended with status $status: $(cat "$session_dir/held.out")"; }
caption=$(title "$first_window")
title_changed() {
    [ "$(title "$first_window")" != "$caption" ]
}
# two changes, so that the title is seen counting while minimised, not just written once
counted=0
if wait_until 3 title_changed; then
    caption=$(title "$first_window")
    wait_until 3 title_changed && has_state "$first_window" Iconic && counted=1
fi
later_caption=$(title "$first_window")
kill -CONT "$session_wm_pid"
((counted)) || fail "with the window manager held the title stayed '$caption' ($(wm_state "$first_window"))"
ok "window manager held: still minimised, the title counts on: '$caption', then '$later_caption'"
wait_until 5 has_state "$first_window" Normal || fail "the window did not come up once the window manager answered"
wait_for_minimise_after "$first_window" "showing"
ok "once the window manager answered, the window came up and went back $elapsed s after it showed"

# A start in another folder counts on its own.
cd "$session_dir/other"
"$kelvora" &
other_pid=$!
wait_until 10 has_window $other_pid || fail "no window for a start in another folder"
[ "$(kelvora_windows)" = 2 ] || fail "$(kelvora_windows) KelVora windows with one in another folder"
close_and_expect_success "$(window_of $other_pid)" $other_pid
ok "a start in another folder counted on its own"

# A run that does not answer: the start after it says so, and writes nothing.
kill -STOP $first_pid
cd "$first"
before=$(ls -A --full-time)
status=0
"$kelvora" >"$session_dir/hung.out" 2>"$session_dir/hung.err" || status=$?
kill -CONT $first_pid
# the request that the second start gave up on is not acted on when the first wakes up
! wait_until 3 has_state "$first_window" Normal || fail "the window came up after its second start said nothing started"
[ "$status" = 3 ] || fail "a start beside one that does not answer ended with status $status: $(cat "$session_dir/hung.err")"
grep -q "process $first_pid.*does not answer" "$session_dir/hung.err" ||
    fail "a start beside one that does not answer said: $(cat "$session_dir/hung.err")"
[ "$(ls -A --full-time)" = "$before" ] || fail "a start beside one that does not answer wrote: $(ls -A)"
ok "beside one that does not answer: status 3, '$(cat "$session_dir/hung.err")', nothing written, and its window stayed down once it answered again"

# Killed, it blocks no later start, and that start finishes the replace the kill cut short: the
# new file holds a later line than the log's.
earlier_line=$'#2026-12-16 09:25:59#," Days: Hours: Mins:3 Secs:59"\r\n'
new_line=$'#2026-12-16 09:26:59#," Days: Hours: Mins:4 Secs:59"\r\n'
kill -KILL $first_pid
wait $first_pid 2>/dev/null || true
printf '%s' "$earlier_line" >kelvora.log
printf '%s' "$new_line" >kelvora.log.Qz3xK9
start_with_clock_at "@2026-12-16 10:00:00" "$kelvora"
pid=$!
wait_until 10 has_window $pid || fail "no window for the start after a kill"
window=$(window_of $pid)
[ ! -e kelvora.log.Qz3xK9 ] || fail "the start after a kill left kelvora.log.Qz3xK9"
holds kelvora.log "$new_line" || fail "after the start kelvora.log holds $(od -c kelvora.log)"
ok "a start after SIGKILL counts, and made the interrupted replace's line the log"

# Closed, it leaves only the log.
close_and_expect_success "$window" $pid
[ "$(ls -A)" = kelvora.log ] || fail "left in the folder after a close: $(ls -A)"
leftovers=$(find "$XDG_RUNTIME_DIR" -name 'kelvora-*')
[ -z "$leftovers" ] || fail "left in the runtime folder after a close: $leftovers"
ok "closed: nothing left beside the log, nor in the runtime folder"
