#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Installs into a fresh prefix and checks what a desktop finds there: the program, its desktop
# entry, its AppStream metainfo and its icons, all named by one id, and both validators' word; and
# what a terminal finds: the manual page, which man renders without a warning.
# Usage: tst_install.sh build-directory id
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kelvora share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/kelvora.1.gz share/doc/kelvora/copyright share/doc/kelvora/changelog.gz; do
    [ -f "$prefix/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
done
[ -x "$prefix/bin/kelvora" ] || { echo "FAIL: bin/kelvora is not executable"; exit 1; }
echo "ok - installed $(find "$prefix" -type f | wc -l) files under bin/ and share/"

# as lintian reads a page: every warning groff knows, at a terminal's width
page=$prefix/share/man/man1/kelvora.1.gz
warnings=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 groff -man -ww -z -Tutf8 2>&1)
[ -z "$warnings" ] || { echo "FAIL: groff warns about the manual page: $warnings"; exit 1; }
whatis=$(lexgrog "$page") || { echo "FAIL: lexgrog finds no NAME line: $whatis"; exit 1; }
echo "ok - the manual page renders without warnings; ${whatis#*: }"

desktop-file-validate "$prefix/share/applications/$id.desktop"
echo "ok - desktop-file-validate passes"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "ok - appstreamcli validate passes"
