# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced after session.sh by the tests on KDE Plasma 5.27: its desktop shell (plasmashell, in its
# default layout, a bottom panel with the icons-only task manager) over kwin_x11 on the session's
# Xvfb, all rendered in software as on a machine without a graphics driver. The task manager shows
# a program's launcher badge (com.canonical.Unity.LauncherEntry) on its task button; the tests read
# it back from the shell's accessibility tree with plasma_badge.py, as a screen reader would.
# Needs plasma-desktop and kwin-x11, and python3-pyatspi with the AT-SPI bus (at-spi2-core).

plasma_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
plasma_pid=
plasma_starts=0
# The shell's own environment, not the test's: its QML in software, its accessibility tree always
# on (the badge is read from it), no crash dialog in place of a crash, and English words with the C
# number format, which the badge reader reads, whatever the caller's locale.
plasma_env=(QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software LIBGL_ALWAYS_SOFTWARE=1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KDE_DEBUG=1 LANG=C.UTF-8 LANGUAGE=C)

# A Plasma session: session.sh's X server, bus and kwin, then the shell with a fresh home (so its
# default layout), which knows the desktop entries under each given prefix's share/applications as
# a desktop knows installed programs. Waits until the panel holds the task manager and the shell
# takes launcher badges; the programs the test starts then see a Plasma session.
start_plasma_session() {
    local prefix
    for prefix in "$@"; do
        export XDG_DATA_DIRS=$prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
    done
    session_screen=1280x800x24
    session_wm=kwin
    # the services the bus starts on demand (kded5 and the like) get no crash dialog either
    export KDE_DEBUG=1
    start_session
    # what startplasma gives a session, and the bus for what it starts on demand (the bus started
    # before, with the rest of the environment)
    export XDG_CURRENT_DESKTOP=KDE XDG_SESSION_DESKTOP=KDE DESKTOP_SESSION=plasma XDG_SESSION_TYPE=x11
    export KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION \
        XDG_SESSION_TYPE KDE_FULL_SESSION KDE_SESSION_VERSION || fail "the session bus took no environment"
    # the task manager finds a window's desktop entry, its icon and its badge through this cache
    kbuildsycoca5 --noincremental >"$session_dir/kbuildsycoca5.log" 2>&1 ||
        fail "kbuildsycoca5 failed: $(tail -n 5 "$session_dir/kbuildsycoca5.log")"
    start_plasmashell
}

# Starts the shell and waits for its panel, the task manager in it, and its hold on
# com.canonical.Unity, the name the task manager takes once it listens for badges.
start_plasmashell() {
    plasma_starts=$((plasma_starts + 1))
    # setsid: a group of its own, which ends with it whatever it started; --no-respawn: a crash
    # fails the test rather than starting another shell
    setsid env -u LC_ALL -u LC_MESSAGES "${plasma_env[@]}" plasmashell --no-respawn \
        >>"$session_dir/plasmashell.log" 2>&1 &
    plasma_pid=$!
    echo "--- start $plasma_starts, pid $plasma_pid" >>"$session_dir/plasmashell.log"
    # a first start builds the default layout, seconds on a busy machine
    wait_until 120 plasma_ready_or_ended
    plasma_alive || fail "plasmashell ended: $(tail -n 20 "$session_dir/plasmashell.log")"
    plasma_ready || fail "no Plasma panel with a task manager within 120 s: $(tail -n 20 "$session_dir/plasmashell.log")"
}

plasma_alive() {
    [ -n "$plasma_pid" ] && kill -0 "$plasma_pid" 2>/dev/null
}

plasma_ready_or_ended() {
    ! plasma_alive || plasma_ready || { sleep 0.2 && return 1; }
}

plasma_ready() {
    [ "$(unity_owner_pid)" = "$plasma_pid" ] && plasma_has_task_manager && plasma_panel_mapped
}

# The process that holds com.canonical.Unity on the session bus; empty while nobody does.
unity_owner_pid() {
    dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:com.canonical.Unity 2>/dev/null |
        awk '{ print $2 }'
}

# Runs JavaScript in the shell's desktop scripting and prints what it print()s.
plasma_eval() {
    dbus-send --session --print-reply=literal --dest=org.kde.plasmashell /PlasmaShell \
        org.kde.PlasmaShell.evaluateScript "string:$1"
}

plasma_has_task_manager() {
    plasma_eval 'panels().forEach(function (p) { p.widgets().forEach(function (w) { print(w.type + "\n"); }); });' \
        2>/dev/null | grep -Eq 'org\.kde\.plasma\.(icon)?tasks'
}

plasma_panel_mapped() {
    local window
    for window in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DOCK && return 0
    done
    return 1
}

# Ends the shell and starts it again, as after a crash or an update of the desktop; its layout
# stays (the shell saves it as it changes). The badges it showed are gone with it: the new one asks
# nobody for them, and shows only those sent again once it has taken com.canonical.Unity.
restart_plasmashell() {
    end_plasmashell
    start_plasmashell
}

