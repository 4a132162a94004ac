# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced after gnome.sh by the tests of what GNOME Shell draws for a program besides its window, as
# on Ubuntu's desktop: the count badge on its dock icon (Dash to Dock, the dock Ubuntu ships) and its
# status item with a text label in the top bar (Ubuntu's AppIndicators extension). Both are read back
# from the shell's own actors, which is what is drawn, not what was sent; and a user's clicks reach
# them through the shell's virtual pointer, so that the extensions' own handling of a click is what
# is tested. Needs gnome-shell-extension-dashtodock and gnome-shell-extension-appindicator.

dock_extension=dash-to-dock@micxgx.gmail.com
status_extension=ubuntu-appindicators@ubuntu.com

# Whether both extensions are installed where the shell looks for them.
dock_extensions_installed() {
    local uuid
    for uuid in "$dock_extension" "$status_extension"; do
        [ -f "/usr/share/gnome-shell/extensions/$uuid/metadata.json" ] || return 1
    done
}

# GNOME Shell with both extensions enabled from its start, the dock always shown (nobody moves a
# pointer to a screen's edge to bring it back) and the desktop, not the overview, at the start; any
# arguments are further settings, as start_gnome_shell takes them.
start_gnome_shell_with_dock() {
    # XWayland's socket folder, as a booted system has it: mutter makes a missing one under the umask
    # (drwxr-xr-t), and then refuses it as not writable, on this and every later start
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || true
    start_gnome_shell "$dock_extension" "$status_extension" \
        "org.gnome.shell.extensions.dash-to-dock dock-fixed true" \
        "org.gnome.shell.extensions.dash-to-dock disable-overview-on-startup true" "$@"
    wait_until 30 extension_enabled "$dock_extension" ||
        fail "Dash to Dock is not enabled (state $(extension_state "$dock_extension")): $(grep -i dock "$session_dir/shell.log" | tail -n 5)"
    wait_until 30 extension_enabled "$status_extension" ||
        fail "the status icons are not enabled (state $(extension_state "$status_extension")): $(grep -i indicator "$session_dir/shell.log" | tail -n 5)"
}

# An extension's state as the shell's extension manager has it: 1 enabled, 2 disabled, 3 failed.
extension_state() {
    shell_eval "return Main.extensionManager.lookup('$1')?.state ?? 'not found'"
}
extension_enabled() {
    [ "$(extension_state "$1")" = 1 ]
}
extension_disabled() {
    [ "$(extension_state "$1")" = 2 ]
}

# The desktop ids the shell has matched the windows of a WM_CLASS class to, one a window; the shell
# gives an X11 window a "window:N" of its own until it has matched it, and the dock's icon, and with
# it the badge, belongs to the desktop id.
apps_of_class() {
    shell_eval "return global.get_window_actors().map(a => a.meta_window)
        .filter(w => w.get_wm_class() === '$1')
        .map(w => Shell.WindowTracker.get_default().get_window_app(w)?.get_id() ?? 'none').join(' ')"
}
has_app_of_class() {
    [ "$(apps_of_class "$1")" = "$2" ]
}

# The text of the badge on the dock icon of a desktop id, as drawn; "(hidden)" while none is shown,
# "(no icon)" while the dock has no icon for it, "(no dock)" while the dock is not there.
dock_badge() {
    shell_eval "
        const docks = Main.extensionManager.lookup('$dock_extension')?.imports?.docking?.DockManager.getDefault();
        if (!docks?.mainDock)
            return '(no dock)';
        for (const dock of docks._allDocks) {
            for (const item of dock.dash._box.get_children()) {
                if (item.child?.app?.get_id() !== '$1')
                    continue;
                const unity = item.child._indicator?._indicators?.find(i => i._notificationBadgeLabel);
                if (!unity)
                    return '(no badge)';
                return unity._notificationBadgeBin.visible && unity._notificationBadgeBin.is_mapped()
                    ? unity._notificationBadgeLabel.get_text() : '(hidden)';
            }
        }
        return '(no icon)'"
}
has_badge() {
    [ "$(dock_badge "$1")" = "$2" ]
}
# A badge of digits, whatever they are.
has_count_badge() {
    [[ "$(dock_badge "$1")" =~ ^[0-9]+$ ]]
}

# Ends Dash to Dock and starts it again, as the shell does when a user switches it off and on or an
# update reloads it: it forgets every badge, and a program must send its count again.
restart_dock() {
    gnome-extensions disable "$dock_extension"
    wait_until 10 extension_disabled "$dock_extension" || fail "Dash to Dock did not stop: state $(extension_state "$dock_extension")"
    gnome-extensions enable "$dock_extension"
    wait_until 10 extension_enabled "$dock_extension" || fail "Dash to Dock did not start again: state $(extension_state "$dock_extension")"
}

