# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced by the desktop tests: a private Xvfb with a session bus and a window manager, and helpers
# that read windows from outside the way a user's desktop sees them.
# KELVORA_WM names the window manager: openbox (the default), xfwm4 (XFCE's), mutter (GNOME's),
# kwin (KDE Plasma's) or marco (MATE's), each on X11.

set -euo pipefail

session_wm=${KELVORA_WM:-openbox}
# the X screen's size; a caller may set a larger one before start_session
session_screen=1024x768x24

session_dir=$(mktemp -d)
# What the test reads of other programs (xprop's titles, their messages) comes as UTF-8 in English,
# whatever the machine's locale: C.UTF-8 is built into Debian's C library, so every machine has it.
export LC_ALL=C.UTF-8
unset LANG LANGUAGE
# the runtime folder of the test's own, where the program keeps its claim on a folder
export XDG_RUNTIME_DIR=$session_dir/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
session_fonts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/fonts.conf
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

# Whether none of the given processes runs any more.
none_alive() {
    local pid
    for pid in "$@"; do
        ! kill -0 "$pid" 2>/dev/null || return 1
    done
}

# Makes a locale such as en_GB.UTF-8 exist for the programs started from here on, as it does on a
# machine whose user has it: a bare Debian has none but C.UTF-8, and there the C library would take
# the program for one in the C locale. Built from Debian's locale sources (the locales package) into
# the session's own folder when the machine lacks it.
need_locale() {
    local name=$1
    locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}" && return 0
    local folder=$session_dir/locales
    mkdir -p "$folder"
    localedef --no-archive -i "${name%%.*}" -f UTF-8 "$folder/$name" 2>"$session_dir/localedef.err" ||
        fail "cannot make the locale $name: $(cat "$session_dir/localedef.err")"
    export LOCPATH=$folder
}

# Whether a file holds exactly the given bytes.
holds() {
    cmp -s "$1" <(printf '%s' "$2")
}
# What the log holds after the first counted minute of a program started on a clock a few seconds
# before 09:26:59 on 2026-12-16.
first_minute_line=$'#2026-12-16 09:26:59#," Days: Hours: Mins:1 Secs:59"\r\n'

# Seconds, to the millisecond, since a moment read from EPOCHREALTIME.
seconds_since() {
    awk -v since="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%.3f", now - since }'
}

# An X server of the session's own, its display in $xvfb_display (":N", a number that Xvfb chose
# free); any further arguments go to Xvfb. It does not reset when its last client leaves: the tests
# poll it with short-lived clients, and one that connects while it resets is refused, which once
# failed a window manager's start. Each server writes its number into a file of its own: read from
# a file that an earlier one had written, a busy machine gave the name of no display at all.
xvfb_count=0
start_xvfb() {
    xvfb_count=$((xvfb_count + 1))
    local number=$session_dir/display.$xvfb_count log=$session_dir/xvfb.$xvfb_count.log
    Xvfb -displayfd 3 -screen 0 "$session_screen" -nolisten tcp -noreset "$@" 3>"$number" 2>"$log" &
    session_pids+=($!)
    wait_until 30 test -s "$number" || fail "Xvfb did not start within 30 s: $(cat "$log")"
    xvfb_display=:$(cat "$number")
}

