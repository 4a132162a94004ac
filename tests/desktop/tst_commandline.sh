#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# --help and --version answer on standard output with status 0, and an option or argument the
# program does not take is refused in one line on standard error with status 2: without a display,
# and on a desktop without making a single window there.
# Usage: tst_commandline.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1

# Runs the program, after the command in $prefix (an environment), and keeps its status, standard
# output and standard error. A program that started its window instead of answering is stopped after
# a while, which fails with status 124.
prefix=()
run() {
    status=0
    timeout 10 "${prefix[@]}" "$kelvora" "$@" >"$session_dir/out" 2>"$session_dir/err" || status=$?
    out=$(cat "$session_dir/out")
    err=$(cat "$session_dir/err")
}

lines() {
    printf '%s\n' "$1" | wc -l
}

# Usage: check_answers description [command that sets the environment...]
check_answers() {
    local where=$1 option help
    shift
    prefix=("$@")

    run --help
    [ "$status" = 0 ] || fail "$where: --help: status $status: $err"
    [ -z "$err" ] || fail "$where: --help wrote on standard error: $err"
    help=$out
    for expected in "Usage: kelvora" "kelvora.log" "QT_QPA_PLATFORM" "Exit status" "--version"; do
        [[ "$help" == *"$expected"* ]] || fail "$where: --help does not say '$expected': $help"
    done
    [ "$(printf '%s\n' "$help" | awk 'length > 80' | wc -l)" = 0 ] || fail "$where: --help is wider than 80 columns"
    run -h
    [ "$status" = 0 ] && [ "$out" = "$help" ] || fail "$where: -h: status $status, not what --help says: $out"
    ok "$where: --help and -h: status 0, $(lines "$help") lines on standard output"

    for option in --version -v; do
        run "$option"
        [ "$status" = 0 ] || fail "$where: $option: status $status: $err"
        [ -z "$err" ] || fail "$where: $option wrote on standard error: $err"
        [[ "$out" =~ ^kelvora\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$where: $option: not one line 'kelvora VERSION': $out"
    done
    ok "$where: --version and -v: status 0, '$out'"

    for option in --bogus -x stray; do
        run "$option"
        [ "$status" = 2 ] || fail "$where: $option: status $status, not 2: $err"
        [ -z "$out" ] || fail "$where: $option wrote on standard output: $out"
        [ "$(lines "$err")" = 1 ] && [[ "$err" == "kelvora: "*"'${option##*-}'"* ]] \
            || fail "$where: $option: not one line that names it: $err"
        ok "$where: $option: status 2, '$err'"
    done
}

check_answers "no DISPLAY" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM

start_session
# Every window any client makes on this display, the unmapped ones that Qt makes at its start
# included, shows up as a CreateNotify on the root window. The watcher is ready once it reports a
# change of a root property made for the purpose.
xev -root -event substructure -event property >"$session_dir/xev" 2>&1 &
watcher=$!
xev_has_seen() {
    grep -q "$1" "$session_dir/xev"
}
ready() {
    xprop -root -f _KELVORA_TEST 8s -set _KELVORA_TEST ready
    xev_has_seen PropertyNotify
}
wait_until 10 ready || fail "xev did not start watching the display: $(cat "$session_dir/xev")"

check_answers "DISPLAY=$DISPLAY" env
sleep 0.2
! xev_has_seen CreateNotify || fail "a window was made on the display: $(grep -A2 CreateNotify "$session_dir/xev")"
ok "DISPLAY=$DISPLAY: no window was made on the display"

# the same watcher sees the program's windows when it is started without arguments
# (in the session's folder, for the log it may write)
(cd "$session_dir" && exec "$kelvora" 2>"$session_dir/err") &
program=$!
wait_until 20 xev_has_seen CreateNotify || fail "the program started without arguments made no window: $(cat "$session_dir/err")"
kill "$program"
wait "$program" 2>/dev/null || true
kill "$watcher"
ok "without arguments it starts, and its windows show to the watcher"
