#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Runs a Windows program under Wine, in the current folder, and ends with its exit status; the
# Windows build's tests run through it. Wine keeps the QT_ variables of the Unix environment from
# Windows programs, so they are set again inside Wine's command interpreter.
# Usage: wine-run.sh program.exe [arguments...]
set -euo pipefail
wine=${KELVORA_WINE:-/usr/lib/wine/wine64}
export WINEDEBUG=${WINEDEBUG:--all}
# no prompts to install Wine's .NET and HTML engines, which nothing here uses
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Wine sees the Unix root as drive Z:
windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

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
