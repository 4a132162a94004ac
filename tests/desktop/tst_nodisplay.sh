#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# A display the program cannot use is told in one line, with status 1, instead of Qt's abort:
# none set, one that refuses the connection, one with no server, one that is no display name.
# Usage: tst_nodisplay.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1

# A server that wants a cookie which the program is not given. The server takes every cookie in its
# file, whatever display it names; a client looks its cookie up by display, so its file is made
# once the display is known.
cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
xauth -q -f "$session_dir/server-cookies" add :0 . "$cookie" 2>/dev/null
start_xvfb -auth "$session_dir/server-cookies"
protected=$xvfb_display
xauth -q -f "$session_dir/cookie" add "$protected" . "$cookie" 2>/dev/null

# A display number with no server, held for the test as a server holds its own, by a lock file
# naming a live process (this test's): a server started beside the test, as xvfb-run -a starts
# them from 99 on, would otherwise take it meanwhile.
gone=5000
until [ ! -e "/tmp/.X11-unix/X$gone" ] && (set -o noclobber && printf '%10d\n' $$ >"/tmp/.X$gone-lock") 2>/dev/null; do
    gone=$((gone + 1))
done
trap 'rm -f "/tmp/.X$gone-lock"; stop_session' EXIT

# Runs the program on a display and checks for one line holding the expected words, and status 1.
expect_one_line() {
    local case=$1 expected=$2 errors status=0
    shift 2
    errors=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$kelvora" 2>&1 >/dev/null) || status=$?
    [ "$status" = 1 ] || fail "$case: exit status $status: $errors"
    [ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] || fail "$case: not one line: $errors"
    [[ "$errors" == *"$expected"* ]] || fail "$case: does not say '$expected': $errors"
    ok "$case: status 1, '$errors'"
}

expect_one_line "no DISPLAY" "xvfb-run" -u DISPLAY
# as from cron, su or a container, which have no session's runtime folder either
expect_one_line "no DISPLAY nor XDG_RUNTIME_DIR" "xvfb-run" -u DISPLAY -u XDG_RUNTIME_DIR
expect_one_line "refused without its cookie" "display $protected refused the connection: Authorization required" \
    DISPLAY="$protected" XAUTHORITY="$session_dir/none"
expect_one_line "no server" "no X server answers on display :$gone" DISPLAY=":$gone"
expect_one_line "no display name" "is not an X11 display name" DISPLAY="nonsense"
expect_one_line "no such screen" "display $protected.7 has no such screen" DISPLAY="$protected.7" XAUTHORITY="$session_dir/cookie"
