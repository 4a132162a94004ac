# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The running program's context menu and prompt as a German screen reader user meets them, through
# the AT-SPI bus: the menu's items in the program's German, the prompt's buttons in Qt's.
# Usage: language.py WINDOW_ID (the X window of the program, on the current DISPLAY, minimised)
import re
import sys

import pyatspi
from atspiclient import application, fail, focused, let_events_in, ok, show_menu, top_levels, wait_for, x

window = sys.argv[1]
MENU_ITEMS = ["Frühere Läufe…", "Laufzeit im Statusbereich"]
PROMPT_BUTTONS = ["OK", "Abbrechen"]


def window_state():
    return re.search(r"window state: (\w+)", x("xprop", "-id", window, "WM_STATE")).group(1)


def focused_menu_items():
    let_events_in()
    return [name for role, name in focused if role.endswith("menu item")]


wait_for("the program on the AT-SPI bus", 10, application)
x("wmctrl", "-i", "-a", window)
wait_for("the window restored", 2, lambda: window_state() == "Normal")
frames = top_levels(pyatspi.ROLE_FRAME)
if len(frames) != 1:
    fail(f"{len(frames)} frames")


def push_buttons(node):
    found = [node] if node.getRole() == pyatspi.ROLE_PUSH_BUTTON else []
    for child in node:
        found += push_buttons(child)
    return found


def has_focus(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


frame = frames[0]
days_remaining = [button for button in push_buttons(frame) if button.name == "Days Remaining:"]
if len(days_remaining) != 1:
    fail(f"the window's push buttons are {[button.name for button in push_buttons(frame)]}")

# each item in turn, as Down moves through the menu, the next Down once the focus is on the item
show_menu(frame, window)
for count in range(1, len(MENU_ITEMS) + 1):
    x("xdotool", "key", "Down")
    items = wait_for(f"the focus on {count} menu items", 3, lambda: len(focused_menu_items()) >= count and focused_menu_items())
focused.clear()
x("xdotool", "key", "Escape")
if items[: len(MENU_ITEMS)] != MENU_ITEMS:
    fail(f"the context menu's items read {items}")
ok(f"the context menu's items read {', '.join(items[:len(MENU_ITEMS)])}")


# Space on Days Remaining:, which has the focus in the restored window again once the menu is closed,
# opens the prompt
def focus_back():
    let_events_in()
    return ("push button", "Days Remaining:") in focused and has_focus(days_remaining[0])


wait_for("the focus back on Days Remaining: after Escape", 3, focus_back)
x("xdotool", "key", "space")
dialog = wait_for("the prompt after Space", 3, lambda: (top_levels(pyatspi.ROLE_DIALOG) or [None])[0])
buttons = wait_for("the prompt's buttons", 3, lambda: [button.name for button in push_buttons(dialog)])
x("xdotool", "key", "Escape")
if sorted(buttons) != sorted(PROMPT_BUTTONS):
    fail(f"the prompt's buttons read {buttons}")
ok(f"the prompt's buttons read {' and '.join(buttons)}")
