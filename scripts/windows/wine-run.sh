#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine, in the current folder, and ends with its exit status; the
# Windows build's tests run through it. Wine keeps the QT_ variables of the Unix environment from
# Windows programs, so they are set again inside Wine's command interpreter.
# Usage: wine-run.sh program.exe [arguments...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/desktop/wine.sh"

# The display's DPI, as Windows' display settings set it (96 is 100 %), for a test that draws and so
# names one in KELVORA_WINE_DPI; the tests share the prefix, and those that draw take turns.
if [ -n "${KELVORA_WINE_DPI:-}" ]; then
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$KELVORA_WINE_DPI" /f >/dev/null 2>&1
fi

# Wine quotes an argument that holds a space when it passes the command line on, so the words
# go as they are: values and paths with spaces are not supported.
command=()
while IFS='=' read -r name value; do
    command+=(set "$name=$value&&")
done < <(env | grep '^QT_' || true)
# QtTest's report does not come back through Wine's console, so a test writes it to a file
report=""
if [[ "$(basename "$1")" == tst_* ]]; then
    report=$(mktemp --suffix=.txt)
    set -- "$@" -o "$(windows_path "$report"),txt"
fi
status=0
"$wine" cmd /c "${command[@]}" "$(windows_path "$1")" "${@:2}" || status=$?
if [ -n "$report" ]; then
    tr -d '\r' <"$report"
    rm -f "$report"
fi
exit $status
