#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The Windows program under Wine on a real X desktop (Xvfb and openbox): minimised at start, the
# running time in its title, the log line's bytes at the first counted minute, the overlay on its
# taskbar button asked for with its drawn icon and description, minimised again 15
# seconds after a restore, closed with status 0; the target-date prompt in the British short date
# form that Wine takes from LC_ALL, as the Windows region settings would give it; a second start
# in the same folder handing over to the first; the history of runs after taskkill /F and the end of
# the session; Earlier runs opened from the context menu by the keyboard, closed by Escape, and
# leaving the program's end to the counting window; and a log that cannot be written told in the
# notification from the tray, on Wine's own desktop.
# Usage: tst_wine.sh path/to/kelvora.exe [notification.png [earlier-runs.png]]
#   kelvora.exe with its DLLs beside it, as the zip lays it out; the picture of Wine's desktop
#   showing the notification is kept where the second argument says, and one of the window
#   Earlier runs where the third does
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
kelvora=$(realpath "$1")
picture=${2:-}
earlier_runs_picture=${3:-}
# what the zip holds must be enough: no DLLs from elsewhere
unset WINEPATH

start_wine_session
# the regional form of the dates the prompt is given
need_locale en_GB.UTF-8

mkdir "$session_dir/log" && cd "$session_dir/log"
# Fifteen seconds before the clock's second 59: a Wine start takes a few, and must not miss it.
# Wine's taskbar says when a program asks for an overlay on its button, which it does not draw.
start_with_clock_at "@2026-12-16 09:26:44" env WINEDEBUG=-all,fixme+explorerframe "$wine" "$kelvora" \
    2>"$session_dir/log.err"
pid=$!
started=$EPOCHREALTIME
wait_for_kelvora_window
echo "# the window showed $(seconds_since "$started") s after the start"
wait_until 5 has_state "$window" Iconic || fail "not minimised at start: $(wm_state "$window")"
ok "minimised at start: WM_STATE $(wm_state "$window")"

is_running_time() {
    [[ "$(title "$1")" =~ ^ZUD\ Evid\ D:\ H:\ M:1?\ S:[0-9]+$ ]]
}
wait_until 5 is_running_time "$window" || fail "title is '$(title "$window")'"
first=$(title "$window")
has_new_title() {
    is_running_time "$1" && [ "$(title "$1")" != "$first" ]
}
wait_until 2 has_new_title "$window" || fail "title stays '$first'"
ok "the title counts: '$first', then '$(title "$window")'"

wait_until 20 holds kelvora.log "$first_minute_line" ||
    fail "kelvora.log holds $(od -c kelvora.log 2>&1) with the title '$(title "$window")'"
ok "kelvora.log holds $(wc -c <kelvora.log) bytes: $(od -An -c kelvora.log | tr -s ' ' | tr -d '\n')"
wait_until 2 bash -c "[[ \"\$(xprop -id $window _NET_WM_NAME)\" == *' M:1 S:'* ]]" ||
    fail "title after the first counted minute is '$(title "$window")'"
ok "the title after the first counted minute: '$(title "$window")'"

# The overlay on the taskbar button: asked for with a drawn icon and its description at the start,
# and again at the first counted minute; Wine's taskbar only says so, and nothing else changes.
overlay_asked() {
    grep -E "SetOverlayIcon .*hIcon 0*[1-9a-fA-F][0-9a-fA-F]*, pszDescription L\"Running for $1\"" "$session_dir/log.err"
}
wait_until 5 overlay_asked "0 min" >/dev/null ||
    fail "no overlay asked for at the start: $(grep -i overlay "$session_dir/log.err" || tail -n 3 "$session_dir/log.err")"
wait_until 5 overlay_asked "1 min" >/dev/null ||
    fail "no overlay asked for at the first counted minute: $(grep -i overlay "$session_dir/log.err" | tail -n 1)"
ok "the taskbar's overlay asked for: $(overlay_asked "1 min" | tail -n 1 | sed 's/^[^:]*:[^:]*://')"

restore_and_wait_for_minimise "$window" restore
close_and_expect_success "$window" $pid

