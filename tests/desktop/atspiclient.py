# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# What the tests that read the running program through the AT-SPI bus share: their verdicts, a
# poll, the X tools, the program's top levels and the focus as a screen reader learns it.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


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


def visible_windows(window):
    """The X windows that the process of the given window shows, managed or not, as a popup menu is."""
    pid = x("xdotool", "getwindowpid", window).strip()
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", pid], capture_output=True, text=True)
    return found.stdout.split()


def show_menu(frame, window):
    """The frame's ShowMenu action, waiting until its menu is on the screen: the action's answer comes
    before the menu shows, and a key pressed before it is there goes to the window beneath."""
    shown = len(visible_windows(window))
    frame.queryAction().doAction(0)
    wait_for("the context menu on the screen after ShowMenu", 3, lambda: len(visible_windows(window)) > shown)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "KelVora":
            return app
    return None


def top_levels(role):
    return [child for child in application() if child.getRole() == role]


# What has taken the focus, as (role name, name), as a screen reader learns it: a popup menu is no
# child of the application, only its items' focus tells of it.
focused = []


def note_focus(event):
    if event.detail1:
        focused.append((event.source.getRoleName(), event.source.name))


pyatspi.Registry.registerEventListener(note_focus, "object:state-changed:focused")


def let_events_in():
    """Takes the AT-SPI events that have come, into focused among others."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass
