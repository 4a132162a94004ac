#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The real program on a real desktop: minimised at start, the running time in its title, a frame
# without minimise and maximise where the window manager honours that, minimised again 15 seconds
# after a restore, and gone when closed.
# Usage: tst_window.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
cd "$session_dir"
start_session

# With the clock standing in second 0 the ticker never sees a change, so the design's caption stays.
start_with_clock_at "2026-12-16 10:00:00" "$kelvora"
pid=$!
wait_until 5 has_window $pid || fail "no window for the program"
window=$(window_of $pid)
wait_until 2 has_state "$window" Iconic || fail "not minimised at start: $(wm_state "$window")"
has_title "$window" KelVora || fail "title at start is '$(title "$window")'"
ok "minimised at start with the title KelVora"
kill $pid

"$kelvora" &
pid=$!
wait_until 5 has_window $pid || fail "no window for the program"
window=$(window_of $pid)

# on the real clock a second 59 may come meanwhile and count the first minute
is_running_time() {
    [[ "$(title "$1")" =~ ^ZUD\ Evid\ D:\ H:\ M:1?\ S:[0-9]+$ ]]
}
wait_until 2 is_running_time "$window" || fail "title after 2 s is '$(title "$window")'"
# read the clock on both sides of the title, in case a second boundary falls between them
before=$(date +%-S)
caption=$(title "$window")
after=$(date +%-S)
second=${caption##*S:}
[ "$second" = "$before" ] || [ "$second" = "$after" ] || fail "title '$caption' while the clock read $before..$after"
ok "title '$caption' carries the clock's second"

motif=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = //p')
IFS=', ' read -r flags functions decorations _ <<<"$motif"
((flags & 1 && flags & 2)) || fail "_MOTIF_WM_HINTS sets neither functions nor decorations: $motif"
((functions & 32)) || fail "_MOTIF_WM_HINTS drops the close function: $motif"
((!(functions & (8 | 16)))) || fail "_MOTIF_WM_HINTS offers minimise or maximise: $motif"
((!(decorations & (32 | 64)))) || fail "_MOTIF_WM_HINTS asks for minimise or maximise buttons: $motif"
((decorations & 8 && decorations & 16)) || fail "_MOTIF_WM_HINTS drops the title or the window menu: $motif"
ok "_MOTIF_WM_HINTS $motif: title, menu and close, no minimise or maximise"

icons=$(xprop -len 100000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
[[ "$icons" == *"Icon (16 x 16)"* && "$icons" == *"Icon (32 x 32)"* ]] || fail "_NET_WM_ICON holds $icons"
ok "the window shows its icon: $icons"

wmctrl -i -a "$window"
wait_until 2 has_state "$window" Normal || fail "the window did not restore"
restored=$EPOCHREALTIME

# What the window manager offers for the restored window, as its frame, its window menu and the
# panels' menus show it.
offers() {
    [[ "$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)" == *"_NET_WM_ACTION_$1"* ]]
}
offers_close_only() {
    offers CLOSE && ! offers MINIMIZE && ! offers MAXIMIZE
}
if [ "$session_wm" = openbox ]; then
    echo "# openbox offers minimise and maximise whatever the window asks, so that is left to xfwm4"
else
    wait_until 1 offers_close_only || fail "$session_wm offers $(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)"
    ok "$session_wm offers close and neither minimise nor maximise"
fi
wait_until 17 has_state "$window" Iconic || fail "not minimised again within 17 s"
minimised=$EPOCHREALTIME
elapsed=$(awk -v a="$restored" -v b="$minimised" 'BEGIN { printf "%.3f", b - a }')
awk -v e="$elapsed" 'BEGIN { exit !(e >= 14.5 && e <= 15.5) }' || fail "minimised again after $elapsed s, not 15"
ok "minimised again $elapsed s after the restore"

wmctrl -i -c "$window"
wait_until 1 bash -c "! kill -0 $pid 2>/dev/null" || fail "the program still runs 1 s after its window closed"
status=$(exit_status_of $pid)
[ "$status" = 0 ] || fail "exit status $status after closing"
ok "closed: the program ended with status 0"
