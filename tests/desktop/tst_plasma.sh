#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# KelVora's launcher badge on KDE Plasma 5.27 (plasmashell's default panel, the icons-only task
# manager, kwin_x11, on Xvfb in software), read back from the shell as a screen reader reads the
# task button, on a clock 100 times fast:
#   - the installed desktop entry maps the window to its task button, which shows no
#     badge before the first counted hour;
#   - after it, the badge reads the counted hours, D*24+H of the title;
#   - plasmashell ended and started again (as after a crash or an update) shows the badge again:
#     the program sends it anew once the new shell takes com.canonical.Unity, before the hour moves
#     on (a shell that starts asks nobody for badges);
#   - closing the window ends the program with status 0 and withdraws the badge: a window of
#     KelVora's class shown afterwards carries none, where one that the shell still kept would
#     show (checked with a badge sent by hand).
# Usage: tst_plasma.sh build-directory [picture.png]
#   the picture, where one is asked for, shows the left of the panel with the count on KelVora's
#   task button, taken after the first counted hour
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/session.sh"
source "$here/plasma.sh"
build=$1
picture=${2:+$(realpath -m "$2")}
if ! command -v plasmashell >/dev/null || ! command -v kwin_x11 >/dev/null; then
    echo "skipped: KDE Plasma's plasmashell and kwin_x11 are not installed (plasma-desktop, kwin-x11)"
    exit 77
fi
desktop_id=io.github.kelvora.KelVora.desktop
uri=application://$desktop_id
# the faked clock's speed: a counted hour every 36 s
speed=100
# the task button's name is the window's title: "KelVora" until the first second, then the running time
kelvora_task='^(KelVora$|ZUD Evid )'

prefix=$session_dir/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
[ -f "$prefix/share/applications/$desktop_id" ] || fail "the install has no $desktop_id"
export PATH=$prefix/bin:$PATH
start_plasma_session "$prefix"
ok "$(env -u DISPLAY -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=offscreen plasmashell --version 2>/dev/null) with its panel on $DISPLAY, $desktop_id installed in $prefix"
watch_launcher_entries

