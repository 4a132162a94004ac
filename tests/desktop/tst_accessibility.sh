#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The real program as a screen reader and a keyboard user meet it: with the AT-SPI bus on the
# session's bus, read and driven from outside through pyatspi, xdotool and wmctrl.
# Usage: tst_accessibility.sh path/to/kelvora
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session.sh"
kelvora=$1
start_session
cd "$session_dir"

start_accessibility_bus

# a history of earlier runs, its times in UTC, afresh for each start: a start that came too late
# was killed, and the next would find it there as ended unexpectedly
state=$HOME/.local/state/kelvora
start_with_history() {
    rm -rf "$state" && mkdir -p "$state" && cp "$here/earlier-runs.csv" "$state/runs.csv"
}
# a clock two seconds before its first counted minute, and a locale whose dates the test types
need_locale en_GB.UTF-8
until start_with_history &&
    start_ahead_of "2026-12-16 09:26:59" 2 env TZ=UTC LC_ALL=en_GB.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$kelvora"; do :; done
# Debian's Python, which has pyatspi, whatever python3 comes first on the PATH
/usr/bin/python3 "$here/screenreader.py" "$window" "$session_dir"

# the counting window ends the program, though Earlier runs is still open; the window manager may
# list that window a moment after the screen reader saw it
wait_until 5 has_second_window "$pid" "$window" || fail "Earlier runs is not open"
earlier_runs=$(second_window "$pid" "$window")
has_title "$earlier_runs" "Earlier runs – KelVora" || fail "the second window is '$(title "$earlier_runs")', not Earlier runs"
close_and_expect_success "$window" "$pid"
