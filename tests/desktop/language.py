# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The running program's context menu and prompt as a German screen reader user meets them, through
# the AT-SPI bus: the menu's items in the program's German, the prompt's buttons in Qt's.
# Usage: language.py WINDOW_ID (the X window of the program, on the current DISPLAY, minimised)
import re
import sys
import time

import pyatspi
from atspiclient import application, fail, focused, let_events_in, ok, top_levels, wait_for, x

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

# each item in turn, as Down moves through the menu
frames[0].queryAction().doAction(0)
for _ in MENU_ITEMS:
    x("xdotool", "key", "Down")
    time.sleep(0.2)
items = wait_for(f"the focus on {len(MENU_ITEMS)} menu items", 3, lambda: len(focused_menu_items()) >= len(MENU_ITEMS) and focused_menu_items())
x("xdotool", "key", "Escape")
if items[: len(MENU_ITEMS)] != MENU_ITEMS:
    fail(f"the context menu's items read {items}")
ok(f"the context menu's items read {', '.join(items[:len(MENU_ITEMS)])}")

# Space on Days Remaining:, which has the focus in the restored window, opens the prompt
wait_for("the menu closed", 3, lambda: window_state() == "Normal")
time.sleep(0.3)
x("xdotool", "key", "space")
dialog = wait_for("the prompt after Space", 3, lambda: (top_levels(pyatspi.ROLE_DIALOG) or [None])[0])


def push_buttons(node):
    found = [node.name] if node.getRole() == pyatspi.ROLE_PUSH_BUTTON else []
    for child in node:
        found += push_buttons(child)
    return found


buttons = wait_for("the prompt's buttons", 3, lambda: push_buttons(dialog))
x("xdotool", "key", "Escape")
if sorted(buttons) != sorted(PROMPT_BUTTONS):
    fail(f"the prompt's buttons read {buttons}")
ok(f"the prompt's buttons read {' and '.join(buttons)}")
