#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The restored window as the X server shows it, compared with a reference image, so that a change
# of layout, colour or font shows; antialiasing may differ by a little.
# Usage: tst_look.sh path/to/kelvora [--update]   (--update writes a new reference)
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
reference=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/reference-window.png
# differing pixels allowed, of 154 x 89, after a 20 % colour tolerance
allowed=140
start_session
cd "$session_dir"

# a clock standing at second 17 shows the same labels every time
start_with_clock_at "2026-12-16 10:20:17" "$kelvora"
pid=$!
wait_until 30 has_window $pid || fail "no window for the program"
window=$(window_of $pid)
wmctrl -i -a "$window"
wait_until 2 is_viewable "$window" || fail "the window did not restore"
sleep 0.5
import -window "$window" shot.png

if [ "${2:-}" = --update ]; then
    cp shot.png "$reference"
    echo "wrote $reference"
    exit 0
fi
size=$(identify -format '%wx%h' shot.png)
[ "$size" = 154x89 ] || fail "the window is $size, not 154x89"
differing=$(compare -metric AE -fuzz 20% "$reference" shot.png diff.png 2>&1 || true)
[[ "$differing" =~ ^[0-9]+$ ]] || fail "compare failed: $differing"
((differing <= allowed)) || {
    cp shot.png diff.png "${TMPDIR:-/tmp}/" 2>/dev/null
    fail "$differing pixels differ from the reference (at most $allowed); see ${TMPDIR:-/tmp}/shot.png and diff.png"
}
ok "the restored window matches the reference: $differing of $((154 * 89)) pixels differ"
