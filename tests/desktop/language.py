# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The running program's context menu and prompt as a German screen reader user meets them, through
# the AT-SPI bus: the menu's items in the program's German, the prompt's buttons in Qt's.
# Usage: language.py WINDOW_ID (the X window of the program, on the current DISPLAY, minimised)
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window = sys.argv[1]
MENU_ITEMS = ["Frühere Läufe…", "Laufzeit im Statusbereich"]
PROMPT_BUTTONS = ["OK", "Abbrechen"]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def ok(message):
    print(f"ok - {message}", flush=True)


def wait_for(what, seconds, condition):
    """Polls the condition every 50 ms until it returns something true, and returns that."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"{what}: not within {seconds} s")
        time.sleep(0.05)


def x(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def window_state():
    return re.search(r"window state: (\w+)", x("xprop", "-id", window, "WM_STATE")).group(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "KelVora":
            return app
    return None


def top_levels(role):
    return [child for child in application() if child.getRole() == role]


# A popup menu is no child of the application: only its items' focus tells of them.
focused = []


def note_focus(event):
    if event.detail1:
        focused.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(note_focus, "object:state-changed:focused")


def focused_menu_items():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
    return [name for role, name in focused if role.endswith("menu item")]


wait_for("the program on the AT-SPI bus", 10, application)
x("wmctrl", "-i", "-a", window)
wait_for("the window restored", 2, lambda: window_state() == "Normal")
frames = top_levels(pyatspi.ROLE_FRAME)
if len(frames) != 1:
    fail(f"{len(frames)} frames")

# each item in turn, as Down moves through the menu, until the first comes round again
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
