#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The restored window as the X server shows it, compared with a reference image, so that a change
# of layout, colour or font shows; antialiasing may differ by a little. At 100 % and at the display
# scales people use, 125, 150 and 175 %, as the desktop sets them for X11 programs (Xft.dpi 96,
# 120, 144 and 168).
# Usage: tst_look.sh path/to/kelvora [--update]   (--update writes new references)
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
references=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# differing pixels allowed at 100 %, of 154 x 89, after a 20 % colour tolerance; more in step with
# the area at the larger scales
allowed=140
start_session
cd "$session_dir"

for dpi in 96 120 144 168; do
    reference=$references/reference-window.png
    ((dpi == 96)) || reference=$references/reference-window-$((dpi * 100 / 96)).png
    picture_restored_window "$kelvora" $dpi shot.png

    if [ "${2:-}" = --update ]; then
        cp shot.png "$reference"
        echo "wrote $reference"
        continue
    fi
    size=$(identify -format '%wx%h' shot.png)
    expected=$(identify -format '%wx%h' "$reference")
    [ "$size" = "$expected" ] || fail "at Xft.dpi $dpi the window is $size, not $expected"
    limit=$((allowed * dpi * dpi / (96 * 96)))
    differing=$(compare -metric AE -fuzz 20% "$reference" shot.png diff.png 2>&1 || true)
    [[ "$differing" =~ ^[0-9]+$ ]] || fail "compare failed: $differing"
    ((differing <= limit)) || {
        cp shot.png "${TMPDIR:-/tmp}/shot-$dpi.png"
        cp diff.png "${TMPDIR:-/tmp}/diff-$dpi.png"
        fail "at Xft.dpi $dpi $differing pixels differ from the reference (at most $limit); see ${TMPDIR:-/tmp}/shot-$dpi.png and diff-$dpi.png"
    }
    ok "at Xft.dpi $dpi the restored window ($size) matches the reference: $differing pixels differ"
done
