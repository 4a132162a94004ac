#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The real program writes its log line at its first counted minute, into the folder it was
# started from, whatever bytes that folder's name holds; when it cannot, it says so once and goes
# on counting.
# Usage: tst_log.sh path/to/kelvora
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
kelvora=$1
start_session

earlier_line=$'#2026-12-15 17:02:59#," Days:3 Hours:4 Mins:5 Secs:59"\r\n'

mkdir "$session_dir/writable"
cd "$session_dir/writable"
# a start too late for the clock may have counted its minute and written over the earlier line
until printf '%s' "$earlier_line" >kelvora.log && start_ahead_of "2026-12-16 09:26:59" 2 "$kelvora"; do :; done
holds kelvora.log "$earlier_line" || fail "the earlier line is gone before the first counted minute"
ok "the earlier run's line stays until the first counted minute"
wait_until 5 holds kelvora.log "$first_minute_line" || fail "kelvora.log holds $(od -c kelvora.log)"
ok "kelvora.log holds $(wc -c <kelvora.log) bytes: ${first_minute_line%$'\r\n'}\\r\\n"
kill $pid

# folders whose names are no valid text, or hold a line break: the log is the folder's own
for name in $'bad\xff\xfe' $'new\nline'; do
    mkdir "$session_dir/$name"
    cd "$session_dir/$name"
    until start_ahead_of "2026-12-16 09:26:59" 2 "$kelvora" 2>"$session_dir/named.err"; do :; done
    wait_until 5 holds kelvora.log "$first_minute_line" ||
        fail "in a folder named $(printf '%q' "$name") kelvora.log holds '$(od -c kelvora.log 2>&1)': $(cat "$session_dir/named.err")"
    kill $pid
    [ ! -s "$session_dir/named.err" ] || fail "in a folder named $(printf '%q' "$name") it said: $(cat "$session_dir/named.err")"
    ok "in a folder named $(printf '%q' "$name"): kelvora.log written there, nothing said"
done

mkdir -p "$session_dir/blocked/kelvora.log"
cd "$session_dir/blocked"
until start_ahead_of "2026-12-16 09:26:59" 2 "$kelvora" 2>"$session_dir/blocked.err"; do :; done
counted_a_minute() {
    [[ "$(title "$1")" == *" M:1 S:"* ]]
}
wait_until 4 counted_a_minute "$window" || fail "title '$(title "$window")' after a failed log write"
sleep 1.2
kill $pid
warnings=$(grep -c 'kelvora: cannot write the running-time log' "$session_dir/blocked.err" || true)
[ "$warnings" = 1 ] || fail "$warnings warnings: $(cat "$session_dir/blocked.err")"
ok "a failed write is said once and the count goes on: $(cat "$session_dir/blocked.err")"