# D*24+H of a running-time title; fails for any other title.
hours_in() {
    [[ "$1" =~ ^"ZUD Evid D:"([0-9]*)" H:"([0-9]*)" M:"[0-9]*" S:"[0-9]+$ ]] || return 1
    echo $((10#${BASH_REMATCH[1]:-0} * 24 + 10#${BASH_REMATCH[2]:-0}))
}

shows_running_time() {
    hours_in "$(title "$window")" >/dev/null
}

has_counted_hour() {
    local hours
    hours=$(hours_in "$(title "$window")") && ((hours >= 1))
}

# Reads the task buttons whose names match, until one shows up; $read holds the lines.
read_task() {
    wait_until "$2" task_shows "$1"
}
task_shows() {
    read=$(plasma_badges "$1" 2>&1)
}

# Starts the program in a fresh folder on a clock 10 s before its first counted minute, and reads
# its task button twice, 2 s apart, before the first counted hour, 36 s on: no badge. A start too
# slow to read the button within that hour is ended, and the function returns 1 for the caller to
# start again.
start_and_expect_no_badge() {
    local folder=$session_dir/count$1 before after hours reads=()
    mkdir "$folder"
    cd "$folder"
    start_with_clock_at "@2026-12-16 09:00:50 x$speed" kelvora 2>>"$session_dir/kelvora.err"
    pid=$!
    cd "$session_dir"
    wait_until 30 has_window $pid || fail "no window for the program: $(cat "$session_dir/kelvora.err")"
    window=$(window_of $pid)
    xprop -id "$window" WM_CLASS | grep -q '"KelVora"$' || fail "the window's class is not KelVora: $(xprop -id "$window" WM_CLASS)"
    wait_until 30 shows_running_time || fail "the title reads '$(title "$window")', not the running time"
    before=$(title "$window")
    read_task "$kelvora_task" 60 || fail "no task button for the program's window: $read"
    reads+=("$read")
    sleep 2
    read_task "$kelvora_task" 60 || fail "the program's task button went: $read"
    reads+=("$read")
    after=$(title "$window")
    hours=$(hours_in "$after") || hours=-1
    if ((hours == 0)); then
        [[ "${reads[*]}" != *[0-9]$'\t'* ]] ||
            fail "before the first counted hour (title '$before' then '$after') the task button reads: ${reads[*]}"
        ok "before the first counted hour ('$after'): the task button shows no badge (${reads[1]/$'\t'/ on })"
        return 0
    fi
    echo "the first hour came before the task button was read ('$before' then '$after'): started again"
    kill $pid
    wait $pid 2>/dev/null || true
    return 1
}

# Whether the task button's badge reads the hours of the title, read from X before and after it;
# a read over which the hour moved on tells nothing, and the caller reads again. Says what it read
# in $agreement.
badge_agrees() {
    local before after line count
    before=$(hours_in "$(title "$window")") || before=-1
    line=$(plasma_badges "$kelvora_task" 2>/dev/null | head -n 1)
    after=$(hours_in "$(title "$window")") || after=-1
    count=${line%%$'\t'*}
    agreement="badge '${count:-no button}' on '${line#*$'\t'}', title hours $before then $after"
    [[ "$count" =~ ^[0-9]+$ ]] && ((before == after && count == before))
}

expect_badge_agrees() {
    wait_until 30 badge_agrees || fail "$1: the badge does not read the title's hours: $agreement"
    ok "$1: $agreement"
}

for ((start = 1; ; ++start)); do
    start_and_expect_no_badge $start && break
    ((start < 3)) || fail "$start starts too slow to read the task button before the first counted hour"
done

wait_until 180 has_counted_hour || fail "no counted hour in the title within 180 s: '$(title "$window")'"
plasma_badges "$kelvora_task" --expect any --timeout 30 >/dev/null ||
    fail "no badge after the first counted hour ('$(title "$window")'): $(plasma_badges "$kelvora_task" 2>&1)"
expect_badge_agrees "after the first counted hour"
if [ -n "$picture" ]; then
    # the panel is the screen's bottom 50 pixels, the running programs' buttons after the launchers
    import -window root -crop 400x50+0+750 +repage "$picture"
    ok "the picture of the panel: $picture"
fi

# The shell's restart, early in a counted hour: the badge it shows again must be one the program
# sent again for the new shell, not the next hour's.
restarted=$EPOCHREALTIME
restart_plasmashell
ok "plasmashell restarted in $(seconds_since "$restarted") s"
plasma_badges "$kelvora_task" --expect any --timeout 60 >/dev/null ||
    fail "the badge did not come back after plasmashell's restart: $(plasma_badges "$kelvora_task" 2>&1)"
expect_badge_agrees "after plasmashell's restart"
# On the bus: the program's first badge after the new holder of com.canonical.Unity repeats the
# last one before it. Another count means the badge came back with the next hour, not sent again;
# the hour moving on within 10 s of the restart decides nothing.
events=$(launcher_entry_events "$uri")
new_owner=$(awk '$2 == "owner" && $3 != "-" { line = NR; time = $1 } END { if (line) print line, time }' <<<"$events")
[ -n "$new_owner" ] || fail "the bus log shows no holder of com.canonical.Unity: $(tail -n 20 "$launcher_entry_log")"
read -r owner_line owner_time <<<"$new_owner"
last_before=$(head -n "$owner_line" <<<"$events" | awk '$2 == "update" { last = $3 " " $4 } END { print last }')
first_after=$(tail -n "+$owner_line" <<<"$events" | awk '$2 == "update" { print $1, $3, $4; exit }')
[ -n "$first_after" ] || fail "no badge sent after the new shell took com.canonical.Unity: $events"
read -r sent_time sent_count sent_visible <<<"$first_after"
after_owner=$(awk -v a="$sent_time" -v b="$owner_time" 'BEGIN { printf "%.1f", (a - b) * 1000 }')
if [ "$sent_count $sent_visible" = "$last_before" ]; then
    ok "sent again $after_owner ms after the new shell took com.canonical.Unity: count $sent_count"
elif awk -v ms="$after_owner" 'BEGIN { exit !(ms < 10000) }'; then
    echo "the hour moved on $after_owner ms after the new shell took com.canonical.Unity: the resend is not told apart"
else
    fail "not sent again when the new shell took com.canonical.Unity: the first badge after it came $after_owner ms" \
        "later with count $sent_count (before: $last_before)"
fi

# the close
wmctrl -i -c "$window"
wait_until 30 bash -c "! kill -0 $pid 2>/dev/null" || fail "the program still runs 30 s after its window closed"
status=$(exit_status_of "$pid")
[ "$status" = 0 ] || fail "exit status $status after the window closed: $(cat "$session_dir/kelvora.err")"
ok "closed: the program ended with status 0"

# Its task button went with its window, the badge with it; what the shell keeps for KelVora shows
# on a window of KelVora's class (matched by the desktop entry's StartupWMClass) that sends none.
xmessage -name KelVora -title "badge probe" "KelVora's class" 2>/dev/null &
probe=$!
read_task '^badge probe$' 30 || fail "no task button for a window of KelVora's class: $read"
[[ "$read" == -$'\t'* ]] || fail "a window of KelVora's class shows the badge after the program ended: $read"
# the last word on the bus withdrew it
last_sent=$(launcher_entry_events "$uri" | awk '$2 == "update" { last = $3 " " $4 } END { print last }')
[[ "$last_sent" == *" false" ]] || fail "the program ended without withdrawing its badge: its last was '$last_sent'"
# and one sent by hand shows there, so the window stands for KelVora's task
gdbus emit --session --object-path /com/canonical/unity/launcherentry/1 --signal com.canonical.Unity.LauncherEntry.Update \
    "$uri" "{'count': <int64 5>, 'count-visible': <true>}" >/dev/null
plasma_badges '^badge probe$' --expect 5 --timeout 20 >/dev/null ||
    fail "a badge sent by hand does not show on the window of KelVora's class either: the check above tells nothing"
kill $probe
wait $probe 2>/dev/null || true
ok "the badge went with the program (its last badge count-visible false; one sent by hand shows on a window of its class)"
