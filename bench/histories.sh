# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced by the benches: long histories of runs made in a moment.

# Writes to FILE a history of COUNT runs as KelVora writes them: a run every 90 minutes back from
# now, most closed after an hour, every tenth lost, each in one of a few folders under FOLDER.
# Usage: many_runs COUNT FOLDER FILE
many_runs() {
    awk -v runs="$1" -v now="$(date +%s)" -v home="$2" 'BEGIN {
        print "started,last_minute,running_time,ended,end,folder"
        for (i = runs; i >= 1; i--) {
            start = now - i * 5400
            last = start + 29 + 59 * 60
            started = strftime("%Y-%m-%dT%H:%M:%S+00:00", start, 1)
            minute = strftime("%Y-%m-%dT%H:%M:%S+00:00", last, 1)
            folder = home "/folder" (i % 7)
            if (i % 10 == 0) {
                printf "%s,%s,\" Days: Hours: Mins:60 Secs:59\",,unexpected,%s\n", started, minute, folder
            } else {
                ended = strftime("%Y-%m-%dT%H:%M:%S+00:00", last + 20, 1)
                printf "%s,%s,\" Days: Hours: Mins:60 Secs:59\",%s,closed,%s\n", started, minute, ended, folder
            }
        }
    }' >"$3"
}
