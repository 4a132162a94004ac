#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The status item where no StatusNotifierWatcher runs, as an XEmbed tray shows it, read from outside:
# switched on, it embeds its icon in tint2's tray; under the pointer it shows a tooltip; its click
# brings the window up; with a watcher that starts (statuswatcher.py) it leaves the tray for the bus,
# and comes back once the watcher goes; in trayer, a second XEmbed tray that takes tint2's place, it
# embeds again, and its menu's second item, "Quit KelVora", ends the program. Where there is neither
# tray nor watcher, switching it on says once, on standard error and in a notification, that the
# desktop shows no status area and what to add (on GNOME the AppIndicator extension); the setting stays
# on, and the icon embeds in a tray that starts later.
# Usage: tst_trayicon.sh path/to/kelvora
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session.sh"
kelvora=$1
start_session
cd "$session_dir"
preferences=$XDG_CONFIG_HOME/kelvora/kelvora.conf

# The program's windows inside a tray's top-level window, its embedded icon among them.
icon_in() {
    local tray=$1 id
    for id in $(xwininfo -tree -id "$tray" 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $pid" && echo "$id"
    done
    return 0
}
is_embedded_in() {
    [ -n "$(icon_in "$1")" ] && is_viewable "$(icon_in "$1")"
}
is_not_embedded_in() {
    [ -z "$(icon_in "$1")" ]
}
# A tray's panel, the window that shows of the program's by that class.
tray_window() {
    xdotool search --onlyvisible --class "$1" 2>/dev/null | head -1
}
has_tray_window() {
    [ -n "$(tray_window "$1")" ]
}
# The middle of a window on the screen, as xdotool takes a position.
middle_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width/ { w = $2 } /Height/ { h = $2 } END { print x + int(w / 2), y + int(h / 2) }'
}
has_tooltip() {
    local id
    for id in $(xdotool search --onlyvisible --pid $pid 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && return 0
    done
    return 1
}
item_on_the_bus() {
    has_bus_name "org.kde.StatusNotifierItem-$pid-1"
}
item_off_the_bus() {
    ! item_on_the_bus
}

start_kelvora() {
    start_with_clock_at "@2026-12-16 09:26:50 x20" "$@" 2>>"$session_dir/stderr"
    pid=$!
    wait_until 30 has_window $pid || fail "no window for the program: $(cat "$session_dir/stderr")"
    window=$(window_of $pid)
    wait_until 10 has_state "$window" Iconic || fail "not minimised at start: $(wm_state "$window")"
}
start_tint2() {
    cat >tint2rc <<'RC'
panel_items = TS
panel_size = 100% 30
panel_position = bottom left horizontal
systray_icon_size = 22
RC
    tint2 -c tint2rc >"$session_dir/tint2.log" 2>&1 &
    tint2_pid=$!
    session_pids+=($tint2_pid)
    wait_until 10 has_tray_window tint2 || fail "tint2 did not start: $(cat "$session_dir/tint2.log")"
    tint2=$(tray_window tint2)
}

mkdir -p "$(dirname "$preferences")"
printf '[General]\nstatusItem=true\n' >"$preferences"
start_tint2
start_kelvora "$kelvora"
wait_until 10 is_embedded_in "$tint2" || fail "no icon in tint2's tray: $(xwininfo -tree -id "$tint2")"
item_off_the_bus || fail "an item on the bus with no watcher"
ok "no watcher: the icon $(icon_in "$tint2") embedded in tint2's tray"

# shellcheck disable=SC2046
xdotool mousemove $(middle_of "$(icon_in "$tint2")")
wait_until 5 has_tooltip || fail "no tooltip under the pointer"
ok "a tooltip under the pointer"
xdotool click 1
wait_until 5 has_state "$window" Normal || fail "the window did not come up for the icon's click"
xdotool mousemove 0 0
ok "a click on the icon brought the window up"

/usr/bin/python3 "$here/statuswatcher.py" >"$session_dir/watcher.out" 2>&1 &
watcher_pid=$!
session_pids+=($watcher_pid)
wait_until 10 grep -q '^ready$' "$session_dir/watcher.out" || fail "no stand-in watcher: $(cat "$session_dir/watcher.out")"
wait_until 5 grep -q "^registered org.kde.StatusNotifierItem-$pid-1$" "$session_dir/watcher.out" ||
    fail "not registered with the watcher that started: $(cat "$session_dir/watcher.out")"
wait_until 5 is_not_embedded_in "$tint2" || fail "still in tint2's tray with a watcher"
ok "a watcher started: the item registered on the bus and left the tray"
kill $watcher_pid
wait_until 5 item_off_the_bus || fail "still on the bus once the watcher went"
wait_until 10 is_embedded_in "$tint2" || fail "not back in tint2's tray once the watcher went"
ok "the watcher went: the item left the bus, back in tint2's tray"

# trayer takes the tray's selection once tint2 has given it up
kill $tint2_pid
wait_until 5 is_not_embedded_in "$tint2"
trayer --edge top --align right --widthtype request --height 24 >"$session_dir/trayer.log" 2>&1 &
trayer_pid=$!
session_pids+=($trayer_pid)
wait_until 10 has_tray_window trayer || fail "trayer did not start: $(cat "$session_dir/trayer.log")"
trayer=$(tray_window trayer)
wait_until 10 is_embedded_in "$trayer" || fail "no icon in trayer: $(xwininfo -tree -id "$trayer")"
ok "in trayer once it took tint2's place: $(icon_in "$trayer")"

# shellcheck disable=SC2046
xdotool mousemove $(middle_of "$(icon_in "$trayer")") click 3
wait_until 5 has_visible_windows $pid 3 || fail "no menu for the icon's right click"
xdotool key Down Down Return
wait_until 5 bash -c "! kill -0 $pid 2>/dev/null" || fail "the program still runs after its menu's second item"
status=$(exit_status_of $pid)
[ "$status" = 0 ] || fail "exit status $status after Quit KelVora"
ok "its menu's second item, Quit KelVora: the program ended with status 0"

# neither tray nor watcher, on GNOME without its extension
kill $trayer_pid
wait_until 5 bash -c "! kill -0 $trayer_pid 2>/dev/null" || fail "trayer did not end"
dunst >"$session_dir/dunst.log" 2>&1 &
session_pids+=($!)
wait_until 10 has_bus_name org.freedesktop.Notifications || fail "dunst did not start: $(cat "$session_dir/dunst.log")"
dbus-monitor --session --monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
    >"$session_dir/notify" 2>&1 &
session_pids+=($!)
wait_until 5 test -s "$session_dir/notify" || fail "dbus-monitor did not start"
said_on_stderr() {
    grep -c '^kelvora: this desktop shows no status area' "$session_dir/stderr" || true
}
notified() {
    grep -c '"This desktop shows no status area"' "$session_dir/notify" || true
}

printf '[General]\nstatusItem=false\n' >"$preferences"
: >"$session_dir/stderr"
start_kelvora env XDG_CURRENT_DESKTOP=GNOME "$kelvora"
sleep 1
[ "$(said_on_stderr)" = 0 ] && [ "$(notified)" = 0 ] || fail "said before the item was switched on"
toggle_status_item
wait_until 5 grep -qx 'statusItem=true' "$preferences" || fail "$preferences holds: $(cat "$preferences")"
wait_until 10 eval '[ "$(notified)" = 1 ]' || fail "no notification: $(cat "$session_dir/notify")"
[ "$(said_on_stderr)" = 1 ] || fail "standard error holds: $(cat "$session_dir/stderr")"
line=$(grep '^kelvora: this desktop shows no status area' "$session_dir/stderr")
[[ "$line" == *"On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator)"* ]] ||
    fail "standard error: $line"
grep -A1 '"This desktop shows no status area"' "$session_dir/notify" |
    grep -q 'The running time cannot show there. On GNOME, add the AppIndicator extension (Debian package gnome-shell-extension-appindicator)' ||
    fail "the notification: $(cat "$session_dir/notify")"
ok "switched on where nothing shows it: said once, kept on: $line"

wait_until 30 has_state "$window" Iconic || fail "not minimised again after the menu"
toggle_status_item
wait_until 5 grep -qx 'statusItem=false' "$preferences" || fail "$preferences holds: $(cat "$preferences")"
wait_until 30 has_state "$window" Iconic || fail "not minimised again after the menu"
toggle_status_item
wait_until 5 grep -qx 'statusItem=true' "$preferences" || fail "$preferences holds: $(cat "$preferences")"

start_tint2
wait_until 10 is_embedded_in "$tint2" || fail "no icon in the tray that started later: $(xwininfo -tree -id "$tint2")"
ok "a tray that started later: the icon embedded in it"
close_and_expect_success "$window" $pid
# counted once the program has ended, so that no late repeat goes unseen
[ "$(said_on_stderr)" = 1 ] && [ "$(notified)" = 1 ] || fail "said $(said_on_stderr) times, notified $(notified) times"
ok "switched off and on again: not said again"
