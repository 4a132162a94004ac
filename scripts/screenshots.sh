#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Remakes the README's screenshots from the real program on private Xvfb sessions:
# docs/taskbar.png, a tint2 taskbar on openbox whose entry carries the running time,
# docs/taskbar-xfce.png, the same entry in XFCE's default top panel on xfwm4,
# docs/window.png, the restored window with a days-remaining count, and
# docs/scales.png, the restored window at the display scales 100, 125, 150 and 175 %,
# docs/earlier-runs.png and docs/earlier-runs-150.png, the window Earlier runs at 100 and 150 % with
# the history of tests/desktop/earlier-runs.csv, docs/tray-tint2.png, tint2's XEmbed tray with the
# status item and its tooltip,
# docs/dock.png, Ubuntu's top bar and dock (GNOME Shell with Dash to Dock and the status icons) with
# the status item's label and the count on KelVora's icon, and docs/plasma-panel.png, KDE Plasma's
# default panel with the count on KelVora's task button (both from their tests), and, once
# scripts/windows.sh has built the zip, docs/wine-notification.png, Windows' notification of a
# log that cannot be written, on Wine's own desktop, and docs/earlier-runs-wine.png, Earlier runs
# under Wine (both from tests/desktop/tst_wine.sh).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$top/scripts/deps.sh"
kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}" "${KELVORA_GNOME_PACKAGES[@]}" \
    "${KELVORA_PLASMA_PACKAGES[@]}" "${KELVORA_ACCESSIBILITY_PACKAGES[@]}" tint2 xfce4-panel
kelvora_build build -DBUILD_TESTING=OFF >/dev/null

# Starts the program, waits until it shows the second two before a second 59 and, once it has counted
# a minute, crops the screen to the given geometry; $pid and $window are the program's.
picture_taskbar() {
    until start_ahead_of "2026-12-16 09:26:59" 2 env LC_ALL=en_GB.UTF-8 "$top/build/kelvora"; do :; done
    wait_until 5 counted_a_minute || fail "no minute counted: $(title "$window")"
    sleep 1.2
    import -window root -crop "$1" +repage "$2"
    echo "wrote ${2#"$top"/} ($(identify -format '%wx%h' "$2"))"
}
counted_a_minute() {
    [[ "$(title "$window")" == *" M:1 S:"* ]]
}

# in a session of its own, ended with the subshell
(
    KELVORA_WM=xfwm4
    source "$top/tests/desktop/session.sh"
    start_session
    xfce4-panel >"$session_dir/panel.log" 2>&1 &
    has_panel() {
        wmctrl -lx 2>/dev/null | grep -q xfce4-panel
    }
    wait_until 10 has_panel || fail "xfce4-panel did not start: $(cat "$session_dir/panel.log")"
    picture_taskbar 330x26+0+0 "$top/docs/taskbar-xfce.png"
)

# The restored window at each display scale, as the desktop sets it for X11 programs (Xft.dpi),
# side by side with the scale beneath, in a session of its own.
(
    source "$top/tests/desktop/session.sh"
    start_session
    cd "$session_dir"
    for dpi in 96 120 144 168; do
        picture_restored_window "$top/build/kelvora" $dpi "window-$dpi.png"
        convert "window-$dpi.png" -background white -gravity center -font Liberation-Sans -pointsize 14 \
            label:"$((dpi * 100 / 96)) %" -append "scale-$dpi.png"
    done
    convert scale-{96,120,144,168}.png -bordercolor white -border 8x0 -background white -gravity south +append \
        "$top/docs/scales.png"
    echo "wrote docs/scales.png ($(identify -format '%wx%h' "$top/docs/scales.png"))"
)

# Earlier runs at 100 and 150 %, on a screen with room for its own size at 150 %, in a session of
# its own
(
    source "$top/tests/desktop/session.sh"
    session_screen=1600x1200x24
    start_session
    cd "$HOME"
    picture_earlier_runs "$top/build/kelvora" 96 "$top/docs/earlier-runs.png"
    picture_earlier_runs "$top/build/kelvora" 144 "$top/docs/earlier-runs-150.png"
    echo "wrote docs/earlier-runs.png ($(identify -format '%wx%h' "$top/docs/earlier-runs.png"))" \
        "and docs/earlier-runs-150.png ($(identify -format '%wx%h' "$top/docs/earlier-runs-150.png"))"
)

