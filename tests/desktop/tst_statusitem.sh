#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The status item as a status area meets it on the session bus, with a stand-in for the desktop's
# watcher (statuswatcher.py): off at the first start; switched on from the window's context menu,
# it registers, carries the counted time as its label and tooltip, following each counted minute,
# offers "Show KelVora" and "Quit KelVora"; its click brings the window up, which goes back 15 s
# after it showed; it registers again with a status area that starts again; on, off and on again
# across restarts, as the user left it, kept in ~/.config/kelvora/kelvora.conf. Its label is empty
# before the first counted minute, as the title's minutes are, and has a guide as wide as the widest
# text of the counted hour, "59 min" in the first.
# Usage: tst_statusitem.sh path/to/kelvora
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session.sh"
kelvora=$1
start_session
cd "$session_dir"
preferences=$XDG_CONFIG_HOME/kelvora/kelvora.conf

start_watcher() {
    /usr/bin/python3 "$here/statuswatcher.py" >"$session_dir/watcher.out" 2>&1 &
    watcher_pid=$!
    session_pids+=($watcher_pid)
    wait_until 10 grep -q '^ready$' "$session_dir/watcher.out" || fail "no stand-in watcher: $(cat "$session_dir/watcher.out")"
}
registrations() {
    grep -c "^registered org.kde.StatusNotifierItem-$pid-1$" "$session_dir/watcher.out" || true
}
has_registrations() {
    [ "$(registrations)" -ge "$1" ]
}
start_watcher

dbus-monitor --session --monitor "type='signal',interface='org.kde.StatusNotifierItem'" >"$session_dir/monitor" 2>&1 &
session_pids+=($!)
wait_until 5 test -s "$session_dir/monitor" || fail "dbus-monitor did not start"

item() {
    echo "org.kde.StatusNotifierItem-$pid-1"
}
item_shown() {
    has_bus_name "$(item)"
}
item_gone() {
    ! item_shown
}
# A property of the item as gdbus prints it, e.g. <'3 min'>.
item_property() {
    gdbus call --session --dest "$(item)" --object-path /StatusNotifierItem \
        --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1" | sed 's/^(\(.*\),)$/\1/'
}

minutes_in_title() {
    [[ "$(title "$window")" =~ " M:"([0-9]*)" S:" ]] && echo "${BASH_REMATCH[1]:-0}"
}
counted_minutes() {
    [ "$(minutes_in_title)" -ge "$1" ] 2>/dev/null
}
label_follows_title() {
    [ "$(item_property XAyatanaLabel)" = "<'$(minutes_in_title) min'>" ]
}

# A minute of this clock passes in three seconds; the test counts fewer than 60 of them in a run.
# Another clock may be given.
start_kelvora() {
    start_with_clock_at "${1:-@2026-12-16 09:26:50 x20}" "$kelvora" 2>>"$session_dir/stderr"
    pid=$!
    wait_until 30 has_window $pid || fail "no window for the program: $(cat "$session_dir/stderr")"
    window=$(window_of $pid)
    wait_until 10 has_state "$window" Iconic || fail "not minimised at start: $(wm_state "$window")"
}

start_kelvora
sleep 1
item_gone || fail "a status item at the first start"
[ "$(registrations)" = 0 ] || fail "registered at the first start: $(cat "$session_dir/watcher.out")"
ok "first start: no status item"

toggle_status_item
wait_until 5 item_shown || fail "no status item once switched on"
wait_until 5 has_registrations 1 || fail "not registered with the watcher: $(cat "$session_dir/watcher.out")"
grep -qx 'statusItem=true' "$preferences" || fail "$preferences holds: $(cat "$preferences" 2>&1)"
[ "$(item_property Id)" = "<'io.github.kelvora.KelVora'>" ] && [ "$(item_property Title)" = "<'KelVora'>" ] &&
    [ "$(item_property Menu)" = "<objectpath '/MenuBar'>" ] && [ "$(item_property ItemIsMenu)" = "<false>" ] ||
    fail "the item: $(item_property Id) $(item_property Title) $(item_property Menu) $(item_property ItemIsMenu)"
