#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Remakes the icon's PNG sizes and the Windows .ico from the SVG, which is the source of truth.
# The results are committed, so building needs no converter.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
kelvora_install_missing librsvg2-bin icoutils

icons=$(cd "$(dirname "${BASH_SOURCE[0]}")/../data/icons" && pwd)
id=io.github.kelvora.KelVora
for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" "$icons/$id.svg" --output "$icons/$id-$size.png"
done
# the 256 px image goes in as PNG, as Windows expects, which keeps the file small
icotool --create --output "$icons/kelvora.ico" "$icons/$id"-{16,32,48}.png --raw="$icons/$id-256.png"
