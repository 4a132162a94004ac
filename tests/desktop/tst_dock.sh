#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# KelVora on Ubuntu's desktop: GNOME Shell 43 (Wayland, KelVora through XWayland) with Dash to Dock,
# the dock Ubuntu ships, KelVora pinned to it, and Ubuntu's status icons in the top bar. What is
# checked is what the shell draws, read back from its own actors, on a clock a hundred times fast (an
# hour in 36 s):
# - the shell matches the window to the desktop entry; the dock icon shows no badge before the first
#   counted hour, then the counted hours, as the title's D*24+H; the dock restarted, the badge is back
#   at once; the program ended, the badge is gone, and the last update it sent withdrew it; the
#   program sends again only when the count changes or the dock came back;
# - the status item is off at first; Down Down Return in the window's context menu switches it on:
#   the top bar shows the running time as its label, the label follows the count, the setting is in
#   the user's kelvora.conf and the next start shows the item unasked; switched off, it leaves the
#   bus and the top bar, and stays off at the next start;
# - a click on the status item opens its menu, and "Show KelVora" there brings the window up with
#   the focus; a double click (Activate) does as well; either way the window goes back 15 seconds
#   after it showed; the program ended, the item is gone.
# Usage: tst_dock.sh build-directory [picture.png]
#   the picture, where one is asked for, shows the top bar's right end with the status item's label
#   above the dock with the count on KelVora's icon, taken when both first show
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/gnome.sh"
source "$(dirname "${BASH_SOURCE[0]}")/dock.sh"
build=$1
picture=${2:+$(realpath -m "$2")}
tested_from=$EPOCHREALTIME
if ! command -v gnome-shell >/dev/null; then
    echo "skipped: GNOME Shell is not installed (scripts/deps.sh names its packages)"
    exit 77
fi
if ! dock_extensions_installed; then
    echo "skipped: Dash to Dock or the status icons are not installed (gnome-shell-extension-dashtodock, gnome-shell-extension-appindicator)"
    exit 77
fi
desktop_id=io.github.kelvora.KelVora.desktop
item_id=io.github.kelvora.KelVora
# an hour of this clock passes in 36 s; the first minute is counted at once
clock="@2026-12-16 09:00:50 x100"

# installed where the shell finds the desktop entry, as in tst_gnome.sh
prefix=$session_dir/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
export PATH=$prefix/bin:$PATH XDG_DATA_DIRS=$prefix/share:/usr/share
grep -qx 'StartupWMClass=KelVora' "$prefix/share/applications/$desktop_id" ||
    fail "the installed $desktop_id does not name the window's class KelVora"
mkdir -p "$session_dir/home"
cd "$session_dir/home"
# pinned, the icon stays when the program ends, and shows whether the badge went with it
start_gnome_shell_with_dock "org.gnome.shell favorite-apps ['$desktop_id']"
[ "$(shell_eval "return Gio.DesktopAppInfo.new('$desktop_id') !== null")" = true ] ||
    fail "the shell does not find $desktop_id"
# the status icons' metadata has no version of their own: the package's
package_version() {
    dpkg-query -W -f '${Version}' "$1" 2>/dev/null || echo unknown
}
ok "GNOME Shell $(gnome-shell --version | sed 's/[^0-9.]//g') on Wayland, XWayland on $DISPLAY, Dash to Dock" \
    "$(package_version gnome-shell-extension-dashtodock) and the status icons $(package_version gnome-shell-extension-appindicator)" \
    "enabled, $desktop_id found"

# every launcher-entry update on the bus, and the dock's comings onto it, for what the dock cannot
# show: whether the program sends only changes, and withdraws its badge at the end
dbus-monitor --session "type='signal',interface='com.canonical.Unity.LauncherEntry',member='Update'" \
    "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',arg0='com.canonical.Unity'" \
    >"$session_dir/updates.log" 2>&1 &
wait_until 10 grep -q NameAcquired "$session_dir/updates.log" || fail "dbus-monitor did not start: $(cat "$session_dir/updates.log")"

