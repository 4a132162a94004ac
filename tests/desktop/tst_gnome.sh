#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# A second start on GNOME Shell 43 (Wayland, KelVora through XWayland) right after the user typed
# into another window, as one does who types the command in a terminal or picks KelVora from a
# launcher: the shell's focus-stealing prevention weighs the request against that typing. Each
# start, from a terminal (the program with the session's environment) and as the shell's launcher
# starts it (its desktop entry through Gio.DesktopAppInfo, with the shell's launch context), brings
# the running window up with the focus, and the window goes back 15 seconds after it showed. A
# launcher's start hands its startup id to the window and ends the shell's busy feedback for it
# once the window is up (shown busy while the running one is held for a moment, in the first).
# Usage: tst_gnome.sh build-directory
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/gnome.sh"
build=$1
if ! command -v gnome-shell >/dev/null; then
    echo "skipped: GNOME Shell is not installed (scripts/deps.sh names its packages)"
    exit 77
fi
rounds=${KELVORA_GNOME_ROUNDS:-10}
desktop_id=io.github.kelvora.KelVora.desktop

# installed where the shell finds the desktop entry and runs its command
prefix=$session_dir/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
export PATH=$prefix/bin:$PATH XDG_DATA_DIRS=$prefix/share:/usr/share
# the shell starts programs in its own folder: the home folder, where the first one counts
mkdir -p "$session_dir/home"
cd "$session_dir/home"
start_gnome_shell
[ "$(shell_eval "return Gio.DesktopAppInfo.new('$desktop_id') !== null")" = true ] ||
    fail "the shell does not find $desktop_id"
ok "GNOME Shell $(gnome-shell --version | sed 's/[^0-9.]//g') on Wayland, XWayland on $DISPLAY, $desktop_id found"

FONTCONFIG_FILE=$session_fonts kelvora >"$session_dir/first.out" 2>&1 &
first_pid=$!
wait_until 30 has_window $first_pid || fail "no window for the first start: $(cat "$session_dir/first.out")"
window=$(window_of $first_pid)
wait_until 20 has_state "$window" Iconic || fail "the first start is not minimised: $(wm_state "$window")"

GDK_BACKEND=wayland zenity --text-info --title Other </dev/null >/dev/null 2>&1 &
has_other() {
    [ "$(shell_eval 'return global.get_window_actors().some(a => a.meta_window.get_title() === "Other")')" = true ]
}
wait_until 30 has_other || fail "no GTK window to type into"
ok "KelVora counts minimised ('$(title "$window")'), a GTK window on Wayland beside it"

# The user works in the other window: the shell activates it and a key goes there through the
# shell's virtual keyboard, which the shell counts as the user's latest action.
type_elsewhere() {
    shell_eval 'global.get_window_actors().map(a => a.meta_window).find(w => w.get_title() === "Other")
        .activate(global.display.get_current_time_roundtrip()); return true' >/dev/null
    wait_until 5 other_focused || fail "the other window did not take the focus"
    shell_eval '
        globalThis.kelvoraKeyboard ??= Clutter.get_default_backend().get_default_seat()
            .create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
        const now = GLib.get_monotonic_time();
        kelvoraKeyboard.notify_keyval(now, Clutter.KEY_Shift_L, Clutter.KeyState.PRESSED);
        kelvoraKeyboard.notify_keyval(now + 1000, Clutter.KEY_Shift_L, Clutter.KeyState.RELEASED);
        return true' >/dev/null
    other_focused || fail "the key went elsewhere than the other window"
}
other_focused() {
    [ "$(shell_eval 'return global.display.focus_window?.get_title() ?? "none"')" = Other ]
}

from_terminal() {
    local status=0
    kelvora >"$session_dir/second.out" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "a start from a terminal ended with status $status: $(cat "$session_dir/second.out")"
    grep -q "process $first_pid); asked it to come up$" "$session_dir/second.out" ||
        fail "a start from a terminal said: $(cat "$session_dir/second.out")"
}

# as the shell's menus and search start a program, with the time of the user's click
from_launcher() {
    [ "$(shell_eval "return Gio.DesktopAppInfo.new('$desktop_id').launch_uris_as_manager([],
        global.create_app_launch_context(global.display.get_current_time_roundtrip(), -1),
        GLib.SpawnFlags.SEARCH_PATH, null, null)")" = true ] || fail "the shell did not launch $desktop_id"
}

kelvora_focused() {
    [ "$(shell_eval 'return global.display.focus_window?.get_wm_class() ?? "none"')" = KelVora ]
}
launches_pending() {
    shell_eval 'return Shell.WindowTracker.get_default().get_startup_sequences().length'
}
launch_pending() {
    [ "$(launches_pending)" = 1 ]
}
no_launch_pending() {
    [ "$(launches_pending)" = 0 ]
}

declare -A came_up=([terminal]=0 [launcher]=0)
back_after=()
for ((round = 1; round <= rounds; ++round)); do
    for way in terminal launcher; do
        has_state "$window" Iconic || fail "round $round: not minimised before the start: $(wm_state "$window")"
        type_elsewhere
        if [ "$way$round" = launcher1 ]; then
            # the holder held for a moment shows the launch busy until the window comes up
            kill -STOP $first_pid
            from_launcher
            wait_until 3 launch_pending || { kill -CONT $first_pid; fail "the launcher shows no start busy"; }
            kill -CONT $first_pid
        else
            "from_$way"
        fi
        wait_until 10 has_state "$window" Normal ||
            fail "round $round from a $way: the window did not come up: $(xprop -id "$window" WM_STATE _NET_WM_STATE | tr '\n' ' ')"
        shown_at=$EPOCHREALTIME
        wait_until 3 kelvora_focused || fail "round $round from a $way: the window came up without the focus"
        if [ "$way" = launcher ]; then
            [ -n "$(xprop -id "$window" _NET_STARTUP_ID | sed -n 's/.* = "\(.*\)"$/\1/p')" ] ||
                fail "round $round: the launcher's startup id did not reach the window"
            wait_until 3 no_launch_pending || fail "round $round: the launcher still shows $(launches_pending) start(s) busy"
        fi
        came_up[$way]=$((came_up[$way] + 1))
        wait_until 30 has_state "$window" Iconic || fail "round $round from a $way: not minimised again within 30 s"
        elapsed=$(seconds_since "$shown_at")
        is_not_before_fifteen_seconds "$elapsed" || fail "round $round from a $way: minimised again $elapsed s after it showed"
        back_after+=("$elapsed")
        ok "round $round from a $way: came up focused, back $elapsed s after it showed"
    done
done
range=$(printf '%s\n' "${back_after[@]}" | sort -n | sed -n '1p;$p' | paste -sd '-')
ok "came up focused: from a terminal ${came_up[terminal]} of $rounds, from the launcher ${came_up[launcher]} of $rounds; back ${range} s after showing"
kill -0 $first_pid || fail "the first start ended"
