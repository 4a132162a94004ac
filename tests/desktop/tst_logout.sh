#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# A real logout: XFCE's session manager, xfce4-session, starts KelVora from the autostart folder as
# at a login, and xfce4-session-logout --logout ends the session. The run is recorded as ended with
# the session, never as closed or lost, whether the window is minimised or up at the logout; the
# program ends, and nothing is left in running/.
# Usage: tst_logout.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1

export HOME=$session_dir/home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state
# the session's own autostart entries and settings, none of the machine's
export XDG_CONFIG_DIRS=$session_dir/xdg
export FONTCONFIG_FILE=$session_fonts
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP XDG_SESSION_TYPE SESSION_MANAGER
mkdir -p "$XDG_CONFIG_HOME/autostart" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_DIRS" "$HOME/count"
history=$XDG_STATE_HOME/kelvora/runs.csv
cat >"$XDG_CONFIG_HOME/autostart/kelvora.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=KelVora
Exec=sh -c 'cd "$HOME/count" && exec "$kelvora"'
EOF

runs_recorded() {
    if [ -f "$history" ]; then
        awk -F, 'NR > 1 && $5 != "" { runs++ } END { print runs + 0 }' "$history"
    else
        echo 0
    fi
}
newest_end() {
    tail -n 1 "$history" 2>/dev/null | awk -F, '{ print $5 }'
}

# This session's KelVora, by the folder it counts in: other tests may run theirs at the same time.
session_kelvora() {
    local candidate
    for candidate in $(pgrep -x kelvora); do
        if [ "$(readlink "/proc/$candidate/cwd")" = "$HOME/count" ]; then
            echo "$candidate"
            return
        fi
    done
}
has_session_kelvora() {
    [ -n "$(session_kelvora)" ]
}

# One session: logged in, KelVora started by the session manager, the window as the words say,
# logged out.
log_in_and_out() {
    local window_state=$1 runs_before session pid window
    runs_before=$(runs_recorded)
    start_xvfb
    export DISPLAY=$xvfb_display
    start_session_bus "$session_dir/bus.$xvfb_count"
    xfce4-session >"$session_dir/session.$xvfb_count.log" 2>&1 &
    session=$!
    wait_until 30 has_session_kelvora ||
        fail "the session did not start KelVora: $(cat "$session_dir/session.$xvfb_count.log")"
    pid=$(session_kelvora)
    tr '\0' '\n' <"/proc/$pid/environ" | grep -q '^SESSION_MANAGER=' || fail "KelVora has no session manager"
    wait_until 20 has_window "$pid" || fail "no window for KelVora in the session"
    window=$(window_of "$pid")
    wait_until 10 has_state "$window" Iconic || fail "not minimised at the session's start: $(wm_state "$window")"
    if [ "$window_state" = up ]; then
        wmctrl -i -a "$window"
        wait_until 5 has_state "$window" Normal || fail "the window did not come up"
    fi
    xfce4-session-logout --logout >"$session_dir/logout.log" 2>&1 ||
        fail "xfce4-session-logout --logout: $(cat "$session_dir/logout.log")"
    wait_until 20 none_alive "$pid" || fail "KelVora still runs 20 s after the logout"
    wait_until 20 none_alive "$session" || fail "xfce4-session still runs 20 s after the logout"
    [ "$(runs_recorded)" = $((runs_before + 1)) ] || fail "the logout added $(($(runs_recorded) - runs_before)) runs"
    [ "$(newest_end)" = session-ended ] || fail "with the window $window_state, the logout recorded: $(tail -n 1 "$history")"
    [ -z "$(ls -A "$XDG_STATE_HOME/kelvora/running" 2>/dev/null)" ] ||
        fail "left in running/: $(ls -A "$XDG_STATE_HOME/kelvora/running")"
    ok "a logout with the window $window_state: '$(tail -n 1 "$history")'"
}

log_in_and_out minimised
log_in_and_out up
