#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
"""Prints what a Windows shortcut (.lnk) holds, one field a line, as Explorer's Properties show
it: target, start_in, arguments, icon, comment, run. Read by the installer test from outside Wine,
after Microsoft's Shell Link format (MS-SHLLINK).
Usage: shortcut.py file.lnk"""

import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80
SHOW_COMMANDS = {1: "normal", 3: "maximised", 7: "minimised"}


def c_string(data, offset, unicode):
    if unicode:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode("cp1252")


def read(data):
    header_size, = struct.unpack_from("<I", data, 0)
    flags, = struct.unpack_from("<I", data, 20)
    show, = struct.unpack_from("<I", data, 60)
    fields = {"run": SHOW_COMMANDS.get(show, str(show))}
    offset = header_size
    if flags & HAS_ID_LIST:
        size, = struct.unpack_from("<H", data, offset)
        offset += 2 + size
    if flags & HAS_LINK_INFO:
        info = offset
        size, info_header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, info)
        if info_flags & 1:
            target = c_string(data, info + base, False) + c_string(data, info + suffix, False)
            if info_header >= 0x24:
                base_unicode, suffix_unicode = struct.unpack_from("<2I", data, info + 28)
                target = c_string(data, info + base_unicode, True) + c_string(data, info + suffix_unicode, True)
            fields["target"] = target
        offset += size
    unicode = bool(flags & IS_UNICODE)
    for flag, name in ((HAS_NAME, "comment"), (HAS_RELATIVE_PATH, "relative"), (HAS_WORKING_DIR, "start_in"),
                       (HAS_ARGUMENTS, "arguments"), (HAS_ICON_LOCATION, "icon")):
        if flags & flag:
            count, = struct.unpack_from("<H", data, offset)
            offset += 2
            width = 2 if unicode else 1
            raw = data[offset:offset + count * width]
            # some writers count the string's terminating NUL too
            fields[name] = raw.decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
            offset += count * width
    return fields


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as link:
        for key, value in read(link.read()).items():
            print(f"{key}={value}")
