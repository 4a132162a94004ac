#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The Windows installer under Wine, in a fresh prefix, as a user without administrator rights:
# a silent install of an older version without the sign-in entry (the files, the Start-menu
# shortcut's target and working folder, the entry under Settings > Apps); KelVora started through
# that shortcut, with a faked clock, writing kelvora.log into the shortcut's working folder; the
# current version installed over it while it runs (it is closed and started again, the log kept),
# then with the sign-in entry; and a silent uninstall while it runs, which leaves only the log.
# Usage: tst_installer.sh kelvora-setup.exe version older-kelvora-setup.exe older-version
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
setup=$(realpath "$1")
version=$2
older_setup=$(realpath "$3")
older_version=$4

start_wine_session

# the user's folders, as Windows names them and as they lie in the prefix
profile_windows="C:\\users\\$(id -un)"
profile=$WINEPREFIX/drive_c/users/$(id -un)
programs=$profile/AppData/Local/Programs/KelVora
log_folder=$profile/AppData/Local/KelVora
menu=$profile/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KelVora'

uninstall_entry() {
    "$wine" reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | awk '$2 ~ /^REG_/ { name = $1; $1 = $2 = ""; sub(/^ +/, ""); print name "=" $0 }'
}
entry_value() {
    uninstall_entry | sed -n "s/^$1=//p"
}
# a shortcut's field, as shortcut.py reads it
shortcut_field() {
    python3 "$here/shortcut.py" "$1" | sed -n "s/^$2=//p"
}
expect_shortcut() {
    local link=$1
    [ -f "$link" ] || fail "no shortcut ${link#"$profile"/}"
    [ "$(shortcut_field "$link" target)" = "$profile_windows\\AppData\\Local\\Programs\\KelVora\\kelvora.exe" ] ||
        fail "${link##*/} starts $(shortcut_field "$link" target)"
    [ "$(shortcut_field "$link" start_in)" = "$profile_windows\\AppData\\Local\\KelVora" ] ||
        fail "${link##*/} starts in $(shortcut_field "$link" start_in)"
}
install() {
    local status=0
    "$wine" "$@" || status=$?
    [ "$status" = 0 ] || fail "$* ended with status $status"
}

# What Explorer's Properties > Details shows of a program file: its version resource's strings.
version_string() {
    strings -el "$1" | grep -A1 -x "$2" | tail -n 1
}
for file in "$setup" "$(dirname "$setup")/kelvora.exe"; do
    [ "$(version_string "$file" ProductName)" = KelVora ] && [ "$(version_string "$file" ProductVersion)" = "$version" ] &&
        [ -n "$(version_string "$file" FileDescription)" ] ||
        fail "${file##*/} says it is $(version_string "$file" ProductName) $(version_string "$file" ProductVersion)"
    ok "${file##*/}: $(version_string "$file" ProductName) $(version_string "$file" ProductVersion), '$(version_string "$file" FileDescription)'"
done

# An older version, silently, without the sign-in entry.
install "$older_setup" /S /STARTATSIGNIN=no
for file in kelvora.exe Qt6Core.dll Qt6Gui.dll Qt6Network.dll Qt6Widgets.dll platforms/qwindows.dll uninstall.exe; do
    [ -f "$programs/$file" ] || fail "the install has no $file: $(ls -R "$programs")"
done
ok "installed into ${programs#"$profile"/}: $(find "$programs" -type f | wc -l) files"
expect_shortcut "$menu/KelVora.lnk"
ok "the Start-menu shortcut starts kelvora.exe in $(shortcut_field "$menu/KelVora.lnk" start_in)"
[ ! -e "$menu/StartUp/KelVora.lnk" ] || fail "a sign-in entry, though none was chosen"
ok "no sign-in entry when none is chosen"
[ "$(entry_value DisplayName)" = KelVora ] && [ "$(entry_value DisplayVersion)" = "$older_version" ] &&
    [ -n "$(entry_value Publisher)" ] && [[ "$(entry_value DisplayIcon)" == *'\kelvora.exe,0' ]] &&
    [[ "$(entry_value UninstallString)" == *'\uninstall.exe"' ]] && [ "$(entry_value EstimatedSize)" != 0x0 ] ||
    fail "the entry under Settings > Apps: $(uninstall_entry)"