ok "switched on from the context menu: $(item) registered, kept in $preferences"

counted_before=$(minutes_in_title)
wait_until 15 counted_minutes $((counted_before + 2)) || fail "the title reads '$(title "$window")'"
wait_until 2 label_follows_title || fail "at '$(title "$window")' the label is $(item_property XAyatanaLabel)"
[[ "$(item_property ToolTip)" == *"'KelVora', 'Running for $(minutes_in_title) min')>" ]] ||
    fail "at '$(title "$window")' the tooltip is $(item_property ToolTip)"
announced=$(grep -c 'member=XAyatanaNewLabel' "$session_dir/monitor" || true)
((announced >= 2)) || fail "$announced new labels announced in two counted minutes"
[ "$(item_property XAyatanaLabelGuide)" = "<'59 min'>" ] ||
    fail "at '$(title "$window")' the label's guide is $(item_property XAyatanaLabelGuide)"
ok "at '$(title "$window")' the label reads $(item_property XAyatanaLabel), announced at each minute, its guide '59 min'"

layout=$(gdbus call --session --dest "$(item)" --object-path /MenuBar --method com.canonical.dbusmenu.GetLayout -- 0 -1 '[]')
[[ "$layout" == *"{'label': <'Show KelVora'>}"*"{'label': <'Quit KelVora'>}"* ]] || fail "the item's menu: $layout"
ok "its menu: Show KelVora, Quit KelVora"

# a status area that starts again learns of the item
kill $watcher_pid
start_watcher
wait_until 5 has_registrations 1 || fail "not registered with a watcher that started again"
ok "registered again with a status area that started again"

# the item's click, as a status area hands it on
wait_until 30 has_state "$window" Iconic || fail "not minimised again after the menu"
gdbus call --session --dest "$(item)" --object-path /StatusNotifierItem --method org.kde.StatusNotifierItem.Activate 0 0 >/dev/null
wait_until 5 has_state "$window" Normal || fail "the window did not come up for the item's click"
wait_for_minimise_after "$window" "the click"
ok "a click on the item brought the window up, back $elapsed s after it showed"

# "Quit KelVora" ends the program as closing its window does
gdbus call --session --dest "$(item)" --object-path /MenuBar --method com.canonical.dbusmenu.Event 2 clicked '<0>' 0 >/dev/null
wait_until 5 bash -c "! kill -0 $pid 2>/dev/null" || fail "the program still runs after Quit KelVora"
status=$(exit_status_of $pid)
[ "$status" = 0 ] || fail "exit status $status after Quit KelVora"
ok "Quit KelVora: the program ended with status 0"

# remembered: on at the next start, off after it is switched off, and on again
start_kelvora
wait_until 5 item_shown || fail "the status item did not come back at the next start"
wait_until 5 has_registrations 1 || fail "not registered at the next start"
toggle_status_item
wait_until 5 item_gone || fail "the status item stayed once switched off"
grep -qx 'statusItem=false' "$preferences" || fail "$preferences holds: $(cat "$preferences")"
close_and_expect_success "$window" $pid
start_kelvora
sleep 1
item_gone || fail "a status item at the start after it was switched off"
toggle_status_item
wait_until 5 item_shown || fail "no status item once switched on again"
close_and_expect_success "$window" $pid
ok "on, off and on again across restarts, as left"

# before the first counted minute, on a clock of real speed, the label is as empty as the title's
# minutes, and has no guide
# some 55 s before the first counted minute, for a busy machine to bring the window and the item up
start_kelvora "@2026-12-16 09:27:05"
wait_until 5 item_shown || fail "the status item did not come back at the next start"
[[ "$(title "$window")" == *" M: S:"* ]] && [ "$(item_property XAyatanaLabel)" = "<''>" ] &&
    [ "$(item_property XAyatanaLabelGuide)" = "<''>" ] && [[ "$(title "$window")" == *" M: S:"* ]] ||
    fail "at '$(title "$window")' the label is $(item_property XAyatanaLabel), its guide $(item_property XAyatanaLabelGuide)"
ok "at '$(title "$window")' the label and its guide are empty"
close_and_expect_success "$window" $pid
