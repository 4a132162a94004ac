#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Remakes docs/overlay.png, the Windows taskbar's overlay icon at 100, 125 and 150 %, from the
# overlay's own drawing code, with the fonts the tests pin (Liberation Sans Narrow, which Wine's
# font engine falls back to as well).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$top/scripts/deps.sh"
kelvora_build build -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/build" --target kelvora_overlay_pictures >/dev/null
mkdir -p "$top/build/cache"
env QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$top/tests/desktop/fonts.conf" XDG_CACHE_HOME="$top/build/cache" \
    "$top/build/bench/kelvora_overlay_pictures" "$top/docs/overlay.png"
echo "wrote docs/overlay.png"
