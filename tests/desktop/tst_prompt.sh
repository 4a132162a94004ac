#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The target-date prompt on a real desktop: opened by a click on "Days Remaining:", it keeps
# the count going (a minute passing while it is open is counted and logged), it is never
# minimised away, and after it closes the window stays up for a full 15 seconds.
# Usage: tst_prompt.sh path/to/kelvora [screenshot.png]
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
screenshot=${2:-}
start_session
cd "$session_dir"

other_window_of() {
    wmctrl -lp | awk -v pid="$1" -v main="$2" '$3 == pid && $1 != main { print $1; exit }'
}
has_prompt() {
    [ -n "$(other_window_of "$1" "$2")" ]
}
has_no_prompt() {
    ! has_prompt "$@"
}

# eight seconds to open the prompt before the first counted minute, in a locale whose dates it types
need_locale en_GB.UTF-8
until start_ahead_of "2026-12-16 09:26:59" 8 env LC_ALL=en_GB.UTF-8 "$kelvora"; do :; done
wmctrl -i -a "$window"
wait_until 2 has_state "$window" Normal || fail "the window did not restore"
wait_until 2 is_viewable "$window" || fail "the restored window is not shown"

# "Days Remaining:" spans the bottom left of the client area. A freshly mapped window may not
# take the first click yet, so click again at a person's pace until the prompt shows.
click_days_remaining() {
    xdotool mousemove --window "$window" 20 80 click 1
    wait_until 0.5 has_prompt $pid "$window"
}
wait_until 3 click_days_remaining || fail "no prompt after clicks on Days Remaining:"
opened=$EPOCHREALTIME
[ ! -e kelvora.log ] || fail "a minute was counted before the prompt opened: $(cat kelvora.log)"
prompt=$(other_window_of $pid "$window")
has_title "$prompt" KelVora || fail "the prompt's title is '$(title "$prompt")'"
ok "a click on Days Remaining: opens the prompt titled KelVora"

wait_until 10 test -s kelvora.log || fail "no minute counted while the prompt was open"
grep -q 'Mins:1 Secs:59' kelvora.log || fail "kelvora.log holds $(cat kelvora.log)"
ok "a minute passing with the prompt open is counted and logged: $(tr -d '\r' <kelvora.log)"

# the minute came while the window was held up, so only the rest of the 16 s is waited for
sleep "$(awk -v opened="$opened" -v now="$EPOCHREALTIME" 'BEGIN { left = opened + 16 - now; printf "%.3f", (left > 0 ? left : 0) }')"
has_state "$window" Normal || fail "the window was minimised with the prompt open"
has_prompt $pid "$window" || fail "the prompt went away by itself"
ok "the window stays up while the prompt is open, 16 s and more"

# typed as a person types, into the focused prompt: Qt takes synthetic key events poorly
xdotool windowactivate --sync "$prompt"
xdotool type "17/12/2026"
xdotool key Return
wait_until 2 has_no_prompt $pid "$window" || fail "the prompt did not close on Return"
closed=$EPOCHREALTIME
[ -z "$screenshot" ] || { sleep 0.3 && import -window "$window" "$screenshot"; }
wait_until 17 has_state "$window" Iconic || fail "not minimised within 17 s of the prompt's close"
elapsed=$(seconds_since "$closed")
is_not_before_fifteen_seconds "$elapsed" || fail "minimised $elapsed s after the prompt closed"
ok "typed 17/12/2026 and Return; minimised $elapsed s after the prompt closed"
kill $pid
