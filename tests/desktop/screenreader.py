# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# What a screen reader finds in the running program, through the AT-SPI bus, and what a keyboard
# user can do with it. Prints the accessible tree on the way, and exits non-zero at the first fault.
# Usage: screenreader.py WINDOW_ID (the X window of the program, on the current DISPLAY)
import re
import subprocess
import sys
import time

import pyatspi

window = sys.argv[1]
RUNNING_TIME = re.compile(r"^ZUD Evid D:\d* H:\d* M:\d* S:\d+$")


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


def title():
    return re.sub(r'^.* = "(.*)"\n$', r"\1", x("xprop", "-id", window, "_NET_WM_NAME"))


def window_state():
    return re.search(r"window state: (\w+)", x("xprop", "-id", window, "WM_STATE")).group(1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "KelVora":
            return app
    return None


def top_levels(role):
    return [child for child in application() if child.getRole() == role]


def main_frame():
    frames = top_levels(pyatspi.ROLE_FRAME)
    return frames[0] if len(frames) == 1 else None


def prompt():
    dialogs = top_levels(pyatspi.ROLE_DIALOG)
    return dialogs[0] if dialogs else None


def focused_prompt(after):
    """Waits for the prompt, and for the focus in its field, where typing goes."""
    dialog = wait_for(f"the prompt after {after}", 3, prompt)
    fields = children_by_role(dialog, pyatspi.ROLE_TEXT)
    if len(fields) != 1:
        fail(f"the prompt has {len(fields)} text fields")
    wait_for(f"the focus in the prompt's field after {after}", 3, lambda: fields[0].getState().contains(pyatspi.STATE_FOCUSED))
    return dialog


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(node, depth=0):
    states = node.getState()
    shown = [pyatspi.stateToString(s) for s in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED) if states.contains(s)]
    line = f"{'  ' * depth}{node.getRoleName()}: name '{node.name}'"
    if node.description:
        line += f", description '{node.description}'"
    if actions(node):
        line += f", actions {actions(node)}"
    if shown:
        line += f", {' '.join(shown)}"
    print(line)
    for child in node:
        describe(child, depth + 1)


def children_by_role(node, role):
    return [child for child in node if child.getRole() == role]


def the_button(frame):
    buttons = children_by_role(frame, pyatspi.ROLE_PUSH_BUTTON)
    if len(buttons) != 1:
        fail(f"{len(buttons)} push buttons in the window, not the one of Days Remaining:")
    return buttons[0]


def restore():
    x("wmctrl", "-i", "-a", window)
    wait_for("the window restored", 2, lambda: window_state() == "Normal")


def minimised_name_is_title():
    frame = main_frame()
    before, name, after = title(), frame.name if frame else "", title()
    return RUNNING_TIME.match(name) and name in (before, after)


# the minimised window, by its name alone
wait_for("the program on the AT-SPI bus", 10, application)
wait_for("the window named by the running time while minimised", 3, minimised_name_is_title)
if window_state() != "Iconic":
    fail(f"the window is {window_state()}, not minimised")
print("== the minimised window")
describe(main_frame())
ok(f"minimised: a frame named '{main_frame().name}', as its title")

# Space on the restored window
restore()
frame = main_frame()
button = the_button(frame)
wait_for("the focus on Days Remaining: after the restore", 2, lambda: button.getState().contains(pyatspi.STATE_FOCUSED))
print("== the restored window")
describe(frame)
if frame.name != title():
    fail(f"restored, the window is named '{frame.name}' and titled '{title()}'")
if button.name != "Days Remaining:" or actions(button)[:1] != ["Press"]:
    fail(f"the button is '{button.name}' with actions {actions(button)}")
ok("restored: a frame named by its title; the focus on the push button 'Days Remaining:', whose first action is Press")

x("xdotool", "key", "space")
dialog = focused_prompt("Space")
print("== the prompt")
describe(dialog)
if dialog.name != "KelVora":
    fail(f"the prompt is named '{dialog.name}'")
x("xdotool", "key", "Escape")
wait_for("the prompt closed by Escape", 3, lambda: prompt() is None)
ok("Space on the restored window opens the prompt 'KelVora'; Escape closes it")

# the button's action, then a target date typed into the prompt it opens
if window_state() != "Normal":
    restore()
button = the_button(main_frame())
pressed = time.monotonic()
if not button.queryAction().doAction(0):
    fail("the press action failed")
returned = time.monotonic() - pressed
focused_prompt("the press action")
ok(f"the press action returned after {returned * 1000:.0f} ms and opened the prompt, the focus in its field")
x("xdotool", "type", "17/12/2026")
x("xdotool", "key", "Return")
wait_for("the prompt closed by Return", 3, lambda: prompt() is None)

# every value with its meaning, in the order the window shows them, after the captions
labels = children_by_role(main_frame(), pyatspi.ROLE_LABEL)
captions = [label.name for label in labels[:4]]
if captions != ["Days", "Hours", "Min", "Sec"]:
    fail(f"the captions read {captions}")
values = labels[4:]
# this began two seconds before the first counted minute, which has come by now; days and hours have not
expected = [
    ("days", r"^Days$"),
    ("hours", r"^Hours$"),
    ("minutes", r"^Minutes 1$"),
    ("second", r"^Second \d+$"),
    ("days remaining", r"^Days remaining 1$"),
]
if len(values) != len(expected):
    fail(f"{len(values)} values: {[value.name for value in values]}")
for value, (meaning, name) in zip(values, expected):
    wait_for(f"the {meaning} value to read {name}, not '{value.name}'", 3, lambda: re.match(name, value.name))
    ok(f"the {meaning} value reads '{value.name}'" + (f", described '{value.description}'" if value.description else ""))
if values[-1].description != "until Thursday, 17 December 2026":
    fail(f"the days remaining are described '{values[-1].description}'")
separators = children_by_role(main_frame(), pyatspi.ROLE_SEPARATOR)
if len(separators) != 2 or children_by_role(main_frame(), pyatspi.ROLE_FRAME):
    fail("the lines are not two separators")
ok("the two lines are separators, no empty frames")
