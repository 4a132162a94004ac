#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Remakes the README's screenshots from the real program on a private Xvfb with openbox:
# docs/taskbar.png, a tint2 taskbar whose entry carries the running time, and docs/window.png,
# the restored window with a days-remaining count.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$top/scripts/deps.sh"
kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}" tint2 imagemagick
kelvora_build build -DBUILD_TESTING=OFF >/dev/null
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

# two seconds before a second 59, so that a minute is counted by the time of the pictures
start_with_clock_at "@2026-12-16 09:26:57" env LC_ALL=en_GB.UTF-8 "$top/build/kelvora"
pid=$!
wait_until 5 has_window $pid || fail "no window for the program"
window=$(window_of $pid)
counted_a_minute() {
    [[ "$(title "$window")" == *" M:1 S:"* ]]
}
wait_until 5 counted_a_minute || fail "no minute counted: $(title "$window")"
sleep 1.2
import -window root -crop 280x30+0+738 +repage "$top/docs/taskbar.png"

wmctrl -i -a "$window"
wait_until 2 is_viewable "$window" || fail "the window did not restore"
other_window() {
    wmctrl -lp | awk -v pid=$pid -v main="$window" '$3 == pid && $1 != main { print $1; exit }'
}
click_days_remaining() {
    xdotool mousemove --window "$window" 20 80 click 1
    wait_until 0.5 test -n "$(other_window)"
}
wait_until 3 click_days_remaining || fail "no prompt"
xdotool windowactivate --sync "$(other_window)"
xdotool type "14/03/2027"
xdotool key Return
sleep 0.5
xdotool mousemove 600 400
import -frame -window "$window" "$top/docs/window.png"
echo "wrote docs/taskbar.png ($(identify -format '%wx%h' "$top/docs/taskbar.png")) and docs/window.png ($(identify -format '%wx%h' "$top/docs/window.png"))"
