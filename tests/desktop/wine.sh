# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced by scripts/windows.sh and the tests under Wine: Wine's programs, quiet, and a prefix made
# with the tests' fonts.

wine=${KELVORA_WINE:-/usr/lib/wine/wine64}
wineserver=${KELVORA_WINESERVER:-/usr/lib/wine/wineserver}
# no prompts to install Wine's .NET and HTML engines, which nothing here uses
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# A faked clock (session.sh) leaves Wine's files their real times: shifted with it, Wine's own
# files look changed, and every start of a Windows program updates the prefix first, for seconds.
export NO_FAKE_STAT=1

# Makes a fresh Wine prefix in the given folder and sets WINEPREFIX to it, and the tests' fonts for
# all that Wine runs from here on. Wine records in its prefix every font that fontconfig shows it,
# at the prefix's first start and at any start that sees more, and loads them all at every start
# after: with a full desktop's 2,565 fonts the program's window took 18 s to show, and 2.5 s with
# the tests' fonts from the prefix's first start.
make_wine_prefix() {
    export WINEPREFIX=$1
    export FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/fonts.conf XDG_CACHE_HOME=$1.cache
    rm -rf "$WINEPREFIX" "$XDG_CACHE_HOME"
    "$wine" wineboot -u >/dev/null 2>&1
    "$wineserver" -w
}

# The test's desktop session (session.sh) with a fresh Wine prefix and a Wine server of its own,
# started without the faked clock, since its programs would inherit it; both end with the test.
start_wine_session() {
    start_session
    make_wine_prefix "$session_dir/wine"
    trap 'stop_wine_session' EXIT
    "$wineserver" -p
}

stop_wine_session() {
    "$wineserver" -k 2>/dev/null || true
    stop_session
}

# Wine's windows name their program in WM_CLASS ("kelvora.exe", "kelvora.exe"); the first managed
# one is the main window.
windows_of_kelvora() {
    windows_of_class kelvora.exe.kelvora.exe
}
has_kelvora_window() {
    [ -n "$(windows_of_kelvora)" ]
}
has_no_kelvora_window() {
    ! has_kelvora_window
}
# The main window of the program just started, once it shows: $window.
wait_for_kelvora_window() {
    wait_until 30 has_kelvora_window || fail "no window for the program within 30 s"
    window=$(windows_of_kelvora | head -n 1)
}

# Wine sees the Unix root as drive Z:.
windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}
