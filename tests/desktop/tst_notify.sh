#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# A log that cannot be written reaches the user on the desktop, not only on standard error: with
# a real notification server (dunst) on the session bus, a run of failed minutes gives one
# notification naming the path and the system's reason, and writing again gives one more, in its
# place; the count goes on meanwhile. Without any notification server nothing else changes.
# A history of runs that cannot be kept is told with what and why before the path.
# What the program asks of the server is read on the bus with dbus-monitor.
# Usage: tst_notify.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
start_session

start_notification_server

dbus-monitor --session --monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
    "type='method_return'" >"$session_dir/monitor" 2>&1 &
session_pids+=($!)
wait_until 5 test -s "$session_dir/monitor" || fail "dbus-monitor did not start"

minutes_in_title() {
    [[ "$(title "$window")" =~ " M:"([0-9]+)" S:" ]] && echo "${BASH_REMATCH[1]}"
}
counted_minutes() {
    [ "$(minutes_in_title)" -ge "$1" ] 2>/dev/null
}
# The Notify calls seen so far, one line each: the id the server gave, then app_name, replaces_id,
# app_icon, summary, body and the hints as key=value, between bars.
notify_calls() {
    awk '
        function field(line) { sub(/^ *(string|uint32|byte|variant +[a-z0-9]+) /, "", line); gsub(/"/, "", line); return line }
        function end_call() { if (in_call) calls[++n] = call; in_call = 0 }
        /^[a-z]/ { end_call(); answered = "" }
        /member=Notify$/ {
            match($0, /sender=[^ ]+/); sender = substr($0, RSTART + 7, RLENGTH - 7)
            match($0, / serial=[0-9]+/); key_of[n + 1] = sender "/" substr($0, RSTART + 8, RLENGTH - 8)
            in_call = 1; call = ""; next
        }
        /^method return/ {
            match($0, /destination=[^ ]+/); destination = substr($0, RSTART + 12, RLENGTH - 12)
            match($0, /reply_serial=[0-9]+/); answered = destination "/" substr($0, RSTART + 13, RLENGTH - 13)
            next
        }
        answered != "" && /^   uint32 / { id_of[answered] = field($0); answered = ""; next }
        !in_call { next }
        /^   (string|uint32) / { call = call "|" field($0); next }
        /^         string / { hint = field($0); next }
        /^         variant / { call = call "|" hint "=" field($0) }
        END { end_call(); for (i = 1; i <= n; i++) print id_of[key_of[i]] calls[i] }
    ' "$session_dir/monitor"
}
notify_count() {
    notify_calls | grep -c . || true
}
has_notify_calls() {
    [ "$(notify_count)" -ge "$1" ]
}

mkdir -p "$session_dir/blocked/kelvora.log"
cd "$session_dir/blocked"
# a minute of this clock passes in three seconds, two seconds before its second 59
start_at "@2026-12-16 09:26:57 x20" "$session_dir/stderr" "$kelvora"
wait_until 15 counted_minutes 3 || fail "title '$(title "$window")' with a log that cannot be written"
[ "$(notify_count)" = 1 ] || fail "$(notify_count) notifications for three failed minutes: $(notify_calls)"
failure=$(notify_calls | head -1)
IFS='|' read -r failure_id app replaces icon summary body hints <<<"$failure"
[ "$app" = KelVora ] && [ "$replaces" = 0 ] && [ "$icon" = io.github.kelvora.KelVora ] ||
    fail "the failure was sent as: $failure"
[ "$summary" = "Cannot write the running-time log" ] || fail "the failure's summary: $summary"
[[ "$body" == "Cannot write the running-time log: "*"directory. Counting goes on; $session_dir/blocked/kelvora.log keeps its last line." ]] ||
    fail "the failure's body: $body"
[[ "$failure" == *"desktop-entry=io.github.kelvora.KelVora"* && "$failure" == *"urgency=2"* ]] ||
    fail "the failure's hints: $failure"
ok "three failed minutes, one notification: $summary: $body"

rmdir kelvora.log
written_at=$(minutes_in_title)
wait_until 8 test -f kelvora.log || fail "nothing written once the log could be written again"
wait_until 10 counted_minutes $((written_at + 3)) || fail "title '$(title "$window")' after the log could be written"
[ "$(notify_count)" = 2 ] || fail "$(notify_count) notifications after writing worked again: $(notify_calls)"
recovery=$(notify_calls | tail -1)
IFS='|' read -r recovery_id app replaces icon summary body hints <<<"$recovery"
[ "$summary" = "The running-time log is written again" ] && [ "$body" = "$session_dir/blocked/kelvora.log" ] ||
    fail "the recovery was sent as: $recovery"
[ -n "$failure_id" ] && [ "$replaces" = "$failure_id" ] || fail "the recovery replaces $replaces, not $failure_id"
[[ "$recovery" == *"urgency=1"* ]] || fail "the recovery's hints: $recovery"
ok "written again: one more notification in place of the first ($replaces): $summary: $body"

# the failed minutes were counted all the same
minutes=$(minutes_in_title)
[[ "$(cat kelvora.log)" =~ " Mins:"([0-9]+)" Secs:59" ]] && ((BASH_REMATCH[1] > 3)) ||
    fail "the first line written again is $(cat kelvora.log)"
[ "$(wc -l <"$session_dir/stderr")" = 2 ] || fail "standard error says: $(cat "$session_dir/stderr")"
grep -q '^kelvora: cannot write the running-time log .*kelvora.log: .*directory' "$session_dir/stderr" ||
    fail "standard error says: $(cat "$session_dir/stderr")"
dunstctl count history >/dev/null || fail "dunst does not answer"
ok "$minutes minutes counted; standard error as before: $(head -1 "$session_dir/stderr")"
kill $pid
wait $pid 2>/dev/null || true

# A run that ended unexpectedly is told once, by the next start; one that was closed or ended with
# the session is not.
mkdir "$session_dir/lost"
cd "$session_dir/lost"
calls_before=$(notify_count)
start_with_clock_at "@2026-12-16 09:26:57 x20" "$kelvora" 2>/dev/null
pid=$!
wait_until 30 has_window $pid || fail "no window for the run to kill"
window=$(window_of $pid)
wait_until 15 counted_minutes 1 || fail "title '$(title "$window")' before the kill"
counted=$(minutes_in_title)
# quiet, or bash says "Killed" when it notices
{
    kill -KILL $pid
    wait $pid || true
} 2>/dev/null
start_with_clock_at "@2026-12-16 10:00:00" "$kelvora" 2>/dev/null
pid=$!
wait_until 30 has_window $pid || fail "no window for the start after the kill"
wait_until 10 has_notify_calls $((calls_before + 1)) || fail "no notification after an unexpected end: $(notify_calls)"
IFS='|' read -r lost_id app replaces icon summary body hints <<<"$(notify_calls | tail -1)"
[ "$summary" = "KelVora's last run ended unexpectedly" ] || fail "the unexpected end's summary: $summary"
[[ "$body" =~ ^"It had counted "[0-9]+" min when last seen at 09:"[0-9:]+" on 16 Dec, in $session_dir/lost"$ ]] ||
    fail "the unexpected end's body: $body"
[ "$app" = KelVora ] && [ "$replaces" = 0 ] && [[ "$hints" == *"urgency=2"* ]] ||
    fail "the unexpected end was sent as: $(notify_calls | tail -1)"
ok "killed after $counted counted minutes, the next start told: $summary: $body"
for end in close TERM; do
    window=$(window_of $pid)
    if [ $end = close ]; then
        close_and_expect_success "$window" $pid
    else
        kill -TERM $pid
        wait $pid 2>/dev/null || true
    fi
    calls_before=$(notify_count)
    "$kelvora" 2>/dev/null &
    pid=$!
    wait_until 30 has_window $pid || fail "no window for the start after a $end"
    sleep 1
    [ "$(notify_count)" = "$calls_before" ] || fail "a notification after a $end: $(notify_calls | tail -1)"
    ok "after a $end: no notification"
done
kill $pid
wait $pid 2>/dev/null || true

# A history that cannot be kept: the notice says what and why before the path, which standard error
# gives where it stands
mv "$XDG_STATE_HOME/kelvora/runs.csv" "$session_dir/runs.csv"
mkdir "$XDG_STATE_HOME/kelvora/runs.csv"
calls_before=$(notify_count)
start_with_clock_at "@2026-12-16 10:00:00" "$kelvora" 2>"$session_dir/history.err"
pid=$!
wait_until 30 has_window $pid || fail "no window with a history that cannot be kept"
wait_until 10 has_notify_calls $((calls_before + 1)) || fail "no notification for the history: $(notify_calls)"
IFS='|' read -r history_id app replaces icon summary body hints <<<"$(notify_calls | tail -1)"
[ "$summary" = "The history of runs needs attention" ] || fail "the history's summary: $summary"
[[ "$body" == "Cannot keep the history of runs: Is a directory ($XDG_STATE_HOME/kelvora/runs.csv)."*" Counting goes on." ]] ||
    fail "the history's body: $body"
grep -qx "kelvora: cannot keep the history of runs: $XDG_STATE_HOME/kelvora/runs.csv: Is a directory" "$session_dir/history.err" ||
    fail "standard error says: $(cat "$session_dir/history.err")"
ok "a history that cannot be kept: $summary: $body"
kill $pid
wait $pid 2>/dev/null || true
rmdir "$XDG_STATE_HOME/kelvora/runs.csv"
mv "$session_dir/runs.csv" "$XDG_STATE_HOME/kelvora/runs.csv"

# The same with no notification server on the bus: the count and standard error as before.
start_session_bus "$session_dir/quiet-bus"
mkdir -p "$session_dir/quiet/kelvora.log"
cd "$session_dir/quiet"
start_at "@2026-12-16 09:26:57 x20" "$session_dir/quiet.err" "$kelvora"
wait_until 15 counted_minutes 3 || fail "title '$(title "$window")' with no notification server"
has_notification_server && fail "a notification server came up on the quiet bus"
[ "$(cat "$session_dir/quiet.err")" = "$(head -1 "$session_dir/stderr" | sed "s|/blocked/|/quiet/|")" ] ||
    fail "standard error says: $(cat "$session_dir/quiet.err")"
ok "no notification server: $(minutes_in_title) minutes counted, standard error as before"
kill $pid
