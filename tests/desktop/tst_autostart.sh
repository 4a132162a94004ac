#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# KelVora started with the session: installed, its desktop entry put into the XDG autostart folder
# with the README's command, and the session's autostart entries started as a desktop starts them
# at login (dex -a, from the home folder, as session managers run). It runs minimised, and at its
# first counted minute kelvora.log is in the home folder.
# Usage: tst_autostart.sh build-directory
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
build=$1
start_session

prefix=$session_dir/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
export PATH=$prefix/bin:$PATH XDG_DATA_DIRS=$prefix/share:/usr/share
# the session's autostart entries only, none of the machine's
export XDG_CONFIG_DIRS=$session_dir/xdg
mkdir "$XDG_CONFIG_DIRS"

# the README's command, with the prefix in place of /usr
mkdir -p ~/.config/autostart && cp "$prefix"/share/applications/io.github.kelvora.KelVora.desktop ~/.config/autostart/
ok "the desktop entry is in $(ls ~/.config/autostart)"

kelvora_window() {
    windows_of_class kelvora.KelVora | head -n 1
}
has_kelvora_window() {
    [ -n "$(kelvora_window)" ]
}

# A clock a few seconds before its first counted minute, for the program the entry starts, put in
# before it on dex's path. Not for dex itself: a faked clock is shared with the programs started
# under it through memory that its first process makes, and dex takes that away as it exits, often
# before KelVora has read it.
faked_clock=$session_dir/faked-clock
mkdir "$faked_clock"
cat >"$faked_clock/kelvora" <<EOF
#!/bin/sh
LD_PRELOAD=$faketime_library FAKETIME="@2026-12-16 09:26:52" FAKETIME_DONT_FAKE_MONOTONIC=1 exec "$prefix/bin/kelvora" "\$@"
EOF
chmod +x "$faked_clock/kelvora"
cd ~
PATH=$faked_clock:$PATH dex -a >"$session_dir/dex.log" 2>&1 || fail "dex: $(cat "$session_dir/dex.log")"
wait_until 30 has_kelvora_window || fail "no KelVora window after the autostart: $(cat "$session_dir/dex.log")"
window=$(kelvora_window)
pid=$(xprop -id "$window" _NET_WM_PID | sed 's/.* = //')
wait_until 5 has_state "$window" Iconic || fail "not minimised after the autostart: $(wm_state "$window")"
ok "started with the session, minimised, its title '$(title "$window")'"

holds_first_line() {
    [[ "$(cat ~/kelvora.log 2>/dev/null)" =~ ^'#2026-12-16 09:2'[6-9]':59#," Days: Hours: Mins:1 Secs:59"'$'\r'$ ]]
}
wait_until 75 holds_first_line || fail "no first line in the home folder: $(ls -A ~)"
ok "at the first counted minute ~/kelvora.log holds $(tr -d '\r' <~/kelvora.log)"
kill "$pid"
# it ends with the session's signal before its display goes
has_ended() {
    ! kill -0 "$pid" 2>/dev/null
}
wait_until 10 has_ended || fail "KelVora still runs 10 s after SIGTERM"
