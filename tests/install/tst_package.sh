#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian package and checks it as Debian would: lintian's pedantic checks and the
# hardening of the packaged program. Then it installs the package with apt-get the way a user would,
# and removes it; that changes the system, so it runs only as root and is skipped otherwise (exit
# status 77, once the checks before it have passed).
# Usage: tst_package.sh build-directory
set -euo pipefail
build=$(realpath "$1")

packages=$(mktemp -d)
installed=false
cleanup() {
    rm -rf "$packages"
    if $installed; then
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -qq kelvora >/dev/null 2>&1 || true
    fi
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

(cd "$packages" && cpack -G DEB --config "$build/CPackConfig.cmake" >/dev/null)
deb=$(echo "$packages"/kelvora_*.deb)
[ -f "$deb" ] || fail "no package made"
depends=$(dpkg-deb --field "$deb" Depends)
[[ "$depends" == *libqt6widgets6* ]] || fail "Depends lacks the Qt libraries: $depends"
echo "ok - $(basename "$deb") depends on: $depends"

# Every tag lintian knows, the informational and pedantic ones included; an error or a warning
# fails, and the README says why any other tag that is left may stay.
tags=$(lintian --pedantic --display-info --fail-on none "$deb" 2>"$packages/lintian.err") \
    || fail "lintian did not run: $(cat "$packages/lintian.err")"
if grep -q '^[EW]:' <<<"$tags"; then
    fail "lintian --pedantic finds errors or warnings:
$tags"
fi
echo "ok - lintian --pedantic: no error or warning; $(grep -c . <<<"$tags" || true) other tags${tags:+:
$tags}"

dpkg-deb -x "$deb" "$packages/root"
version=$(dpkg-deb --field "$deb" Version)
zcat "$packages/root/usr/share/doc/kelvora/changelog.gz" >"$packages/changelog"
[ "$(dpkg-parsechangelog -l "$packages/changelog" -S Version)" = "$version" ] \
    || fail "the changelog's latest entry is not version $version: $(head -1 "$packages/changelog")"
echo "ok - the changelog's latest entry is the package's version, $version"

# Debian 12's C library start files (crti.o, Scrt1.o) are built without control-flow protection, so
# the linker rightly leaves its mark off every program linked there (ls and Qt's own libraries
# included), and hardening-check cannot see it. The program's own code has it: each of its
# functions begins with the instruction that marks an allowed target of an indirect branch.
program=$packages/root/usr/bin/kelvora
report=$(hardening-check --nocfprotection "$program") || fail "hardening-check:
$report"
echo "ok - hardening-check --nocfprotection passes on the packaged program:
$report"
if [ "$(dpkg --print-architecture)" = amd64 ]; then
    # without the protection only the compiler's start files bring a few
    targets=$(objdump -d --no-show-raw-insn "$program" | grep -c endbr64 || true)
    [ "$targets" -ge 100 ] || fail "only $targets endbr64 in the program: built without -fcf-protection"
    echo "ok - control-flow protection: $targets functions begin with endbr64"
fi

[ "$(id -u)" -eq 0 ] || { echo "skipped: installing a package needs root"; exit 77; }
if dpkg-query -W -f='${Status}' kelvora 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: a kelvora package is installed here already; it is left alone"
    exit 77
fi
# another install may hold the package lock for a while: wait for it rather than fail
installed=true
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null
[ -x /usr/bin/kelvora ] || fail "/usr/bin/kelvora is missing after the install"
answer=$(/usr/bin/kelvora --version) && [ "$answer" = "kelvora $version" ] \
    || fail "/usr/bin/kelvora --version says '$answer', not 'kelvora $version'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/kelvora 2>/dev/null && fail "ran without a display"
echo "ok - apt-get installed it: /usr/bin/kelvora answers --version and knows it has no display"

DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 remove -y -qq kelvora >/dev/null
installed=false
[ ! -e /usr/bin/kelvora ] || fail "/usr/bin/kelvora is left after the removal"
leftovers=$(find /usr/share/applications /usr/share/metainfo /usr/share/icons/hicolor /usr/share/man/man1 \
    -name 'io.github.kelvora.*' -o -name 'kelvora.1*' 2>/dev/null | head -3 || true)
[ -z "$leftovers" ] || fail "left after the removal: $leftovers"
echo "ok - apt-get removed it cleanly"
