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

# Makes a fresh Wine prefix in the given folder and sets WINEPREFIX to it. Wine records in a new
# prefix every font that fontconfig shows it at the prefix's first start, and loads them all at
# every start after: on a machine with a full desktop's 2,600 fonts the program's window took 26 s
# to show, and fonts pinned later do not undo it. So the prefix is made with the tests' fonts.
make_wine_prefix() {
    export WINEPREFIX=$1
    rm -rf "$WINEPREFIX"
    FONTCONFIG_FILE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/fonts.conf XDG_CACHE_HOME=$WINEPREFIX.cache \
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

# Wine sees the Unix root as drive Z:.
windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}
