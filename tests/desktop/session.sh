# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced by the desktop tests: a private Xvfb with a session bus and a window manager, and helpers
# that read windows from outside the way a user's desktop sees them.
# KELVORA_WM names the window manager: openbox (the default), which ignores what a window asks of
# its frame, or xfwm4, which honours it.

set -euo pipefail

session_wm=${KELVORA_WM:-openbox}

session_dir=$(mktemp -d)
session_pids=()

# Ends what the test started, before the X server under it goes.
stop_session() {
    local pid
    for pid in $(jobs -p); do
        [[ " ${session_pids[*]} " == *" $pid "* ]] || kill "$pid" 2>/dev/null || true
    done
    wait_until 2 only_session_left || true
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$session_dir"
}

only_session_left() {
    [ "$(jobs -pr | wc -l)" -le "${#session_pids[@]}" ]
}
trap stop_session EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

ok() {
    echo "ok - $*"
}

# Polls a command every 20 ms until it succeeds or the seconds run out.
wait_until() {
    local seconds=$1
    shift
    local deadline
    deadline=$(awk -v now="$EPOCHREALTIME" -v seconds="$seconds" 'BEGIN { printf "%.0f", (now + seconds) * 1e6 }')
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

start_session() {
    export XDG_RUNTIME_DIR=$session_dir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # the desktop's default settings, not the user's, and nothing written into the user's
    export XDG_CONFIG_HOME=$session_dir/config
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session_dir/display" 2>"$session_dir/xvfb.log" &
    session_pids+=($!)
    wait_until 10 test -s "$session_dir/display" || fail "Xvfb did not start: $(cat "$session_dir/xvfb.log")"
    export DISPLAY=:$(cat "$session_dir/display")

    # the session's own bus, as on a desktop: without it the program and the window manager would each
    # start one of their own, and those would outlive the test
    dbus-daemon --session --nofork --print-address=3 3>"$session_dir/bus" >"$session_dir/bus.log" 2>&1 &
    session_pids+=($!)
    wait_until 10 test -s "$session_dir/bus" || fail "the session bus did not start: $(cat "$session_dir/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$(cat "$session_dir/bus")

    case $session_wm in
    openbox)
        # openbox announces itself before it takes new windows; a window mapped in between is lost,
        # so wait for its startup command, which it runs once it manages windows
        openbox --sm-disable --startup "touch $session_dir/openbox-ready" >"$session_dir/wm.log" 2>&1 &
        session_pids+=($!)
        wait_until 10 test -e "$session_dir/openbox-ready" || fail "openbox did not start: $(cat "$session_dir/wm.log")"
        ;;
    xfwm4)
        # xfwm4 redirects the root window's children before it names itself there, so once its name
        # shows, every new window reaches it; its settings come over the session bus
        xfwm4 --sm-client-disable >"$session_dir/wm.log" 2>&1 &
        session_pids+=($!)
        wait_until 10 has_window_manager Xfwm4 || fail "xfwm4 did not start: $(cat "$session_dir/wm.log")"
        ;;
    *)
        fail "KELVORA_WM=$session_wm: the tests know openbox and xfwm4"
        ;;
    esac
}

# Whether the window manager that has named itself on the root window is the given one.
has_window_manager() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/^.* window id # //p')
    [ -n "$check" ] && has_title "$check" "$1"
}

# The managed window of a process, by its _NET_WM_PID; empty while there is none.
window_of() {
    wmctrl -lp 2>/dev/null | awk -v pid="$1" '$3 == pid { print $1; exit }'
}

wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}

title() {
    xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

has_state() {
    [ "$(wm_state "$1")" = "$2" ]
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

has_title() {
    [ "$(title "$1")" = "$2" ]
}

has_window() {
    [ -n "$(window_of "$1")" ]
}

# The library behind faketime(1): preloaded directly, since the faketime command forks and the test
# needs the program's own process id. Timers keep the real monotonic clock.
faketime_library=$(dpkg -L libfaketime | grep -m1 '/libfaketime\.so\.1$')
# Starts a command in the background with the wall clock at the given time; $! is its process.
start_with_clock_at() {
    local time=$1
    shift
    LD_PRELOAD=$faketime_library FAKETIME=$time FAKETIME_DONT_FAKE_MONOTONIC=1 "$@" &
}

# Waits for a process to end and prints its exit status.
exit_status_of() {
    local status=0
    wait "$1" || status=$?
    echo "$status"
}