other_window() {
    windows_of_kelvora | grep -v -x "$1" | head -n 1
}
has_prompt() {
    [ -n "$(other_window "$1")" ]
}
has_no_prompt() {
    ! has_prompt "$@"
}

mkdir "$session_dir/prompt" && cd "$session_dir/prompt"
start_with_clock_at "@2026-12-16 09:26:44" env LC_ALL=en_GB.UTF-8 "$wine" "$kelvora"
pid=$!
wait_for_kelvora_window
restore_window "$window"
# "Days Remaining:" spans the bottom left of the client area; a freshly mapped window may not take
# the first click, so click again at a person's pace until the prompt shows
click_days_remaining() {
    xdotool mousemove --window "$window" 20 80 click 1
    wait_until 0.5 has_prompt "$window"
}
wait_until 5 click_days_remaining || fail "no prompt after clicks on Days Remaining:"
prompt=$(other_window "$window")
has_title "$prompt" KelVora || fail "the prompt's title is '$(title "$prompt")'"
ok "a click on Days Remaining: opens the prompt titled KelVora"

wait_until 20 holds kelvora.log "$first_minute_line" || fail "kelvora.log holds $(od -c kelvora.log 2>&1) with the prompt open"
ok "a minute passing with the prompt open is counted and logged"

sleep 16
has_state "$window" Normal || fail "the window was minimised with the prompt open"
has_prompt "$window" || fail "the prompt went away by itself"
ok "the window stays up while the prompt is open, 16 s and more"

# Types a target date into a prompt opened by a click and confirms it; prints what the
# days-remaining value shows then, as a picture of its place (88,72 59x17 in the client area).
enter_date() {
    if ! has_prompt "$window"; then
        wait_until 5 click_days_remaining || fail "no prompt after clicks on Days Remaining:"
    fi
    local prompt
    prompt=$(other_window "$window")
    xdotool windowactivate --sync "$prompt"
    xdotool type --delay 50 "$1"
    xdotool key Return
    wait_until 3 has_no_prompt "$window" || fail "the prompt did not close on Return after $1"
    echo "$EPOCHREALTIME" >"$session_dir/closed"
    sleep 0.5
    import -window "$window" -crop 59x17+88+72 +repage rgb:- | md5sum
}
british=$(enter_date "17/12/2026")
closed=$(cat "$session_dir/closed")
wait_until 30 has_state "$window" Iconic || fail "not minimised within 30 s of the prompt's close"
elapsed=$(seconds_since "$closed")
is_not_before_fifteen_seconds "$elapsed" || fail "minimised $elapsed s after the prompt closed"
ok "typed 17/12/2026 and Return; minimised $elapsed s after the prompt closed"

# The same day in the form every locale reads, and a form that Wine's en-GB locale does not
wmctrl -i -a "$window"
wait_until 5 has_state "$window" Normal || fail "the window did not restore"
iso=$(enter_date "2026-12-17")
american=$(enter_date "12/17/2026")
[ "$british" = "$iso" ] || fail "17/12/2026 shows other days remaining than 2026-12-17"
[ "$british" != "$american" ] || fail "17/12/2026 shows the same as the unreadable 12/17/2026"
ok "with LC_ALL=en_GB.UTF-8, 17/12/2026 reads as 2026-12-17 does, and 12/17/2026 does not"

close_and_expect_success "$window" $pid

# A second start in the same folder counts nothing: the running one comes up and goes back 15
# seconds later, and the second start says so and ends with status 0.
mkdir "$session_dir/second" && cd "$session_dir/second"
"$wine" "$kelvora" &
pid=$!
wait_for_kelvora_window
wait_until 5 has_state "$window" Iconic || fail "not minimised at start: $(wm_state "$window")"
status=0
"$wine" "$kelvora" >"$session_dir/second.out" 2>&1 || status=$?
[ "$status" = 0 ] || fail "the second start ended with status $status: $(cat "$session_dir/second.out")"
grep -q '^kelvora: already counting in .*second (process [0-9]*); asked it to come up' "$session_dir/second.out" ||
    fail "the second start said: $(cat "$session_dir/second.out")"
