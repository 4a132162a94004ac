# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# What a screen reader finds in the running program, through the AT-SPI bus, and what a keyboard
# user can do with it. Prints the accessible tree on the way, and exits non-zero at the first fault.
# Usage: screenreader.py WINDOW_ID FOLDER (the X window of the program, on the current DISPLAY, and
# the folder it counts in); its history of runs holds earlier-runs.csv, its times in UTC
import re
import sys
import time

import pyatspi
from atspiclient import application, fail, focused, let_events_in, ok, show_menu, top_levels, wait_for, x

window = sys.argv[1]
counting_folder = sys.argv[2]
RUNNING_TIME = re.compile(r"^ZUD Evid D:\d* H:\d* M:\d* S:\d+$")
EARLIER_RUNS = "Earlier runs \u2013 KelVora"


def title():
    return re.sub(r'^.* = "(.*)"\n$', r"\1", x("xprop", "-id", window, "_NET_WM_NAME"))


def window_state():
    return re.search(r"window state: (\w+)", x("xprop", "-id", window, "WM_STATE")).group(1)


def main_frame():
    frames = [frame for frame in top_levels(pyatspi.ROLE_FRAME) if frame.name != EARLIER_RUNS]
    return frames[0] if len(frames) == 1 else None


def earlier_runs():
    """The window Earlier runs while it is shown; closed, it is kept hidden for the next opening."""
    frames = [frame for frame in top_levels(pyatspi.ROLE_FRAME) if frame.name == EARLIER_RUNS]
    return frames[0] if frames and frames[0].getState().contains(pyatspi.STATE_VISIBLE) else None


def wait_for_focus(what, seconds, role, name):
    """Lets the AT-SPI events in until one says that the given role and name has the focus."""

    def arrived():
        let_events_in()
        return (role, name) in focused

    wait_for(what, seconds, arrived)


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

# The context menu by the window's action, and "Earlier runs…" in it by the keyboard
restore()
frame = main_frame()
if actions(frame) != ["ShowMenu"]:
    fail(f"the window's actions are {actions(frame)}")


def open_earlier_runs():
    focused.clear()
    show_menu(frame, window)
    x("xdotool", "key", "Down")
    wait_for_focus("the menu item Earlier runs… after ShowMenu and Down", 3, "menu item", "Earlier runs\u2026")
    x("xdotool", "key", "Return")
    runs = wait_for("the window Earlier runs after Return", 5, earlier_runs)
    wait_for_focus("the focus in the first cell of the runs", 10, "table cell", "Started: 16/12/2026 09:26")
    return runs


runs = open_earlier_runs()
print("== Earlier runs")
describe(runs)
ok(f"ShowMenu, Down: the menu item 'Earlier runs\u2026' has the focus; Return opens the frame '{runs.name}', the focus in its first cell")

tables = children_by_role(runs, pyatspi.ROLE_TABLE)
if len(tables) != 1 or tables[0].name != "Runs, newest first" or not tables[0].getState().contains(pyatspi.STATE_FOCUSED):
    fail(f"the runs are not one focused table named 'Runs, newest first': {[table.name for table in tables]}")
table = tables[0].queryTable()
headings = [table.getColumnHeader(column).name for column in range(table.nColumns)]
if headings != ["Started", "Ended or last seen", "Counted", "Clock span", "How it ended", "Folder"]:
    fail(f"the columns are {headings}")


def row(number):
    return [table.getAccessibleAt(number, column).name for column in range(table.nColumns)]


# earlier-runs.csv's, newest first, after this run, which has counted its first minute by now
this_run = [r"^Started: 16/12/2026 09:26$", r"^Last seen: 16/12/2026 09:2[67]$", r"^Counted: ([12]) min$",
            r"^Clock span: as counted$", r"^How it ended: Running$", f"^Folder: {re.escape(counting_folder)}$"]
expected_rows = {
    1: ["Started: 16/12/2026 08:10", "Last seen: 16/12/2026 09:14", "Counted: 1 h 5 min", "Clock span: as counted",
        "How it ended: Unexpected", "Folder: /home/ann"],
    2: ["Started: 15/12/2026 08:50", "Ended: 15/12/2026 18:52", "Counted: 10 h 2 min", "Clock span: as counted",
        "How it ended: Ended with the session", "Folder: /home/ann"],
    11: ["Started: 26/11/2026 08:47", "Ended: 28/11/2026 17:45", "Counted: 1 d 9 h 5 min",
         "Clock span: 2 d 8 h 58 min", "How it ended: Closed", "Folder: /home/ann"],
    17: ["Started: 02/10/2026 08:12", "Ended: 02/10/2026 16:07", "Counted: 7 h 55 min", "Clock span: as counted",
         "How it ended: Closed", "Folder: /home/ann"],
}
if table.nRows != 18:
    fail(f"{table.nRows} rows, not this run and earlier-runs.csv's 17")
matches = [re.match(pattern, cell) for pattern, cell in zip(this_run, row(0))]
if not all(matches):
    fail(f"this run's row reads {row(0)}")
counted = int(matches[2].group(1))
for number, cells in expected_rows.items():
    if row(number) != cells:
        fail(f"row {number} reads {row(number)}")
ok(f"{table.nRows} rows, newest first, each cell read with its meaning, e.g. {row(11)}")

figures = [label.name for label in children_by_role(runs, pyatspi.ROLE_LABEL) if label.name]
if figures != ["Runs: 18", "Ended unexpectedly: 4", "Longest counted time: 3 d 2 h 0 min",
               "Average counted time: 11 h 18 min", f"Total counted time: 8 d 11 h {32 + counted} min"]:
    fail(f"the figures read {figures}")
ok(f"the figures read {figures}")
charts = children_by_role(runs, pyatspi.ROLE_CHART)
summary = "4 weeks to 16 Dec: 17 runs, 1 still running, 4 ended unexpectedly, the last on 16 Dec at 09:14"
if len(charts) != 1 or charts[0].name != "Runs of the last 4 weeks" or charts[0].description != summary:
    fail(f"the picture is {[(chart.name, chart.description) for chart in charts]}")
ok(f"the picture is a chart '{charts[0].name}', described '{charts[0].description}'")

focused.clear()
x("xdotool", "key", "Right")
wait_for_focus("the focus one cell right", 3, "table cell", row(0)[1])
x("xdotool", "key", "Down")
wait_for_focus("the focus one cell down", 3, "table cell", "Last seen: 16/12/2026 09:14")
ok("Right and Down move the focus from cell to cell, each read with its meaning")
x("xdotool", "key", "Escape")
wait_for("Earlier runs closed by Escape", 3, lambda: earlier_runs() is None)
ok("Escape closes Earlier runs")

# left open, for the shell to close the counting window beside it
restore()
frame = main_frame()
open_earlier_runs()
ok("opened again; it stays open")