end_plasmashell() {
    plasma_alive || return 0
    # as kquitapp5 ends it; a shell that does not end gets the signals
    dbus-send --session --type=method_call --dest=org.kde.plasmashell /MainApplication \
        org.qtproject.Qt.QCoreApplication.quit 2>/dev/null || true
    wait_until 20 plasma_ended || { kill -TERM -- -"$plasma_pid" 2>/dev/null || true; }
    wait_until 5 plasma_ended || { kill -KILL -- -"$plasma_pid" 2>/dev/null || true; }
    wait "$plasma_pid" 2>/dev/null || true
    # a client of the shell's group that outlived it, which would hold the bus name
    kill -KILL -- -"$plasma_pid" 2>/dev/null || true
    plasma_pid=
}

plasma_ended() {
    ! kill -0 "$plasma_pid" 2>/dev/null
}

# The session's processes, but those given, into $plasma_found: the test's jobs and what its bus
# started on demand (kded5, the activity manager, the accessibility bus, kio workers...) and what
# they started in turn, which are no jobs of the test's, found by the session's runtime folder in
# the environment each was started with, which no other session has. The test's shell is not among
# them: it set that folder after it started.
plasma_session_processes() {
    local environ entry pid
    plasma_found=()
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != $$ ] && [[ " $* " != *" $pid "* ]] || continue
        # a process may end meanwhile, its environment gone with it
        { while IFS= read -r -d '' entry; do
            if [ "$entry" = "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" ]; then
                plasma_found+=("$pid")
                break
            fi
        done <"$environ"; } 2>/dev/null || true
    done
}

# Ends the given processes, and any that still run after a grace of 3 s for good; says which on
# standard error (kded5 and some kio workers wait for the grace).
end_processes() {
    [ $# -gt 0 ] || return 0
    kill -TERM "$@" 2>/dev/null || true
    wait_until 3 none_alive "$@" && return 0
    local pid
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null || continue
        echo "plasma.sh: SIGKILL to $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | cut -c1-60)" >&2
        kill -KILL "$pid" 2>/dev/null || true
    done
}

# The shell, then the rest of the session but its X server and bus (the clients before what they
# talk to), then session.sh's end, which ends those two; last whatever the bus started meanwhile.
stop_plasma_session() {
    if [ -n "$plasma_pid" ]; then
        kill -TERM -- -"$plasma_pid" 2>/dev/null || true
        wait_until 3 plasma_ended || kill -KILL -- -"$plasma_pid" 2>/dev/null || true
    fi
    # session.sh's first two: the X server and the bus
    plasma_session_processes "${session_pids[@]:0:2}"
    end_processes "${plasma_found[@]}"
    stop_session
    plasma_session_processes
    end_processes "${plasma_found[@]}"
}
trap stop_plasma_session EXIT

# The launcher badges on the task buttons whose names (a window's title, or a pinned launcher's
# program name) match the regular expression (Python's, searched): "COUNT<tab>NAME" a line, "-" for
# the count where no badge shows; fails when no button matches. Arguments after the expression go
# to plasma_badge.py (--expect N|none|any, --timeout SECONDS).
plasma_badges() {
    local match=$1
    shift
    /usr/bin/python3 "$plasma_here/plasma_badge.py" --match "$match" "$@"
}

# Logs, from now on, the launcher badges sent on the session bus and each new holder of
# com.canonical.Unity, into $launcher_entry_log; launcher_entry_events reads it.
watch_launcher_entries() {
    launcher_entry_log=$session_dir/launcher-entries.log
    dbus-monitor --session "type='signal',interface='com.canonical.Unity.LauncherEntry',member='Update'" \
        "type='signal',sender='org.freedesktop.DBus',member='NameOwnerChanged',arg0='com.canonical.Unity'" \
        >"$launcher_entry_log" 2>&1 &
    # it names itself on the bus once its rules are in place
    wait_until 10 grep -q NameAcquired "$launcher_entry_log" || fail "dbus-monitor did not start: $(cat "$launcher_entry_log")"
}

# What was logged for the given application URI, a line each in the bus's order:
# "TIME update COUNT VISIBLE" (a dash for what the badge left out), or "TIME owner NAME" for a new
# holder of com.canonical.Unity ("-" when nobody holds it any more), TIME in seconds since 1970.
launcher_entry_events() {
    awk -v uri="$1" '
        function unquote(s) { sub(/^ *string "/, "", s); sub(/"$/, "", s); return s }
        /^[a-z_]+ time=/ {
            kind = ""
            for (i = 1; i <= NF; i++) if ($i ~ /^time=/) time = substr($i, 6)
            if ($1 == "signal" && / member=Update$/) { kind = "update"; sent = ""; key = ""; count = "-"; visible = "-" }
            if ($1 == "signal" && / member=NameOwnerChanged$/) { kind = "owner"; strings = 0 }
            next
        }
        kind == "owner" && /^   string / {
            strings++
            if (strings == 1 && unquote($0) != "com.canonical.Unity") kind = ""
            if (strings == 3) { owner = unquote($0); print time, "owner", (owner == "" ? "-" : owner); kind = "" }
            next
        }
        kind == "update" && /^   string / { sent = unquote($0); next }
        kind == "update" && /^ +string / { key = unquote($0); next }
        kind == "update" && /^ +variant / {
            if (key == "count") count = $NF
            if (key == "count-visible") visible = $NF
            next
        }
        kind == "update" && /^   \]/ { if (sent == uri) print time, "update", count, visible; kind = "" }
    ' "$launcher_entry_log"
}
