# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced after session.sh by the tests on GNOME Shell: GNOME Shell 43 without a screen, on Wayland,
# with XWayland for X11 programs such as KelVora, as on a laptop. Unlike mutter on Xvfb it has the
# shell's focus-stealing prevention across Wayland and XWayland windows and its "is ready" notices.
# It runs on a session bus of its own and a private system bus that stands in for the machine's
# (the shell asks logind there). Needs GNOME Shell's packages (scripts/deps.sh).

gnome_wayland_display=kelvora-wayland-0
gnome_pids=()

# The shell, started in the current folder (where it starts programs from its launcher), with the
# environment exported so far, which its launched programs inherit. Sets DISPLAY, XAUTHORITY,
# WAYLAND_DISPLAY and DBUS_SESSION_BUS_ADDRESS to the session's. Each argument is an extension to
# enable, by its UUID, or a setting, "schema key value"; both are made before the shell starts, as a
# user's are from an earlier login, since some are read only at the start (Dash to Dock's
# disable-overview-on-startup).
start_gnome_shell() {
    local argument schema key value extensions=() settings=""
    for argument; do
        if [[ "$argument" == *" "* ]]; then
            read -r schema key value <<<"$argument"
            settings+="gsettings set $(printf '%q %q %q' "$schema" "$key" "$value")"$'\n'
        else
            extensions+=("'$argument'")
        fi
    done
    if [ ${#extensions[@]} -gt 0 ]; then
        value=$(IFS=,; echo "[${extensions[*]}]")
        settings+="gsettings set org.gnome.shell enabled-extensions $(printf %q "$value")"$'\n'
    fi
    export HOME=$session_dir/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_DESKTOP=gnome XDG_SESSION_TYPE=wayland
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS

    cat >"$session_dir/system-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$session_dir/system-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="*"/>
    <allow receive_type="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
    dbus-daemon --config-file="$session_dir/system-bus.conf" --nofork >"$session_dir/system-bus.log" 2>&1 &
    gnome_pids+=($!)
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$session_dir/system-bus
    wait_until 10 test -S "$session_dir/system-bus" || fail "the system bus did not start: $(cat "$session_dir/system-bus.log")"

    # inside the shell's own session bus: a quiet session, no blanking, lock or welcome dialog
    cat >"$session_dir/shell.sh" <<SHELL
echo "\$DBUS_SESSION_BUS_ADDRESS" >"$session_dir/session-bus.address"
gsettings set org.gnome.desktop.session idle-delay 0
gsettings set org.gnome.desktop.screensaver lock-enabled false
gsettings set org.gnome.shell welcome-dialog-last-shown-version 999
${settings}exec gnome-shell --headless --wayland --wayland-display=$gnome_wayland_display --virtual-monitor 1280x800 --unsafe-mode
SHELL
    setsid dbus-run-session -- bash "$session_dir/shell.sh" >"$session_dir/shell.log" 2>&1 &
    gnome_pids+=($!)
    wait_until 30 test -s "$session_dir/session-bus.address" || fail "no session bus for the shell: $(cat "$session_dir/shell.log")"
    export DBUS_SESSION_BUS_ADDRESS=$(cat "$session_dir/session-bus.address")
    wait_until 60 shell_answers || fail "GNOME Shell did not start: $(tail -n 20 "$session_dir/shell.log")"
    # The shell starts in its overview, which holds the input and lets no window be activated; a
    # user leaves it for the desktop before working in a window.
    shell_eval 'Main.overview.hide(); return true' >/dev/null
    wait_until 10 overview_closed || fail "GNOME Shell's overview did not close"
    export WAYLAND_DISPLAY=$gnome_wayland_display
    local display
    display=$(shell_eval 'return GLib.getenv("DISPLAY")')
    [ -n "$display" ] && [ "$display" != null ] || fail "GNOME Shell has no X11 display"
    export DISPLAY=$display XAUTHORITY
    XAUTHORITY=$(shell_eval 'return GLib.getenv("XAUTHORITY")')
    wait_until 30 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || fail "XWayland does not answer on $DISPLAY"
}

# The shell's processes and what they started, before the session folder goes; then session.sh's end.
stop_gnome_session() {
    local pids=() all pid parent
    all=$(ps -e -o pid=,ppid=)
    # every descendant of the shell's buses, found from the tree as it stands, then ended by their ids
    local -A parents
    while read -r pid parent; do
        parents[$pid]=$parent
    done <<<"$all"
    for pid in "${!parents[@]}"; do
        parent=$pid
        while [ -n "$parent" ] && [ "$parent" != 1 ] && [ "$parent" != 0 ]; do
            if [[ " ${gnome_pids[*]} " == *" $parent "* ]]; then
                pids+=("$pid")
                break
            fi
            parent=${parents[$parent]:-}
        done
    done
    # and what the shell's buses started that left the tree (dconf, the accessibility bus), by the
    # session's runtime folder in their environment; an orphan is none of the test's own
    for pid in $(ps -e -o pid=,ppid= | awk '$2 == 1 { print $1 }'); do
        # quiet first: an orphan of another session may be gone before its environment is read
        tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" && pids+=("$pid")
    done
    [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
    wait_until 5 none_alive "${pids[@]}" || kill -KILL "${pids[@]}" 2>/dev/null || true
    stop_session
}
trap stop_gnome_session EXIT

# Runs JavaScript in the shell (org.gnome.Shell.Eval, which --unsafe-mode allows) and prints its
# value, in JSON but for a text's quotes; GLib, Gio, Clutter, Meta and Shell are at hand.
shell_eval() {
    local answer
    answer=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.gnome.Shell.Eval \
        "const {GLib, Gio, Clutter, Meta, Shell} = imports.gi; (() => { $1 })()" 2>&1) || return 1
    [[ "$answer" == "(true, '"* ]] || { echo "$answer" >&2; return 1; }
    answer=${answer#(true, \'}
    answer=${answer%\')}
    # a text's JSON quotes
    answer=${answer#\"}
    echo "${answer%\"}"
}

overview_closed() {
    [ "$(shell_eval 'return !Main.overview.visible && !Main.overview.animationInProgress')" = true ]
}

shell_answers() {
    [ "$(shell_eval 'return Main.layoutManager._startingUp === false' 2>/dev/null)" = true ]
}
