#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The real program started in a folder on a full disk: the log keeps its previous line, the count
# goes on, the failure is said once with the path and the system's reason, no temporary file is
# left, and once space is freed the next counted minute writes again and says so once. The history
# of runs on a full disk: each trouble said once; a run closed while the disk is full recorded as
# closed, and one started while it is full recorded once there is room, so that a kill is known.
# The disk is a small tmpfs, mounted in a mount namespace of the test's own so that it goes when
# the test ends; that needs root, and the test skips without it (exit status 77).
# Usage: tst_fulldisk.sh path/to/kelvora
set -euo pipefail
if [ -z "${KELVORA_OWN_MOUNTS:-}" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "skipped: mounting a small filesystem needs root"; exit 77; }
    unshare --mount --propagation private true 2>/dev/null || { echo "skipped: no mount namespace here"; exit 77; }
    KELVORA_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1

disk=$session_dir/disk
mkdir "$disk"
mount -t tmpfs -o size=64k tmpfs "$disk" 2>"$session_dir/mount.err" || {
    echo "skipped: mounting a tmpfs was refused: $(cat "$session_dir/mount.err")"
    exit 77
}
# lazily, since the program may still hold the folder; the namespace takes the mount with it anyway
trap 'umount --lazy "$disk"; stop_session' EXIT
start_session

earlier_line=$'#2026-12-15 17:02:59#," Days:3 Hours:4 Mins:5 Secs:59"\r\n'
cd "$disk"
printf '%s' "$earlier_line" >kelvora.log
dd if=/dev/zero of=filler bs=4k 2>/dev/null && fail "64 KiB of tmpfs took more than its size"
ok "the disk is full: $(df -h --output=avail . | tail -1 | tr -d ' ') free"

only_files() {
    [ "$(ls -A | tr '\n' ' ')" = "$* " ]
}
minutes_in_title() {
    local caption
    caption=$(title "$window")
    [[ "$caption" =~ " M:"([0-9]+)" S:" ]] && echo "${BASH_REMATCH[1]}"
}
counted_minutes() {
    [ "$(minutes_in_title)" -ge "$1" ] 2>/dev/null
}
warnings() {
    grep -c "$1" "$session_dir/stderr" || true
}
fill_disk() {
    ! dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null || fail "64 KiB of tmpfs took more than its size"
}

# a minute of this clock passes in a second, two seconds before its second 59
start_at "@2026-12-16 09:26:57 x60" "$session_dir/stderr" "$kelvora"
wait_until 8 counted_minutes 3 || fail "title '$(title "$window")' on a full disk"
holds kelvora.log "$earlier_line" || fail "kelvora.log holds $(od -c kelvora.log) on a full disk"
only_files filler kelvora.log || fail "left on the full disk: $(ls -A)"
failed=$(warnings 'kelvora: cannot write the running-time log')
[ "$failed" = 1 ] || fail "$failed failure warnings: $(cat "$session_dir/stderr")"
grep -qF "$disk/kelvora.log: No space left on device" "$session_dir/stderr" || fail "the warning names no path or reason: $(cat "$session_dir/stderr")"
ok "$(minutes_in_title) minutes counted on the full disk, the earlier line kept, no other file, one warning: $(cat "$session_dir/stderr")"

rm filler
freed_at=$(minutes_in_title)
written_since_freed() {
    [[ "$(cat kelvora.log)" =~ ^'#2026-12-16 '[0-9:]{8}'#," Days: Hours: Mins:'([0-9]+)' Secs:59"'$'\r'$ ]] &&
        written_at=${BASH_REMATCH[1]}
}
wait_until 4 written_since_freed || fail "nothing written since the disk was freed: $(od -c kelvora.log)"
# the minute in the title when the filler went may have been written before or after
((written_at == freed_at || written_at == freed_at + 1)) || fail "minute $written_at written first, freed at $freed_at"
wait_until 8 counted_minutes $((freed_at + 4)) || fail "title '$(title "$window")' after the disk was freed"
kill $pid
only_files kelvora.log || fail "left after the disk was freed: $(ls -A)"
recovered=$(warnings 'kelvora: the running-time log .* is written again')
[ "$recovered" = 1 ] || fail "$recovered recovery messages: $(cat "$session_dir/stderr")"
[ "$(wc -l <"$session_dir/stderr")" = 2 ] || fail "more on stderr than the two messages: $(cat "$session_dir/stderr")"
ok "freed at minute $freed_at, minute $written_at written; said once: $(tail -1 "$session_dir/stderr")"

# The history of runs on the full disk, the log elsewhere: the count goes on and the log is written,
# and each of the history's troubles is said once, with its path and the system's reason; once space is
# freed, the run's end is written at its close, and nothing of the history is lost.
mkdir "$session_dir/elsewhere"
cd "$session_dir/elsewhere"
export XDG_STATE_HOME=$disk/state
mkdir -p "$XDG_STATE_HOME/kelvora"
printf 'started,last_minute,running_time,ended,end,folder\n2026-12-15T17:00:00+00:00,,,2026-12-15T17:01:00+00:00,closed,/home/ann\n' \
    >"$XDG_STATE_HOME/kelvora/runs.csv"
