#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Without a desktop the program says so in one line and fails, instead of Qt's abort.
# Usage: tst_nodisplay.sh path/to/kelvora
set -uo pipefail
kelvora=$1

errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$kelvora" 2>&1 >/dev/null)
status=$?
[ "$status" -ne 0 ] || { echo "FAIL: exit status 0 without a display"; exit 1; }
[ "$(printf '%s\n' "$errors" | wc -l)" -eq 1 ] || { echo "FAIL: not one line: $errors"; exit 1; }
[[ "$errors" == *xvfb-run* ]] || { echo "FAIL: does not say what is needed: $errors"; exit 1; }
echo "ok - status $status, '$errors'"
