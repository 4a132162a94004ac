#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The running time on the launcher's icon, as docks and icon task managers take it: on the
# session bus, read with dbus-monitor, the launcher-entry Update signals name the desktop entry,
# come only when the counted hours change and follow the title's count under a clock 200 times as
# fast; Query answers with what shows; a dock that takes com.canonical.Unity later is told again;
# the count goes when the program ends. Without a session bus the program counts as ever and starts
# no bus of its own.
# Usage: tst_launcher.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
start_session
cd "$session_dir"
entry=application://io.github.kelvora.KelVora.desktop

dbus-monitor --session --monitor "type='signal',interface='com.canonical.Unity.LauncherEntry'" \
    >"$session_dir/monitor" 2>&1 &
session_pids+=($!)
wait_until 5 test -s "$session_dir/monitor" || fail "dbus-monitor did not start"

# The Update signals seen so far, one a line: the object's path, the entry, the count and whether it
# shows.
updates() {
    awk '
        function value(line) { sub(/^.*(string|int64|boolean) /, "", line); gsub(/"/, "", line); return line }
        function end_update() { if (path != "") print path, entry, count, visible; path = "" }
        /^signal / { end_update() }
        /^signal .*member=Update$/ { match($0, /path=[^;]+/); path = substr($0, RSTART + 5, RLENGTH - 5); state = "entry"; next }
        path == "" { next }
        state == "entry" && /^   string / { entry = value($0); state = "key"; next }
        /^         string "count"$/ { state = "count"; next }
        /^         string "count-visible"$/ { state = "visible"; next }
        state == "count" && /variant/ { count = value($0); state = "key"; next }
        state == "visible" && /variant/ { visible = value($0); state = "key"; next }
        END { end_update() }
    ' "$session_dir/monitor"
}
update_count() {
    updates | grep -c . || true
}
has_updates() {
    [ "$(update_count)" -ge "$1" ]
}

# The counted hours that the title shows, days taken as 24 of them; nothing before the first.
title_hours() {
    [[ "$(title "$window")" =~ "D:"([0-9]*)" H:"([0-9]*)" M:" ]] && [ -n "${BASH_REMATCH[2]}" ] &&
        echo $((${BASH_REMATCH[1]:-0} * 24 + BASH_REMATCH[2]))
}
title_minutes() {
    [[ "$(title "$window")" =~ " M:"([0-9]+)" S:" ]] && echo "${BASH_REMATCH[1]}"
}
title_hours_reach() {
    [ "$(title_hours)" -ge "$1" ] 2>/dev/null
}
title_minutes_reach() {
    [ "$(title_minutes)" -ge "$1" ] 2>/dev/null
}

# A counted hour every 18 s. A busy machine may miss a second 59 now and then, and count that hour
# later: the title and the launcher count the same minutes all the same.
start_at "@2026-12-16 09:00:00 x200" "$session_dir/stderr" "$kelvora"
wait_until 60 title_minutes_reach 30 || fail "the title reads '$(title "$window")' after a minute"
[ "$(update_count)" = 0 ] || fail "updates before the first counted hour: $(updates)"
ok "no count on the launcher at '$(title "$window")'"

for hours in 1 2; do
    wait_until 90 title_hours_reach $hours || fail "the title reads '$(title "$window")', not $hours counted hours"
    wait_until 2 has_updates $hours || fail "no update for $hours counted hours: $(updates)"
    [ "$(updates | tail -1)" = "/com/canonical/unity/launcherentry/kelvora $entry $hours true" ] ||
        fail "at '$(title "$window")' the last update was: $(updates | tail -1)"
    ok "at '$(title "$window")' the launcher counts $hours"
done
wait_until 30 title_minutes_reach 30 || fail "the title reads '$(title "$window")'"
[ "$(update_count)" = 2 ] || fail "updates while the counted hours stayed the same: $(updates)"
ok "at '$(title "$window")' still two updates: one a counted hour"

# the program's connection to the bus, by its process
bus_name=
for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"'); do
    owner=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ { print $2 }' || true)
    [ "$owner" = "$pid" ] && bus_name=$name
done
[ -n "$bus_name" ] || fail "the program is not on the session bus"
hours=$(updates | tail -1 | cut -d' ' -f3)
answer=$(gdbus call --session --dest "$bus_name" --object-path /com/canonical/unity/launcherentry/kelvora \
    --method com.canonical.Unity.LauncherEntry.Query)
[[ "$answer" == "('$entry', {"* && "$answer" == *"'count': <int64 $hours>"* && "$answer" == *"'count-visible': <true>"* ]] ||
    fail "Query answered: $answer"
ok "Query answers: $answer"

# A dock started now takes com.canonical.Unity and asks for nothing: it is told again.
before=$(update_count)
/usr/bin/python3 -c '
import sys
from gi.repository import Gio, GLib
loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, "com.canonical.Unity", Gio.BusNameOwnerFlags.NONE, None,
                 lambda *_: (print("owned", flush=True), GLib.timeout_add(1000, loop.quit)), lambda *_: sys.exit(1))
loop.run()' >"$session_dir/dock.out" 2>&1 || fail "no dock took com.canonical.Unity: $(cat "$session_dir/dock.out")"
wait_until 3 has_updates $((before + 1)) || fail "nothing told to a dock that came later: $(updates | tail -1)"
latest=$(updates | tail -1)
[ "$(echo "$latest" | cut -d' ' -f2-)" = "$entry $(title_hours) true" ] || fail "a dock that came later was told: $latest"
ok "a dock that came later was told: $latest"

before=$(update_count)
close_and_expect_success "$window" $pid
wait_until 2 has_updates $((before + 1)) || fail "the count stayed after the program ended: $(updates | tail -1)"
[ "$(updates | tail -1)" = "/com/canonical/unity/launcherentry/kelvora $entry 0 false" ] ||
    fail "at the end the last update was: $(updates | tail -1)"
ok "ended: the count taken away"

# Without a session bus D-Bus would start one for the display on the first call (dbus-launch),
# which would outlive the program: it counts all the same, and starts none.
bus_processes() {
    pgrep -c -f '^dbus-(launch|daemon) .*--autolaunch' || true
}
launched_before=$(bus_processes)
mkdir "$session_dir/no-bus"
cd "$session_dir/no-bus"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$session_dir/no-bus" "$kelvora" 2>"$session_dir/no-bus.err" &
pid=$!
wait_until 30 has_window $pid || fail "no window without a session bus: $(cat "$session_dir/no-bus.err")"
window=$(window_of $pid)
wait_until 70 test -f kelvora.log || fail "nothing counted without a session bus: '$(title "$window")'"
[ "$(bus_processes)" = "$launched_before" ] || fail "a bus of its own: $(pgrep -a -f 'dbus-(launch|daemon)')"
close_and_expect_success "$window" $pid
ok "without a session bus: counted, no bus started"
