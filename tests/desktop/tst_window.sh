#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The real program on a real desktop: minimised at start, the running time counting in its title,
# a frame the window manager may minimise but that asks for no minimise or maximise button,
# minimised again 15 seconds after a restore (one right after the start, a later one, and one
# after the window was minimised by hand within the 15 seconds of another), and gone when closed.
# Usage: tst_window.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
cd "$session_dir"
start_session

# With the clock standing in second 0 the ticker never sees a change, so the design's caption stays.
start_with_clock_at "2026-12-16 10:00:00" "$kelvora"
pid=$!
wait_until 10 has_window $pid || fail "no window for the program"
window=$(window_of $pid)
wait_until 2 has_state "$window" Iconic || fail "not minimised at start: $(wm_state "$window")"
has_title "$window" KelVora || fail "title at start is '$(title "$window")'"
ok "minimised at start with the title KelVora"
kill $pid

started=$EPOCHREALTIME
"$kelvora" &
pid=$!
wait_until 10 has_window $pid || fail "no window for the program"
window=$(window_of $pid)
wait_until 2 has_state "$window" Iconic || fail "not minimised at start: $(wm_state "$window")"
ok "minimised $(seconds_since "$started") s after the start"

# on the real clock a second 59 may come meanwhile and count the first minute
is_running_time() {
    [[ "$(title "$1")" =~ ^ZUD\ Evid\ D:\ H:\ M:1?\ S:[0-9]+$ ]]
}
wait_until 2 is_running_time "$window" || fail "title after 2 s is '$(title "$window")'"
# Reads the clock on both sides of the title, in case a second boundary falls between them. The
# title follows a boundary a few milliseconds late, so a read right after one is made again.
title_shows_clock() {
    before=$(date +%-S)
    caption=$(title "$window")
    after=$(date +%-S)
    second=${caption##*S:}
    [ "$second" = "$before" ] || [ "$second" = "$after" ]
}
wait_until 0.5 title_shows_clock || fail "title '$caption' while the clock read $before..$after"
title_changed() {
    [ "$(title "$window")" != "$caption" ]
}
wait_until 2 title_changed || fail "the title stayed '$caption' while minimised"
has_state "$window" Iconic || fail "the window left the minimised state by itself: $(wm_state "$window")"
ok "minimised, the title counts: '$caption', then '$(title "$window")'"

motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = //p')
IFS=', ' read -r flags functions decorations _ <<<"$motif"
((flags & 1 && flags & 2)) || fail "_MOTIF_WM_HINTS sets neither functions nor decorations: $motif"
((functions & 8 && functions & 32)) || fail "_MOTIF_WM_HINTS does not allow minimise and close: $motif"
((!(functions & 16))) || fail "_MOTIF_WM_HINTS allows maximise: $motif"
((!(decorations & (32 | 64)))) || fail "_MOTIF_WM_HINTS asks for minimise or maximise buttons: $motif"
((decorations & 8 && decorations & 16)) || fail "_MOTIF_WM_HINTS drops the title or the window menu: $motif"
ok "_MOTIF_WM_HINTS $motif: minimise allowed without its button, title, menu and close, no maximise"

icons=$(xprop -len 100000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[[ "$icons" == *"Icon (16 x 16)"* && "$icons" == *"Icon (32 x 32)"* ]] || fail "_NET_WM_ICON holds $icons"
ok "the window shows its icon: $icons"

# What the window manager offers for the window, as its frame, its window menu and the panels'
# menus show it.
allowed_actions() {
    xprop -id "$window" _NET_WM_ALLOWED_ACTIONS | sed -n 's/.* = //p'
}
offers() {
    [[ "$(allowed_actions)" == *"_NET_WM_ACTION_$1"* ]]
}
offers MINIMIZE && offers CLOSE || fail "$session_wm offers $(allowed_actions)"
case $session_wm in
openbox | kwin)
    echo "# $session_wm offers maximise whatever the window asks: $(allowed_actions)"
    ;;
*)
    ! offers MAXIMIZE || fail "$session_wm offers maximise: $(allowed_actions)"
    ;;
esac
ok "$session_wm offers minimise and close"

# a window manager may pass the window through the normal state at start; that is no restore
sleep "$(awk -v left="$(seconds_since "$started")" 'BEGIN { wait = 2 - left; print (wait > 0 ? wait : 0) }')"
restore_and_wait_for_minimise "$window" "restore $(seconds_since "$started") s after the start"
sleep 1
restore_and_wait_for_minimise "$window" "later restore"

# minimised by hand within the 15 seconds and restored again: that restore gets 15 seconds of its own
wmctrl -i -a "$window"
wait_until 5 has_state "$window" Normal || fail "the window did not restore"
sleep 5
xdotool windowminimize "$window"
wait_until 5 has_state "$window" Iconic || fail "the window did not minimise by hand: $(wm_state "$window")"
sleep 2
restore_and_wait_for_minimise "$window" "restore after a minimise by hand"
close_and_expect_success "$window" $pid