[ "$(windows_of_kelvora | wc -l)" = 1 ] || fail "$(windows_of_kelvora | wc -l) KelVora windows after the second start"
wait_until 5 has_state "$window" Normal || fail "the first window did not come up: $(wm_state "$window")"
# fifteen seconds from being shown, as on Linux
wait_for_minimise_after "$window" "coming up"
ok "a second start handed over: '$(tr -d '\r' <"$session_dir/second.out")'; the window came up and went back $elapsed s later"
close_and_expect_success "$window" $pid

# The history of runs in %LOCALAPPDATA%\KelVora: a run killed as Task Manager kills it is written
# as lost by the next start, and one that the end of the Windows session ends as ended with it,
# with its claim on the folder given up.
mkdir "$session_dir/runs" && cd "$session_dir/runs"
# how the newest run that no longer runs ended
newest_run_end() {
    "$wine" "$kelvora" --runs=csv 2>/dev/null | tr -d '\r' | awk -F, 'NR > 1 && $7 != "running" { print $7; exit }'
}
start_kelvora() {
    "$wine" "$kelvora" 2>"$session_dir/runs.err" &
    pid=$!
    wait_for_kelvora_window
}
# The clock's next minute would be the run's first counted one: the kill comes well before it, however
# long a busy machine takes to bring the window up (seen: a minute counted between the two).
early_in_the_minute() {
    [ "$(date +%-S)" -lt 20 ]
}
wait_until 60 early_in_the_minute
start_kelvora
"$wine" taskkill /F /IM kelvora.exe >/dev/null 2>&1 || fail "taskkill /F did not end the program"
# quiet, or bash says "Killed" when it notices
{
    wait_until 10 has_no_kelvora_window || fail "the program still shows 10 s after taskkill /F"
    wait $pid || true
} 2>/dev/null
start_kelvora
[ "$(newest_run_end)" = unexpected ] || fail "after taskkill /F the newest run ended: $(newest_run_end)"
grep -q '^kelvora: the last run ended unexpectedly: it had counted no minute yet' "$session_dir/runs.err" ||
    fail "the start after taskkill /F said: $(cat "$session_dir/runs.err")"
ok "taskkill /F: the next start wrote the run as lost and said '$(tr -d '\r' <"$session_dir/runs.err")'"
"$wine" wineboot --end-session >/dev/null 2>&1
wait_until 10 has_no_kelvora_window || fail "the program still shows 10 s after the session's end"
[ "$(newest_run_end)" = session-ended ] || fail "after the session's end the newest run ended: $(newest_run_end)"
leftovers=$(find "$WINEPREFIX/drive_c/users" -name 'kelvora-*.lock')
[ -z "$leftovers" ] || fail "the session's end left $leftovers"
ok "wineboot --end-session: the run ended with the session, its claim's lock file gone"
wait $pid 2>/dev/null || true

# Earlier runs from the context menu, Shift+F10, Down and Return, with the history of
# earlier-runs.csv where the Windows build keeps it, the user's local application data; a clock
# standing at 10:20:17 on 16 Dec 2026 in UTC, the zone of that file's times. Escape closes it, the
# counting window goes on; opened again, it leaves the program's end to the counting window.
history=$("$wine" winepath -u "$("$wine" cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')")/KelVora
rm -rf "$history" && mkdir -p "$history"
cp "$(dirname "${BASH_SOURCE[0]}")/earlier-runs.csv" "$history/runs.csv"
mkdir "$session_dir/earlier" && cd "$session_dir/earlier"
start_with_clock_at "2026-12-16 10:20:17" env TZ=UTC LC_ALL=en_GB.UTF-8 "$wine" "$kelvora"
pid=$!
wait_for_kelvora_window
restore_window "$window"
has_earlier_runs() {
    [ -n "$(other_window "$window")" ] && has_title "$(other_window "$window")" "Earlier runs – KelVora"
}
# the program's shown windows, managed or not, as its menu is not
shown_windows() {
    xdotool search --onlyvisible --class kelvora.exe 2>/dev/null | wc -l
}
shows_more_than() {
    (($(shown_windows) > $1))
}
is_not_viewable() {
    ! is_viewable "$1"
}
# the menu takes the keys once it shows
open_earlier_runs() {
    local before
    xdotool windowactivate --sync "$window"
    before=$(shown_windows)
    xdotool key shift+F10
    wait_until 3 shows_more_than "$before" || fail "no menu after Shift+F10"
    xdotool key Down Return
    wait_until 10 has_earlier_runs || fail "Earlier runs did not open: $(wmctrl -l)"
}
open_earlier_runs
runs=$(other_window "$window")
wait_until 5 is_viewable "$runs" || fail "Earlier runs is not shown"
# its read, and Wine's drawing
sleep 2
[ -z "$earlier_runs_picture" ] || import -window "$runs" "$earlier_runs_picture"
ok "Shift+F10, Down and Return open '$(title "$runs")' beside the counting window"
xdotool key Escape
wait_until 5 is_not_viewable "$runs" || fail "Escape did not close Earlier runs"
has_state "$window" Normal || has_state "$window" Iconic || fail "the counting window went with Earlier runs"
ok "Escape closes Earlier runs; the counting window stays"
open_earlier_runs
close_and_expect_success "$window" $pid