# The updates for KelVora's entry from one sender, "COUNT VISIBLE" a line, with "dock" where the
# dock came onto the bus after the sender's first.
updates_from() {
    awk -v sender="$1" -v uri="\"application://$desktop_id\"" '
        function flush() {
            if (kind == "update" && from == sender && entry == uri) {
                print count, visible
                sent = 1
            }
            if (kind == "owner" && sent && value[1] == "\"com.canonical.Unity\"" && value[3] != "\"\"")
                print "dock"
            kind = ""
        }
        /^(signal|method|error) / { flush() }
        /^signal .*member=Update/ { kind = "update"; match($0, /sender=[^ ]*/); from = substr($0, RSTART + 7, RLENGTH - 7); entry = ""; count = ""; visible = "" }
        /^signal .*member=NameOwnerChanged/ { kind = "owner"; n = 0; delete value }
        kind == "update" && entry == "" && /^ +string / { entry = $2 }
        kind == "update" && previous ~ /string "count"$/ { count = $NF }
        kind == "update" && previous ~ /string "count-visible"$/ { visible = $NF }
        kind == "owner" && /^ +string / { value[++n] = $2 }
        { previous = $0 }
        END { flush() }' "$session_dir/updates.log"
}
# The bus name of the sender of updates that is the given process, if any sent.
update_sender_of() {
    local sender
    for sender in $(grep -o 'sender=:[0-9.]*' "$session_dir/updates.log" | sort -u | cut -d= -f2); do
        [[ "$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.GetConnectionUnixProcessID "$sender" 2>/dev/null)" == "(uint32 $1,)" ]] &&
            echo "$sender" && return
    done
    true
}
# Checks a run's updates, by their sender, once it ended: none visible below an hour, none sent again
# unchanged unless the dock came back in between (but for the withdrawal at the end, which may
# repeat a hidden count), and the last a withdrawal if any was visible.
check_updates() {
    local sender=$1 updates line last="" shown=no count visible index
    [ -n "$sender" ] || {
        echo "no badge updates"
        return 0
    }
    mapfile -t updates < <(updates_from "$sender")
    for ((index = 0; index < ${#updates[@]}; ++index)); do
        line=${updates[index]}
        if [ "$line" = dock ]; then
            last=""
            continue
        fi
        read -r count visible <<<"$line"
        [ "$visible" != true ] || ((count >= 1)) || fail "the badge was sent visible with count $count"
        [ "$line" != "$last" ] || [[ $index = $((${#updates[@]} - 1)) && "$visible" = false ]] ||
            fail "the same update ($line) sent twice: $(IFS=,; echo "${updates[*]}")"
        [ "$visible" != true ] || shown=yes
        last=$line
    done
    [ "$shown" = no ] || [[ "$last" == *" false" ]] || fail "the last update of the run was '$last', not a withdrawal"
    echo "$(printf '%s\n' "${updates[@]}" | grep -vc dock) updates ($(IFS=,; echo "${updates[*]}"))"
}

# The minutes the title counts, D days H hours M minutes, each empty before its first count.
title_minutes() {
    local caption
    caption=$(title "$window")
    [[ "$caption" =~ ^"ZUD Evid D:"([0-9]*)" H:"([0-9]*)" M:"([0-9]*)" S:"[0-9]+$ ]] || {
        echo "the title reads '$caption'"
        return 1
    }
    echo $(((10#${BASH_REMATCH[1]:-0} * 24 + 10#${BASH_REMATCH[2]:-0}) * 60 + 10#${BASH_REMATCH[3]:-0}))
}
# The status item's label for a count of minutes.
label_of() {
    local minutes=$1
    if ((minutes < 60)); then
        echo "$minutes min"
    elif ((minutes < 1440)); then
        echo "$((minutes / 60)) h $((minutes % 60)) min"
    else
        echo "$((minutes / 1440)) d $((minutes / 60 % 24)) h $((minutes % 60)) min"
    fi
}

# Starts KelVora in a folder of its own on the fast clock and waits for its window, minimised and
# matched by the shell to the desktop entry; sets pid and window.
runs=0
start_kelvora() {
    runs=$((runs + 1))
    mkdir "$session_dir/run$runs"
    cd "$session_dir/run$runs"
    FONTCONFIG_FILE=$session_fonts start_with_clock_at "$clock" kelvora 2>>"$session_dir/kelvora.err"
    pid=$!
    cd "$session_dir/home"
    wait_until 30 has_window $pid || fail "no window for start $runs: $(cat "$session_dir/kelvora.err")"
    window=$(window_of $pid)
    wait_until 20 has_state "$window" Iconic || fail "start $runs is not minimised: $(wm_state "$window")"
    # an X11 window is the shell's "window:N" until it matched it to an entry
    wait_until 10 has_app_of_class KelVora "$desktop_id" || fail "the shell took KelVora's window for '$(apps_of_class KelVora)'"
}

kelvora_focused() {
    [ "$(shell_eval 'return global.display.focus_window?.get_wm_class() ?? "none"')" = KelVora ]
}
# Brings the window up from the shell, as a click on its dock icon does. The title shows the running
# time while the window is minimised: read then, with its moment, for what is checked while it is up.
restore_by_shell() {
    restored_minutes=$(title_minutes) || fail "before the restore, $restored_minutes"
    restored_at=$EPOCHREALTIME
    shell_eval "global.get_window_actors().map(a => a.meta_window)
        .find(w => w.get_wm_class() === 'KelVora' && w.get_window_type() === Meta.WindowType.NORMAL)
        .activate(global.display.get_current_time_roundtrip()); return true" >/dev/null
    wait_until 5 has_state "$window" Normal || fail "the window did not come up from the shell"
    wait_until 3 kelvora_focused || fail "the window came up from the shell without the focus"
}
# Switches the status item on or off as a user does: the window up, Shift+F10 for its context menu,
# then its second entry. The keys are the user's, through XTEST to the focused window.
toggle_status_item() {
    restore_by_shell
    xdotool key shift+F10
    # the menu, a window of the program's that no window manager sees, takes the keys once it shows
    wait_until 3 has_visible_windows $pid 2 || fail "no context menu after Shift+F10"
    xdotool key Down Down Return
}

item_name() {
    echo "org.kde.StatusNotifierItem-$pid-1"
}
item_on_bus() {
    [ "$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$(item_name)")" = "(true,)" ]
}
item_property() {
    gdbus call --session --dest "$(item_name)" --object-path /StatusNotifierItem \
        --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1"
}
no_item_anywhere() {
    ! item_on_bus && has_no_status_item "$item_id"
}
has_time_label() {
    [[ "$(status_label "$item_id")" == *" min" ]]
}
# Waits for the item in the top bar. The status icons drop an item registered by its bus name now
# and then (status_item_drops in dock.sh); the log names it when they do, and the program, told by
# the watcher that its item went, registers it again; any other absence is the program's.
shell_drops=0
dropped_again() {
    (($(status_item_drops "$(item_name)") > dropped))
}
has_time_label_or_dropped() {
    has_time_label || dropped_again
}
wait_for_status_item() {
    local dropped=0
    until wait_until 20 has_time_label_or_dropped && has_time_label; do
        dropped_again && ((dropped < 3)) ||
            fail "no status item in the top bar ($(status_label "$item_id")), $(item_on_bus && echo "though on the bus" ||
                echo "nor on the bus"); the shell's log: $(grep -F "$(item_name)" "$session_dir/shell.log" | tail -n 3)"
        dropped=$((dropped + 1))
        shell_drops=$((shell_drops + 1))
        echo "the status icons dropped the item at its registration (their race, see dock.sh): waiting for the program to register it again"
    done
    [ "$(item_property Id)" = "(<'$item_id'>,)" ] && [ "$(item_property Title)" = "(<'KelVora'>,)" ] &&
        [ "$(item_property Menu)" = "(<objectpath '/MenuBar'>,)" ] ||
        fail "the item's Id, Title and Menu: $(item_property Id) $(item_property Title) $(item_property Menu)"
}
# Checks that the label shows the running time of the title, read before and after it; the label
# may be a minute behind, its change on its way from the program. While the window is up, the
# time is what the clock's speed made of the title's minutes before the restore.
clock_speed=100
check_label() {
    local before after label minutes
    if has_state "$window" Iconic; then
        before=$(title_minutes) || fail "$before"
        label=$(status_label "$item_id")
        after=$(title_minutes) || fail "$after"
    else
        label=$(status_label "$item_id")
        before=$restored_minutes
        after=$(awk -v minutes="$before" -v seconds="$(seconds_since "$restored_at")" -v speed=$clock_speed \
            'BEGIN { printf "%d", minutes + (seconds + 1) * speed / 60 + 1 }')
    fi
    for ((minutes = before - 1; minutes <= after; ++minutes)); do
        [ "$label" != "$(label_of $minutes)" ] || return 0
    done
    fail "the status item's label '$label' is not the title's running time, $before to $after minutes"
}
config_says() {
    grep -qx "statusItem=$1" "$XDG_CONFIG_HOME/kelvora/kelvora.conf" 2>/dev/null
}
statusItem_line() {
    grep -A20 -x '\[General\]' "$XDG_CONFIG_HOME/kelvora/kelvora.conf" 2>/dev/null | grep '^statusItem=' || echo "none"
}
# Closes the window as its close button does; the program ends with status 0 and takes its badge
# and status item with it.
close_kelvora() {
    local sender updates
    sender=$(update_sender_of $pid)
    close_and_expect_success "$window" $pid
    wait_until 5 has_badge "$desktop_id" "(hidden)" || fail "the badge is still there after the end: $(dock_badge "$desktop_id")"
    wait_until 5 no_item_anywhere || fail "the status item is still there after the end: $(status_label "$item_id")"
    updates=$(check_updates "$sender")
    ok "start $runs ended: badge and status item gone; $updates"
}

# 1. The badge.
start_kelvora
started=$EPOCHREALTIME
ok "start 1 counts minimised ('$(title "$window")'), matched to $desktop_id"
no_item_anywhere || fail "a status item before it was switched on: $(status_label "$item_id")"
# no badge while the title shows less than an hour, watched until it shows one
while minutes=$(title_minutes) && ((minutes < 60)); do
    badge=$(dock_badge "$desktop_id")
    # "(hidden)", or no icon or dock at all
    if [[ "$badge" != "("* ]]; then
        minutes=$(title_minutes) || fail "$minutes"
        ((minutes >= 60)) || fail "a badge '$badge' at $minutes counted minutes"
    fi
    (($(seconds_since "$started" | cut -d. -f1) < 120)) || fail "no counted hour after 120 s: the title reads '$(title "$window")'"
    sleep 0.3
done
[[ "$minutes" =~ ^[0-9]+$ ]] || fail "$minutes"
first_hour=$(seconds_since "$started")
no_item_anywhere || fail "a status item before it was switched on: $(status_label "$item_id")"
wait_until 10 has_count_badge "$desktop_id" || fail "no badge 10 s after the first counted hour: $(dock_badge "$desktop_id")"
hour_seen=$(seconds_since "$started")
# The badge against the title's hours, read before and after it.
check_badge() {
    local before after badge
    before=$(title_minutes) || fail "$before"
    badge=$(dock_badge "$desktop_id")
    after=$(title_minutes) || fail "$after"
    [[ "$badge" =~ ^[0-9]+$ ]] && ((badge >= before / 60 && badge <= after / 60)) ||
        fail "the badge reads '$badge', the title $((before / 60)) to $((after / 60)) hours"
    echo "$badge"
}
badge=$(check_badge)
ok "no badge before the first counted hour (the title showed it after $first_hour s); badge '$badge' at $hour_seen s, as the title"

restarted=$EPOCHREALTIME
restart_dock
wait_until 10 has_count_badge "$desktop_id" || fail "no badge 10 s after the dock restarted: $(dock_badge "$desktop_id")"
back_after=$(seconds_since "$restarted")
badge=$(check_badge)
ok "the dock restarted: badge '$badge' back $back_after s after the restart began"

# 2. The status item: off, switched on, remembered, switched off.
no_item_anywhere || fail "a status item before it was switched on: $(status_label "$item_id")"
[ ! -e "$XDG_CONFIG_HOME/kelvora/kelvora.conf" ] || ! config_says true ||
    fail "the status item is on in kelvora.conf before it was switched on"
toggle_status_item
switched=$EPOCHREALTIME
wait_until 10 item_on_bus || fail "no $(item_name) on the bus after Down Down Return"
wait_for_status_item
shown_after=$(seconds_since "$switched")
check_label
first_label=$(status_label "$item_id")
label_changed() {
    [ "$(status_label "$item_id")" != "$first_label" ]
}
wait_until 5 label_changed || fail "the label stays '$first_label' while the title counts on: $(title "$window")"
check_label
config_says true || fail "kelvora.conf does not say it is on: $(statusItem_line)"
ok "switched on from the context menu: the top bar shows '$first_label' $shown_after s later, then '$(status_label "$item_id")', as the title; kelvora.conf says statusItem=true"
if [ -n "$picture" ]; then
    # the window out of the way, so the dock shows whole
    wait_until 30 has_state "$window" Iconic || fail "not minimised again for the picture"
    gdbus call --session --dest org.gnome.Shell.Screenshot --object-path /org/gnome/Shell/Screenshot \
        --method org.gnome.Shell.Screenshot.Screenshot false false "$session_dir/screen.png" >/dev/null
    convert "$session_dir/screen.png" \( -clone 0 -crop 480x32+800+0 +repage \) \
        \( -clone 0 -crop 480x96+400+704 +repage \) -delete 0 -background white -gravity center -append "$picture"
    ok "the picture of the top bar and the dock: $picture"
fi
close_kelvora

start_kelvora
started=$EPOCHREALTIME
wait_for_status_item
check_label
ok "start 2: the status item is back unasked, '$(status_label "$item_id")' $(seconds_since "$started") s after the window matched"

# 3. Clicks on the status item.
# The window must be minimised, then come up focused and go back 15 seconds after it showed.
comes_up_and_goes_back() {
    local which=$1 shown_at elapsed
    wait_until 10 has_state "$window" Normal || fail "the window did not come up after $which: $(wm_state "$window")"
    shown_at=$EPOCHREALTIME
    wait_until 3 kelvora_focused ||
        fail "the window came up after $which without the focus, which is on $(shell_eval 'return global.display.focus_window?.get_wm_class() ?? "none"')"
    wait_for_minimise_after "$window" "$which" "$shown_at"
    echo "$elapsed"
}
has_state "$window" Iconic || fail "not minimised before the click: $(wm_state "$window")"
click_status_item "$item_id" >/dev/null || fail "no status item to click"
wait_until 3 status_menu_open "$item_id" || fail "no menu after a click on the status item"
menu=$(status_menu_labels "$item_id")
[[ "|$menu|" == *"|Show KelVora|"*"Quit KelVora|"* ]] || fail "the status item's menu reads '$menu'"
click_status_menu_item "$item_id" "Show KelVora" >/dev/null || fail "no 'Show KelVora' in the open menu '$menu'"
back=$(comes_up_and_goes_back "Show KelVora")
ok "a click on the status item opened its menu ($menu); Show KelVora brought the window up focused, back $back s after"
click_status_item "$item_id" 2 >/dev/null || fail "no status item to double-click"
back=$(comes_up_and_goes_back "a double click (Activate)")
# the double click's first click opened the menu, the second one closed it
wait_until 3 eval '! status_menu_open "$item_id"' || fail "the status item's menu stays open after the double click"
ok "a double click on the status item brought the window up focused, back $back s after"

toggle_status_item
wait_until 10 no_item_anywhere || fail "the status item is still there after it was switched off: $(status_label "$item_id")"
config_says false || ! config_says true || fail "kelvora.conf still says it is on: $(statusItem_line)"
ok "switched off: the item left the bus and the top bar; kelvora.conf says $(statusItem_line)"
close_kelvora

start_kelvora
# the item would have been on the bus within this time at the start before
sleep 3
no_item_anywhere || fail "start 3: a status item though it was switched off: $(status_label "$item_id")"
toggle_status_item
wait_until 10 item_on_bus || fail "no $(item_name) on the bus after it was switched on again"
wait_for_status_item
check_label
config_says true || fail "kelvora.conf does not say it is on: $(statusItem_line)"
ok "start 3: no status item 3 s after the start; switched on again: '$(status_label "$item_id")'"
close_kelvora
ok "the status icons dropped the item $shell_drops time(s) at its registration; $(seconds_since "$tested_from") s in all"