ok "the entry under Settings > Apps: $(uninstall_entry | tr '\n' ' ')"

# Started through the Start-menu shortcut, as from the Start menu, on a clock a few seconds before
# its first counted minute.
start_with_clock_at "@2026-12-16 09:26:50" "$wine" start /unix "$menu/KelVora.lnk"
wait_until 30 has_kelvora_window || fail "no KelVora window after a start through its shortcut"
window=$(windows_of_kelvora | head -n 1)
wait_until 5 has_state "$window" Iconic || fail "not minimised at start: $(wm_state "$window")"
wait_until 20 holds "$log_folder/kelvora.log" "$first_minute_line" || fail "no first line in the shortcut's working folder: $(ls -A "$log_folder")"
ok "started through the shortcut: at the first counted minute ${log_folder#"$profile"/}/kelvora.log holds ${first_minute_line%$'\r\n'}"

# The current version over it while it runs: it is closed first and started again, the log stays.
install "$setup" /S
wait_until 10 bash -c "! wmctrl -lx | grep -q '^$window '" || fail "the running KelVora was not closed for the update"
wait_until 30 has_kelvora_window || fail "the KelVora closed for the update was not started again"
[ -s "$log_folder/kelvora.log" ] || fail "the update lost kelvora.log: $(ls -A "$log_folder")"
[ "$(entry_value DisplayVersion)" = "$version" ] || fail "after the update: $(uninstall_entry)"
[ ! -e "$menu/StartUp/KelVora.lnk" ] || fail "the update added a sign-in entry the user had not chosen"
ok "updated from $older_version to $version while running: closed, started again, the log kept, no sign-in entry added"

install "$setup" /S /STARTATSIGNIN=yes
expect_shortcut "$menu/StartUp/KelVora.lnk"
ok "with /STARTATSIGNIN=yes the sign-in entry starts kelvora.exe in $(shortcut_field "$menu/StartUp/KelVora.lnk" start_in)"
wait_until 30 has_kelvora_window || fail "KelVora does not run after the install"

# A silent uninstall while it runs. The uninstaller runs on from a copy of itself, so its end is
# awaited by its work.
install "$programs/uninstall.exe" /S
is_uninstalled() {
    [ ! -e "$programs" ] && [ -z "$(uninstall_entry)" ]
}
wait_until 30 is_uninstalled || fail "after the uninstall: $(ls -R "$programs" 2>&1) $(uninstall_entry)"
wait_until 10 has_no_kelvora_window || fail "KelVora still runs after the uninstall"
[ ! -e "$menu/KelVora.lnk" ] && [ ! -e "$menu/StartUp/KelVora.lnk" ] || fail "shortcuts left: $(ls -R "$menu")"
[ "$(ls -A "$log_folder" | tr '\n' ' ')" = "kelvora.log running runs.csv " ] || fail "the log folder holds $(ls -A "$log_folder")"
[ -z "$(ls -A "$log_folder/running")" ] || fail "runs left running: $(ls -A "$log_folder/running")"
# every run that an install or the uninstall closed, closed as its close button closes it
ends=$(awk -F, 'NR > 1 { print $5 }' "$log_folder/runs.csv" | sort | uniq -c | awk '{ print $2 "=" $1 }' | tr '\n' ' ')
[[ "$ends" =~ ^closed=[2-9]\ $ ]] || fail "the history of runs holds: $(cat "$log_folder/runs.csv")"
ok "uninstalled while running: KelVora closed, the program, its shortcuts and its entry gone, kelvora.log and the history of runs kept ($ends)"