# A session bus, its configuration in the given folder, that starts the desktop's services on demand
# as a desktop's bus does, all but a notification server: a test that wants one starts it itself, so
# that none shows up by chance. Sets DBUS_SESSION_BUS_ADDRESS to it.
start_session_bus() {
    local folder=$1 service
    mkdir -p "$folder/services"
    for service in /usr/share/dbus-1/services/*.service; do
        grep -q '^Name=org\.freedesktop\.Notifications$' "$service" || ln -s "$service" "$folder/services/"
    done
    cat >"$folder/session.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$folder</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$folder/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$folder/session.conf" --nofork --print-address=3 3>"$folder/address" \
        >"$folder/bus.log" 2>&1 &
    session_pids+=($!)
    wait_until 10 test -s "$folder/address" || fail "the session bus did not start: $(cat "$folder/bus.log")"
    export DBUS_SESSION_BUS_ADDRESS=$(cat "$folder/address")
}

start_session() {
    # the desktop's default settings, not the user's, and nothing written into the user's
    export HOME=$session_dir/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
    export XDG_STATE_HOME=$HOME/.local/state
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    export FONTCONFIG_FILE=$session_fonts
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP XDG_SESSION_TYPE
    start_xvfb
    export DISPLAY=$xvfb_display

    # the session's own bus, as on a desktop: without it the program and the window manager would each
    # start one of their own, and those would outlive the test
    start_session_bus "$session_dir/bus"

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
    mutter)
        # GNOME's window manager on its own; it takes new windows once it has named itself
        mutter --x11 --replace --sm-disable >"$session_dir/wm.log" 2>&1 &
        session_pids+=($!)
        wait_until 20 has_window_manager Mutter || fail "mutter did not start: $(cat "$session_dir/wm.log")"
        ;;
    kwin)
        # KDE Plasma's window manager, compositing with Mesa's software renderer as on a machine
        # without a graphics driver
        LIBGL_ALWAYS_SOFTWARE=1 kwin_x11 --replace >"$session_dir/wm.log" 2>&1 &
        session_pids+=($!)
        wait_until 20 has_window_manager KWin || fail "kwin did not start: $(cat "$session_dir/wm.log")"
        ;;
    marco)
        # MATE's window manager, a descendant of GNOME's
        marco --replace --no-composite --sm-disable >"$session_dir/wm.log" 2>&1 &
        session_pids+=($!)
        wait_until 20 has_window_manager "Metacity (Marco)" || fail "marco did not start: $(cat "$session_dir/wm.log")"
        ;;
    *)
        fail "KELVORA_WM=$session_wm: the tests know openbox, xfwm4, mutter, kwin and marco"
        ;;
    esac
    # for a test that holds the window manager (SIGSTOP), as a hung or busy one would be
    session_wm_pid=${session_pids[-1]}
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

# The managed windows of a program by its WM_CLASS as wmctrl writes it, "instance.class", one a line
# in the order the window manager took them.
windows_of_class() {
    wmctrl -lx 2>/dev/null | awk -v class="$1" '$3 == class { print $1 }'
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

# Starts a command as start_with_clock_at does, its standard error into the given file, and waits
# for its window; $pid and $window are then the program's:
#     start_at "@2026-12-16 09:26:57 x20" "$session_dir/stderr" "$kelvora"
start_at() {
    local time=$1 errors=$2
    shift 2
    start_with_clock_at "$time" "$@" 2>"$errors"
    pid=$!
    wait_until 30 has_window $pid || fail "no window for the program: $(cat "$errors")"
    window=$(window_of $pid)
}

# Whether a window that went back after a time in seconds went no earlier than 15 seconds, the
# auto-minimise's, give or take the half second of reading it from outside. Later is no fault of the
# program's: a busy machine's window manager may take its time (seen: 15.548 s).
is_not_before_fifteen_seconds() {
    awk -v e="$1" 'BEGIN { exit !(e >= 14.5) }'
}

# Checks that a window that has come up minimises itself again 15 seconds after it showed, at the
# moment read from EPOCHREALTIME that a third argument gives, else now; the words say what brought it
# up ("the click"). $elapsed is then the seconds it stayed up.
wait_for_minimise_after() {
    local window=$1 which=$2 shown=${3:-$EPOCHREALTIME}
    wait_until 30 has_state "$window" Iconic || fail "not minimised again within 30 s of $which:" \
        "WM_STATE $(wm_state "$window"), title '$(title "$window")'"
    elapsed=$(seconds_since "$shown")
    is_not_before_fifteen_seconds "$elapsed" || fail "minimised again $elapsed s after $which, before 15"
}

# Restores a window from outside, as a taskbar does, and waits until it is shown.
restore_window() {
    local window=$1
    wmctrl -i -a "$window"
    wait_until 5 has_state "$window" Normal || fail "the window did not restore"
    wait_until 5 is_viewable "$window" || fail "the restored window is not shown"
}

# Restores a window from outside, as a taskbar does, and checks that it minimises itself again 15
# seconds after it is back; the words say which restore this is.
restore_and_wait_for_minimise() {
    local window=$1 which=$2 elapsed
    wmctrl -i -a "$window"
    wait_until 5 has_state "$window" Normal || fail "the window did not restore"
    wait_for_minimise_after "$window" "the $which"
    ok "minimised again $elapsed s after the $which"
}

# Closes a program's window from outside, as its close button does, and checks that the program
# ends with status 0.
close_and_expect_success() {
    local window=$1 pid=$2 status
    wmctrl -i -c "$window"
    wait_until 5 bash -c "! kill -0 $pid 2>/dev/null" || fail "the program still runs 5 s after its window closed"
    status=$(exit_status_of "$pid")
    [ "$status" = 0 ] || fail "exit status $status after the window closed"
    ok "closed: the program ended with status 0"
}

# Waits for a process to end and prints its exit status.
exit_status_of() {
    local status=0
    wait "$1" || status=$?
    echo "$status"
}

# Seconds that start_ahead_of gives the program's start: about a second is spent alone, several in
# the sanitizer build on a busy machine, and a late start raises it for the rest of the test.
clock_lead=2
late_starts=0

# Starts a command in the background with the wall clock running from shortly before the given
# time, and waits until the program's title, while minimised, shows the second that comes the
# given number of seconds before that time; from there the test can rely on that time coming.
# $pid and $window are then the program's. A start slower than the clock's lead shows a later second
# first, and may already have counted the minute that the test waits for: the program is ended, the
# lead becomes twice what the start took, and the function returns 1, so that the caller sets up
# again and starts once more:
#     until start_ahead_of "2026-12-16 09:26:59" 2 "$kelvora"; do :; done
# It speaks on standard output, since a caller may send standard error to a file of the program's.
start_ahead_of() {
    local time=$1 ahead=$2
    shift 2
    local awaited=$((10#${time##*:} - ahead))
    local first=$((awaited - clock_lead))
    ((first >= 0)) || fail "no room before $time for a start of $clock_lead s" 2>&1
    local started=$EPOCHREALTIME
    start_with_clock_at "@${time%:*}:$(printf %02d $first)" "$@"
    pid=$!
    wait_until 30 has_window $pid || fail "no window for the program" 2>&1
    window=$(window_of $pid)
    local deadline=$((${started/./} + (30 + clock_lead) * 1000000)) caption shown
    while :; do
        caption=$(title "$window")
        if [[ "$caption" =~ " M:"([0-9]*)" S:"([0-9]+)$ ]]; then
            shown=${BASH_REMATCH[2]}
            # a counted minute, or a second before the first: the clock came round before the title showed
            [ -z "${BASH_REMATCH[1]}" ] && ((shown >= first && shown <= awaited)) || break
            ((shown < awaited)) || return 0
        fi
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || fail "the title reads '$caption', not the running time" 2>&1
        sleep 0.02
    done

    local took lead=$clock_lead
    took=$(seconds_since "$started")
    kill $pid
    wait $pid 2>/dev/null || true
    clock_lead=$(awk -v took="$took" -v lead="$lead" 'BEGIN { l = int(2 * took + 0.999); print (l > lead ? l : lead + 1) }')
    late_starts=$((late_starts + 1))
    echo "the start took $took s, more than the faked clock's lead of $lead s (the title read '$caption'):" \
        "started again with a lead of $clock_lead s"
    ((late_starts < 3)) || fail "$late_starts starts too late for the faked clock" 2>&1
    return 1
}

# Takes a picture of the program's restored window with the display's scale set as desktops set it
# for X11 programs (Xft.dpi 96 is 100 %), on a clock standing at second 17, which shows the same
# labels every time; then ends the program.
picture_restored_window() {
    local program=$1 dpi=$2 picture=$3 pid window
    echo "Xft.dpi: $dpi" | xrdb -merge
    start_with_clock_at "2026-12-16 10:20:17" "$program"
    pid=$!
    wait_until 30 has_window $pid || fail "no window for the program"
    window=$(window_of $pid)
    wmctrl -i -a "$window"
    wait_until 2 is_viewable "$window" || fail "the window did not restore"
    sleep 0.5
    import -window "$window" "$picture"
    kill $pid
    wait $pid 2>/dev/null || true
}

# Takes a picture of the window Earlier runs as picture_restored_window does of the counting window:
# at a display scale, opened from the program's context menu by the keyboard (Shift+F10, Down,
# Return), with the history of earlier-runs.csv beside this file, on a clock standing at 10:20:17 on
# 16 Dec 2026 in UTC, the zone of that file's times; then ends the program.
picture_earlier_runs() {
    local program=$1 dpi=$2 picture=$3 pid window runs state=$HOME/.local/state/kelvora
    echo "Xft.dpi: $dpi" | xrdb -merge
    rm -rf "$state" && mkdir -p "$state"
    cp "$(dirname "${BASH_SOURCE[0]}")/earlier-runs.csv" "$state/runs.csv"
    need_locale en_GB.UTF-8
    start_with_clock_at "2026-12-16 10:20:17" env TZ=UTC LC_ALL=en_GB.UTF-8 "$program"
    pid=$!
    wait_until 30 has_window $pid || fail "no window for the program"
    window=$(window_of $pid)
    wmctrl -i -a "$window"
    wait_until 2 is_viewable "$window" || fail "the window did not restore"
    xdotool key --window "$window" shift+F10
    # the menu, a window of the program's that no window manager sees, takes the keys once it shows
    wait_until 2 has_visible_windows $pid 2 || fail "no menu after Shift+F10"
    xdotool key Down Return
    wait_until 5 has_second_window $pid "$window" || fail "Earlier runs did not open"
    runs=$(second_window $pid "$window")
    wait_until 2 is_viewable "$runs" || fail "Earlier runs is not shown"
    # its read, and the window manager's placing
    sleep 1
    import -window "$runs" "$picture"
    kill $pid
    wait $pid 2>/dev/null || true
}

# Whether a notification server answers on the session's bus.
has_notification_server() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null | grep -q 'boolean true'
}
# A real notification server, dunst, on the session's bus, its output in $session_dir/dunst.log.
start_notification_server() {
    dunst >"$session_dir/dunst.log" 2>&1 &
    session_pids+=($!)
    wait_until 10 has_notification_server || fail "dunst did not start: $(cat "$session_dir/dunst.log")"
}

has_accessibility_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
# The AT-SPI bus on the session's bus, which a program asks for as it starts. In the sanitizer
# build, the programs started after it trace their leaks through Qt's frames too: Qt's bridge to
# the bus leaves one of its own when a key closes a dialog, known only by the frame that calls it.
start_accessibility_bus() {
    [ -z "${ASAN_OPTIONS:-}" ] || [[ "$ASAN_OPTIONS" == *fast_unwind_on_malloc=0* ]] ||
        export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$session_dir/at-spi.log" &
    session_pids+=($!)
    wait_until 10 has_accessibility_bus || fail "no AT-SPI bus: $(cat "$session_dir/at-spi.log")"
}

# Whether a process shows at least the given number of windows, managed or not.
has_visible_windows() {
    (($(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l) >= $2))
}

# A managed window of a process besides the given one; empty while there is none.
second_window() {
    wmctrl -lp 2>/dev/null | awk -v pid="$1" -v main="$2" '$3 == pid && $1 != main { print $1; exit }'
}
has_second_window() {
    [ -n "$(second_window "$@")" ]
}

# Whether a name has an owner on the session bus.
has_bus_name() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# Switches "Running time in the status area" of the program $pid, its window $window, from the
# window's context menu by the keyboard, as a user does who has restored the window.
toggle_status_item() {
    wmctrl -i -a "$window"
    wait_until 5 is_viewable "$window" || fail "the window did not restore"
    xdotool key --window "$window" shift+F10
    wait_until 2 has_visible_windows $pid 2 || fail "no menu after Shift+F10"
    xdotool key Down Down Return
}
