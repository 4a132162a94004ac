# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Reads the launcher badges of Plasma's task manager from plasmashell itself, through its
# accessibility tree (AT-SPI), as a screen reader meets them; plasmashell must run with
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (plasma.sh starts it so). Each task button is a push button
# named after its window's title (a pinned launcher's, after its program), and its description ends
# with "There is 1 new message." / "There are N new messages." exactly while its badge shows.
# Usage: plasma_badge.py [--match REGEX] [--expect N|none|any] [--timeout SECONDS]
#   prints "COUNT<tab>NAME" for each task button whose name matches (re.search), "-" for no badge;
#   exits 1 when no button matches, or with --expect, when none shows that badge (for none: when
#   any still shows one) before the time is up.
import argparse
import re
import sys
import time

import pyatspi

parser = argparse.ArgumentParser()
parser.add_argument("--match", default="")
parser.add_argument("--expect")
parser.add_argument("--timeout", type=float, default=10)
args = parser.parse_args()
match = re.compile(args.match)
# the count as the shell words it: grouped digits ("1,234"), or a dash for a negative one
MESSAGES = re.compile(r"There (?:is|are) (-?[\d.,\u00a0\u202f' ]+|\u2014) new messages?\.")
# the descriptions of the task manager's buttons, which no other push button of the shell has
TASK_BUTTON = ("Activate ", "Launch ", "Open textual list", "Show Task tooltip", "Show windows side")


def task_buttons():
    for application in pyatspi.Registry.getDesktop(0):
        # a shell that just ended may linger in the registry, its objects gone
        try:
            if application is None or application.name != "plasmashell":
                continue
        except Exception:
            continue
        stack = [application]
        while stack:
            node = stack.pop()
            try:
                children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            except Exception:
                continue
            for child in children:
                if child is None:
                    continue
                try:
                    role, name, description = child.getRole(), child.name or "", child.description or ""
                except Exception:
                    continue
                if role == pyatspi.ROLE_PUSH_BUTTON and description.startswith(TASK_BUTTON):
                    yield name, description
                stack.append(child)


def badges():
    found = []
    for name, description in task_buttons():
        if not match.search(name):
            continue
        count = MESSAGES.search(description)
        if count:
            digits = re.sub(r"[^\d-]", "", count.group(1))
            found.append((digits or count.group(1), name))
        else:
            found.append((None, name))
    return found


def shows_expected(found):
    counts = [count for count, _ in found]
    if not found:
        return False
    if args.expect == "none":
        return all(count is None for count in counts)
    if args.expect == "any":
        return any(count is not None for count in counts)
    return args.expect in counts


deadline = time.monotonic() + args.timeout
while True:
    found = badges()
    if args.expect is None or shows_expected(found):
        for count, name in found:
            print(f"{count or '-'}\t{name}")
        sys.exit(0 if found else 1)
    if time.monotonic() > deadline:
        print(f"no badge {args.expect} within {args.timeout:g} s: {found}", file=sys.stderr)
        sys.exit(1)
    time.sleep(0.2)
