#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian package, installs it with apt-get the way a user would, and removes it.
# It changes the system, so it runs only as root and skips otherwise (exit status 77).
# Usage: tst_package.sh build-directory
set -euo pipefail
build=$1
[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' kelvora 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: a kelvora package is installed here already; it is left alone"
    exit 77
fi

packages=$(mktemp -d)
trap 'rm -rf "$packages"; apt-get remove -y -qq kelvora >/dev/null 2>&1 || true' EXIT
(cd "$packages" && cpack -G DEB --config "$(realpath "$build")/CPackConfig.cmake" >/dev/null)
deb=$(echo "$packages"/kelvora_*.deb)
[ -f "$deb" ] || { echo "FAIL: no package made"; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
[[ "$depends" == *libqt6widgets6* ]] || { echo "FAIL: Depends lacks the Qt libraries: $depends"; exit 1; }
echo "ok - $(basename "$deb") depends on: $depends"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
[ -x /usr/bin/kelvora ] || { echo "FAIL: /usr/bin/kelvora is missing after the install"; exit 1; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/kelvora 2>/dev/null && { echo "FAIL: ran without a display"; exit 1; }
echo "ok - apt-get installed it: /usr/bin/kelvora starts and knows it has no display"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kelvora >/dev/null
[ ! -e /usr/bin/kelvora ] || { echo "FAIL: /usr/bin/kelvora is left after the removal"; exit 1; }
leftovers=$(find /usr/share/applications /usr/share/metainfo /usr/share/icons/hicolor -name 'io.github.kelvora.*' | head -3)
[ -z "$leftovers" ] || { echo "FAIL: left after the removal: $leftovers"; exit 1; }
echo "ok - apt-get removed it cleanly"
