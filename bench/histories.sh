# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced by the benches: long histories of runs made in a moment.

# Writes to FILE a history of COUNT runs as KelVora writes them: a run every 90 minutes back from
# now, most closed after an hour, every tenth lost, each in one of a few folders under FOLDER.
# Usage: many_runs COUNT FOLDER FILE
many_runs() {
    awk -v runs="$1" -v now="$(date +%s)" -v home="$2" '
    # A moment in UTC as the history writes it, by hand: mawk'"'"'s strftime() stops at 1901, which a
    # million runs go back beyond. Days to a date as in the proleptic Gregorian calendar.
    function utc(t,    days, second, z, era, dayOfEra, yearOfEra, year, dayOfYear, m, day, month) {
        days = int(t / 86400)
        second = t - days * 86400
        if (second < 0) {
            second += 86400
            days--
        }
        z = days + 719468
        era = int((z >= 0 ? z : z - 146096) / 146097)
        dayOfEra = z - era * 146097
        yearOfEra = int((dayOfEra - int(dayOfEra / 1460) + int(dayOfEra / 36524) - int(dayOfEra / 146096)) / 365)
        year = yearOfEra + era * 400
        dayOfYear = dayOfEra - (365 * yearOfEra + int(yearOfEra / 4) - int(yearOfEra / 100))
        m = int((5 * dayOfYear + 2) / 153)
        day = dayOfYear - int((153 * m + 2) / 5) + 1
        month = m < 10 ? m + 3 : m - 9
        return sprintf("%04d-%02d-%02dT%02d:%02d:%02d+00:00", year + (month <= 2), month, day,
            int(second / 3600), int(second % 3600 / 60), second % 60)
    }
    BEGIN {
        print "started,last_minute,running_time,ended,end,folder"
        for (i = runs; i >= 1; i--) {
            start = now - i * 5400
            last = start + 29 + 59 * 60
            started = utc(start)
            minute = utc(last)
            folder = home "/folder" (i % 7)
            if (i % 10 == 0) {
                printf "%s,%s,\" Days: Hours: Mins:60 Secs:59\",,unexpected,%s\n", started, minute, folder
            } else {
                ended = utc(last + 20)
                printf "%s,%s,\" Days: Hours: Mins:60 Secs:59\",%s,closed,%s\n", started, minute, ended, folder
            }
        }
    }' >"$3"
}