# tint2's tray with the status item, its tooltip under the pointer, in a session of its own
(
    source "$top/tests/desktop/session.sh"
    start_session
    cd "$session_dir"
    mkdir -p "$XDG_CONFIG_HOME/kelvora"
    printf '[General]\nstatusItem=true\n' >"$XDG_CONFIG_HOME/kelvora/kelvora.conf"
    cat >tint2rc <<'RC'
panel_items = TS
panel_size = 100% 30
panel_position = bottom left horizontal
background_color = #2b2b2b 100
panel_background_id = 1
panel_padding = 4 3 4
systray_padding = 4 2 4
systray_icon_size = 22
task_font = Liberation Sans 9
task_font_color = #ffffff 100
RC
    tint2 -c tint2rc >"$session_dir/tint2.log" 2>&1 &
    wait_until 10 bash -c "xdotool search --onlyvisible --class tint2 >/dev/null" || fail "tint2 did not start"
    until start_ahead_of "2026-12-16 09:26:59" 2 env LC_ALL=en_GB.UTF-8 "$top/build/kelvora"; do :; done
    wait_until 5 counted_a_minute || fail "no minute counted: $(title "$window")"
    # the icon is the program's window inside tint2's panel
    tree=$(xwininfo -root -tree)
    icon=$(awk '/"tint2"/ { inside = 1; next } inside && /"KelVora"/ { print $1; exit }' <<<"$tree")
    [ -n "$icon" ] || fail "no icon in tint2's tray"
    xdotool mousemove $(xwininfo -id "$icon" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        END { print x + 11, y + 11 }')
    sleep 2
    import -window root -crop 260x90+764+678 +repage "$top/docs/tray-tint2.png"
    echo "wrote docs/tray-tint2.png ($(identify -format '%wx%h' "$top/docs/tray-tint2.png"))"
)

bash "$top/tests/desktop/tst_dock.sh" "$top/build" "$top/docs/dock.png" >/dev/null
echo "wrote docs/dock.png ($(identify -format '%wx%h' "$top/docs/dock.png"))"
bash "$top/tests/desktop/tst_plasma.sh" "$top/build" "$top/docs/plasma-panel.png" >/dev/null
echo "wrote docs/plasma-panel.png ($(identify -format '%wx%h' "$top/docs/plasma-panel.png"))"

source "$top/tests/desktop/session.sh"
start_session
cd "$session_dir"

cat >tint2rc <<'RC'
rounded = 0
border_width = 0
background_color = #2b2b2b 100
border_color = #2b2b2b 100
rounded = 2
border_width = 1
background_color = #4a4a4a 100
border_color = #6a6a6a 100
panel_items = T
panel_size = 100% 30
panel_position = bottom left horizontal
panel_background_id = 1
panel_padding = 4 3 4
taskbar_mode = single_desktop
taskbar_background_id = 0
task_text = 1
task_icon = 1
task_centered = 0
task_maximum_size = 260 24
task_padding = 6 2 6
task_font = Liberation Sans 9
task_font_color = #ffffff 100
task_background_id = 2
task_iconified_background_id = 2
task_iconified_font_color = #ffffff 100
RC
tint2 -c tint2rc >/dev/null 2>&1 &

picture_taskbar 280x30+0+738 "$top/docs/taskbar.png"

wmctrl -i -a "$window"
wait_until 2 has_state "$window" Normal || fail "the window did not restore"
wait_until 2 is_viewable "$window" || fail "the restored window is not shown"
other_window() {
    wmctrl -lp | awk -v pid=$pid -v main="$window" '$3 == pid && $1 != main { print $1; exit }'
}
has_prompt() {
    [ -n "$(other_window)" ]
}
click_days_remaining() {
    xdotool mousemove --window "$window" 20 80 click 1
    wait_until 0.5 has_prompt
}
# openbox slides the window out of its taskbar entry, and a click on the way would land on the entry
position() {
    xwininfo -id "$window" | awk '/Absolute upper-left/ { printf "%s ", $NF }'
}
has_stopped() {
    local before
    before=$(position)
    sleep 0.1
    [ "$(position)" = "$before" ]
}
wait_until 2 has_stopped || fail "the window does not come to rest"
wait_until 3 click_days_remaining || fail "no prompt"
xdotool windowactivate --sync "$(other_window)"
xdotool type "14/03/2027"
xdotool key Return
sleep 0.5
xdotool mousemove 600 400
import -frame -window "$window" "$top/docs/window.png"
echo "wrote docs/window.png ($(identify -format '%wx%h' "$top/docs/window.png"))"

if [ -f "$top/build-windows/kelvora-windows.zip" ]; then
    unpacked=$(mktemp -d)
    unzip -q "$top/build-windows/kelvora-windows.zip" -d "$unpacked"
    bash "$top/tests/desktop/tst_wine.sh" "$unpacked/KelVora/kelvora.exe" "$top/docs/wine-notification.png" \
        "$top/docs/earlier-runs-wine.png" >/dev/null
    rm -rf "$unpacked"
    echo "wrote docs/wine-notification.png ($(identify -format '%wx%h' "$top/docs/wine-notification.png"))" \
        "and docs/earlier-runs-wine.png ($(identify -format '%wx%h' "$top/docs/earlier-runs-wine.png"))"
fi