# A log that cannot be written, told in Windows' own notification: Wine shows the tray icon's
# message on its own desktop, with a taskbar, so the program runs there and the desktop is
# looked at as a picture, before and after the first counted minute.
mkdir -p "$session_dir/blocked/kelvora.log" && cd "$session_dir/blocked"
start_with_clock_at "@2026-12-16 09:26:44" "$wine" explorer /desktop=shell,640x400 "$kelvora"
pid=$!
wine_desktop() {
    xdotool search --name '^shell - Wine desktop$' 2>/dev/null | head -n 1
}
has_wine_desktop() {
    [ -n "$(wine_desktop)" ]
}
wait_until 30 has_wine_desktop || fail "no Wine desktop within 30 s"
desktop=$(wine_desktop)
# a message balloon is white, and rises above the taskbar (its bottom 24 pixels) into the blue desktop
white_pixels() {
    import -window "$desktop" png:- | convert - -crop 640x376+0+0 +repage -fill black +opaque white \
        -fill white -opaque white -format '%[fx:round(mean * w * h)]' info:
}
has_message() {
    (($(white_pixels) > 5000))
}
sleep 8
before=$(white_pixels)
((before < 1000)) || fail "$before white pixels on the Wine desktop before the first counted minute"
wait_until 15 has_message || fail "no message on the Wine desktop after the first counted minute: $(white_pixels) white pixels"
[ -z "$picture" ] || import -window "$desktop" "$picture"
ok "the failed write shows as a message from the tray: $before white pixels before, $(white_pixels) after"
"$wineserver" -k 2>/dev/null || true
wait $pid 2>/dev/null || true

# Two notices, the history that cannot be kept at the start and the log at the first counted
# minute, come from one icon in the tray: Wine's tray says each icon it is asked to show, by the
# window behind it. (The status area's own icon, off, is added hidden by Qt and never shown.)
history=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/KelVora/runs.csv
rm -f "$history"
mkdir "$history"
WINEDEBUG=+systray start_with_clock_at "@2026-12-16 09:26:44" "$wine" explorer /desktop=shell,640x400 "$kelvora" \
    2>"$session_dir/systray"
pid=$!
shown_icons() {
    grep -o 'show_icon id=0x[0-9a-f]*, hwnd=[0-9A-Fa-f]*' "$session_dir/systray" | sort -u
}
has_said_history() {
    grep -q 'cannot keep the history of runs' "$session_dir/systray"
}
# the log's notice comes at the first counted minute, 15 s in, as the section above shows, before
# the counted time goes onto the taskbar button in the same pass; Wine says both
has_counted_a_minute() {
    grep -q 'SetOverlayIcon.*"Running for 1 min"' "$session_dir/systray"
}
wait_until 40 has_said_history || fail "the program did not say the history's problem: $(cat "$session_dir/systray")"
wait_until 40 has_counted_a_minute || fail "no minute counted within 40 s: $(cat "$session_dir/systray")"
"$wineserver" -k 2>/dev/null || true
wait $pid 2>/dev/null || true
[ "$(shown_icons | wc -l)" = 1 ] || fail "the notices came from $(shown_icons | wc -l) icons in the tray: $(shown_icons | tr '\n' ' ')"
ok "two notices from one icon in the tray: $(shown_icons)"