cp "$XDG_STATE_HOME/kelvora/runs.csv" "$session_dir/history-before"
fill_disk
start_at "@2026-12-16 09:26:57 x60" "$session_dir/history.err" "$kelvora"
wait_until 8 counted_minutes 3 || fail "title '$(title "$window")' with the history on a full disk"
[[ "$(cat kelvora.log)" == *" Mins:"[0-9]*" Secs:59\""* ]] || fail "no log line with the history on a full disk"
# each of its two troubles once, with its path and the system's reason: the history cannot be
# locked, and this run cannot be kept in running/
said=$(grep -c 'history of runs' "$session_dir/history.err" || true)
reasons=$(grep -c ': No space left on device$' "$session_dir/history.err" || true)
[ "$said" = 2 ] && [ "$reasons" = 2 ] && grep -qF "cannot keep the history of runs: cannot make the lock file $XDG_STATE_HOME/kelvora/runs.lock" "$session_dir/history.err" &&
    grep -qF "cannot keep this run in the history of runs: cannot make $XDG_STATE_HOME/kelvora/running/" "$session_dir/history.err" ||
    fail "with the history on a full disk standard error says: $(cat "$session_dir/history.err")"
cmp -s "$XDG_STATE_HOME/kelvora/runs.csv" "$session_dir/history-before" || fail "the history changed on a full disk"
ok "the history on a full disk: $(minutes_in_title) minutes counted, the log written, each trouble said once: $(grep 'history of runs' "$session_dir/history.err" | tr '\n' ' ')"
rm "$disk/filler"
close_and_expect_success "$window" $pid
[ "$(head -c "$(wc -c <"$session_dir/history-before")" "$XDG_STATE_HOME/kelvora/runs.csv")" = "$(cat "$session_dir/history-before")" ] &&
    [[ "$(tail -1 "$XDG_STATE_HOME/kelvora/runs.csv")" == *",closed,$session_dir/elsewhere" ]] ||
    fail "after space was freed the history holds: $(cat "$XDG_STATE_HOME/kelvora/runs.csv")"
ok "space freed, closed: the run written after the earlier one: $(tail -1 "$XDG_STATE_HOME/kelvora/runs.csv")"

# Closed while the history's disk is full: the start kept room for the end in its file in running/,
# so the close is recorded as a close once there is room again, not taken for a lost run.
history=$XDG_STATE_HOME/kelvora/runs.csv
start_at "@2026-12-16 09:26:57 x60" "$session_dir/closed.err" "$kelvora"
wait_until 8 counted_minutes 2 || fail "title '$(title "$window")' before the disk filled"
fill_disk
close_and_expect_success "$window" $pid
grep -qF "cannot write the end of this run into the history of runs" "$session_dir/closed.err" ||
    fail "a close on a full disk said: $(cat "$session_dir/closed.err")"
! grep -q "next start will take it for a run that ended unexpectedly" "$session_dir/closed.err" ||
    fail "a close on a full disk was not kept: $(cat "$session_dir/closed.err")"
rm "$disk/filler"
start_at "@2026-12-16 10:26:57" "$session_dir/after-close.err" "$kelvora"
[ ! -s "$session_dir/after-close.err" ] || fail "the start after a close on a full disk said: $(cat "$session_dir/after-close.err")"
close_and_expect_success "$window" $pid
ends=$(tail -n 2 "$history" | awk -F, '{ printf "%s:%s ", $5, ($4 != "") }')
[ "$ends" = "closed:1 closed:1 " ] || fail "after a close on a full disk the history ends: $(tail -n 2 "$history")"
ok "closed on a full disk: recorded as closed, with its end time, at the next start: $(tail -n 2 "$history" | head -n 1)"

# Started while the history's disk is full: recorded once a counted minute finds room, so that a
# kill after that is known at the next start.
fill_disk
start_at "@2026-12-16 11:26:57 x60" "$session_dir/started-full.err" "$kelvora"
grep -q "cannot keep this run in the history of runs" "$session_dir/started-full.err" ||
    fail "a start on a full disk said: $(cat "$session_dir/started-full.err")"
wait_until 8 counted_minutes 1 || fail "title '$(title "$window")' on a full disk"
rm "$disk/filler"
freed_at=$(minutes_in_title)
wait_until 8 counted_minutes $((freed_at + 2)) || fail "title '$(title "$window")' after the disk was freed"
kept=$(find "$XDG_STATE_HOME/kelvora/running" -name '*.run' | wc -l)
[ "$kept" = 1 ] || fail "$kept runs in running/ after the disk was freed"
kill -KILL $pid
wait $pid 2>/dev/null || true
start_at "@2026-12-16 12:26:57" "$session_dir/after-kill.err" "$kelvora"
grep -q "ended unexpectedly" "$session_dir/after-kill.err" ||
    fail "the start after a run started on a full disk and killed said: $(cat "$session_dir/after-kill.err")"
close_and_expect_success "$window" $pid
# started on a clock at 11:26:57 that runs 60 times as fast: a slow start (the sanitizers' build on
# a busy machine) is recorded minutes later
[[ "$(tail -n 2 "$history" | head -n 1)" == 2026-12-16T11:*",unexpected,$session_dir/elsewhere" ]] ||
    fail "the run started on a full disk and killed is recorded: $(tail -n 2 "$history")"
ok "started on a full disk, killed once there was room: recorded as lost: $(tail -n 2 "$history" | head -n 1)"
