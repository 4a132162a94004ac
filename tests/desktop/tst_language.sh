#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The program in German, as a user with LANGUAGE=de in de_DE.UTF-8 meets it: --runs heads its
# table and says how each run ended in German, the notice of a log that cannot be written reaches
# the desktop's notifications and standard error in German, the window's context menu reads in
# German and the prompt's buttons in Qt's German. In the C locale --runs stays as it was.
# Usage: tst_language.sh path/to/kelvora
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session.sh"
kelvora=$1
start_session
need_locale de_DE.UTF-8
german=(env LANGUAGE=de LC_ALL=de_DE.UTF-8 TZ=UTC)

state=$XDG_STATE_HOME/kelvora
mkdir -p "$state" && cp "$here/earlier-runs.csv" "$state/runs.csv"
"${german[@]}" "$kelvora" --runs >"$session_dir/runs.de" 2>"$session_dir/runs.err" ||
    fail "--runs in German: $(cat "$session_dir/runs.err")"
heading=$(head -1 "$session_dir/runs.de")
[[ "$heading" =~ ^Gestartet\ +"Beendet oder zuletzt gesehen"\ +Gezählt\ +Uhrzeitspanne\ +"Wie er endete"\ +Ordner$ ]] ||
    fail "--runs heads its table: $heading"
for end in Unerwartet "Mit der Sitzung beendet" Geschlossen; do
    grep -q "  $end  " "$session_dir/runs.de" || fail "no run '$end' in: $(cat "$session_dir/runs.de")"
done
figures=$(tail -1 "$session_dir/runs.de")
[[ "$figures" =~ ^"17 Läufe, 4 unerwartet beendet; gezählt: längster " ]] || fail "--runs sums up: $figures"
ok "LANGUAGE=de kelvora --runs: $heading / $figures"
env LC_ALL=C TZ=UTC "$kelvora" --runs | head -1 | grep -q '^Started  ' || fail "--runs in the C locale is not English"
ok "in the C locale --runs heads its table Started"

start_notification_server
dbus-monitor --session --monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
    >"$session_dir/monitor" 2>&1 &
session_pids+=($!)
wait_until 5 test -s "$session_dir/monitor" || fail "dbus-monitor did not start"
start_accessibility_bus

# a log that cannot be written, on a clock whose minute passes in three seconds
mkdir -p "$session_dir/blocked/kelvora.log"
cd "$session_dir/blocked"
start_with_clock_at "@2026-12-16 09:26:57 x20" "${german[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$kelvora" \
    2>"$session_dir/stderr"
pid=$!
wait_until 30 has_window $pid || fail "no window for the program: $(cat "$session_dir/stderr")"
window=$(window_of $pid)
notified() {
    grep -q 'string "Das Laufzeitprotokoll kann nicht geschrieben werden"' "$session_dir/monitor"
}
wait_until 15 notified || fail "no German notice of the log: $(grep -A6 'member=Notify' "$session_dir/monitor")"
# what failed and why first, the path after, as a notification list that cuts the body still shows them
body=$(grep -o 'string "Das Laufzeitprotokoll kann nicht geschrieben werden: [^"]*"' "$session_dir/monitor" | head -1) ||
    fail "no German body of the log's notice: $(grep -A6 'member=Notify' "$session_dir/monitor")"
[[ "$body" == "string \"Das Laufzeitprotokoll kann nicht geschrieben werden: Ist ein Verzeichnis. Die Zählung läuft weiter; in $session_dir/blocked/kelvora.log bleibt die letzte Zeile erhalten.\"" ]] ||
    fail "the notice's body: $body"
grep -q "^kelvora: das Laufzeitprotokoll .*kelvora.log kann nicht geschrieben werden: " "$session_dir/stderr" ||
    fail "standard error says: $(cat "$session_dir/stderr")"
ok "the log's notice: ${body#string }"
ok "standard error: $(head -1 "$session_dir/stderr")"

# Debian's Python, which has pyatspi, whatever python3 comes first on the PATH
/usr/bin/python3 "$here/language.py" "$window" || fail "the window's menu or prompt is not in German"
kill $pid
wait $pid 2>/dev/null || true