# JavaScript for the top bar's button of the status item whose Id is the given one, null while there
# is none.
status_button_js() {
    echo "Object.entries(Main.panel.statusArea).find(([key, button]) => key.startsWith('appindicator-') &&
        button && button._indicator?.id === '$1')?.[1] ?? null"
}

# The label beside the icon of a status item, by its Id, as drawn; "(no item)" while the top bar
# has none, "(hidden)" while it is not shown, "(no label)" while it shows no text.
status_label() {
    shell_eval "
        const button = $(status_button_js "$1");
        if (!button)
            return '(no item)';
        if (!button.visible || !button.is_mapped())
            return '(hidden)';
        return button._label?.is_mapped() ? button._label.get_text() : '(no label)'"
}
has_status_label() {
    [ "$(status_label "$1")" = "$2" ]
}
has_no_status_item() {
    [ "$(status_label "$1")" = "(no item)" ]
}
# The bus name the top bar has the item from, by its Id.
status_item_name() {
    shell_eval "return ($(status_button_js "$1"))?._indicator.uniqueId ?? '(no item)'"
}

# Whether the status item's menu is open, and the labels of its items, "|" between them.
status_menu_open() {
    [ "$(shell_eval "return ($(status_button_js "$1"))?.menu.isOpen === true")" = true ]
}
status_menu_labels() {
    shell_eval "return ($(status_button_js "$1"))?.menu._getMenuItems()
        .map(item => item.label?.get_text() ?? '-').join('|') ?? '(no item)'"
}

# Clicks of the left button on the middle of an actor that the JavaScript expression gives, through
# the shell's virtual pointer: the pointer moves there, the button goes down and comes up a tenth of
# a second later, as a hand's does; a second click (a double click) follows the first's release
# after a tenth of a second. Says where; fails when the actor is not on the screen.
click_actor() {
    local clicks=${2:-1} answer
    answer=$(shell_eval "
        const actor = $1;
        if (!actor || !actor.is_mapped())
            return 'not shown';
        const [x, y] = actor.get_transformed_position();
        const [width, height] = actor.get_transformed_size();
        globalThis.kelvoraPointer ??= Clutter.get_default_backend().get_default_seat()
            .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        // mutter 43 takes Clutter's button numbers here and makes them evdev codes itself: BTN_LEFT
        // (0x110) would arrive as an unknown button 0x21b
        const left = Clutter.BUTTON_PRIMARY;
        const button = state => () => {
            kelvoraPointer.notify_button(GLib.get_monotonic_time(), left, state);
            return GLib.SOURCE_REMOVE;
        };
        kelvoraPointer.notify_absolute_motion(GLib.get_monotonic_time(), x + width / 2, y + height / 2);
        button(Clutter.ButtonState.PRESSED)();
        GLib.timeout_add(GLib.PRIORITY_DEFAULT, 100, button(Clutter.ButtonState.RELEASED));
        for (let click = 1; click < $clicks; ++click) {
            GLib.timeout_add(GLib.PRIORITY_DEFAULT, 200 * click, button(Clutter.ButtonState.PRESSED));
            GLib.timeout_add(GLib.PRIORITY_DEFAULT, 200 * click + 100, button(Clutter.ButtonState.RELEASED));
        }
        return 'at ' + Math.round(x + width / 2) + ',' + Math.round(y + height / 2)")
    [[ "$answer" == at* ]] || return 1
    echo "$answer"
}

# A click on a status item in the top bar, by its Id; a double click with a second argument 2.
# What follows is the extension's (46, indicatorStatusIcon.js): a click opens the item's menu, at
# once, or after the double-click time (400 ms) once the item has taken an Activate; a double click
# calls Activate (after ProvideXdgActivationToken with the click's time). An item with an empty menu
# takes an Activate at its first click, whose press and release count as two until then, and at
# double clicks only after that.
click_status_item() {
    click_actor "$(status_button_js "$1")" "${2:-1}"
}

# A click on the item of the status item's open menu that reads the given label.
click_status_menu_item() {
    click_actor "($(status_button_js "$1"))?.menu.isOpen &&
        ($(status_button_js "$1")).menu._getMenuItems().find(item => item.label?.get_text() === '$2')"
}

# How often the status icons have dropped the item registered by the given bus name. Extension 46
# reads a new item's properties and, at the same time, starts watching its name; when the watch
# reports the owner after the properties came, it forgets two of them and fails on the next read
# ("While initalizing proxy for NAME: Error: Argument two may not be null" in the shell's log), and
# the item is gone about a second after it was registered. That met one in seven registrations by
# bus name of a quick Python item here (21 of 136), none of 25 registered by object path, whose
# name the extension does not watch.
status_item_drops() {
    grep -c -F "While initalizing proxy for $1: " "$session_dir/shell.log" || true
}

