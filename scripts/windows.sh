#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Builds KelVora for 64-bit Windows on Debian 12: cross-builds Qt once from Debian's own qt6-base
# source with MinGW-w64 and keeps it in a cache, builds kelvora.exe against it, lays out
# build-windows/kelvora-windows.zip and builds the installer build-windows/kelvora-setup.exe with
# NSIS, and runs the tests under Wine.
#
#   scripts/windows.sh              all of it
#   scripts/windows.sh qt           only the cached Qt (the long first step)
#   scripts/windows.sh --if-cached  all of it when the cached Qt is there, else one line and status 0
#
# KELVORA_WINDOWS_CACHE chooses the cache folder (default ~/.cache/kelvora-windows).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${KELVORA_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvora-windows}
build=$top/build-windows
mode=${1:-all}

# qt6-translations-l10n: Qt's own translations for the zip, which the Windows Qt built from Debian's
# qtbase source has none of; qt6-l10n-tools: the lrelease that builds the program's into it
KELVORA_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build dpkg-dev qt6-base-dev zip nsis
    qt6-translations-l10n qt6-l10n-tools qt6-tools-dev)
# fonts-wine: Wine's own copies of the Windows faces, "MS Sans Serif" among them
KELVORA_WINE_PACKAGES=(wine64 fonts-wine unzip)

# What the Windows build of Qt needs for a widgets program and its tests, and no more: Network for
# its local sockets only, the hand-over from a second start to the running one. Its third
# party libraries are its own bundled copies, so that the DLLs need nothing from the system but
# Windows. Direct2D stays on because the Windows platform plugin's DirectWrite font database is
# built only with it; its own platform plugin (Direct2D 1.1) is not wanted. OpenGL goes the way
# configure's -no-opengl takes it (INPUT_opengl), with dynamic OpenGL named too: the Windows plugin
# does not build with OpenGL off and dynamic OpenGL on.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_printsupport=OFF
    -DINPUT_ssl=no -DFEATURE_http=OFF -DFEATURE_brotli=OFF -DFEATURE_gssapi=OFF -DFEATURE_libproxy=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
)

qt_build_time="half an hour on an idle 2-core machine, the first time"

# Without any Qt in the cache there is nothing to install for.
if [ "$mode" = --if-cached ] && ! compgen -G "$cache/qt-*/prefix/.complete" >/dev/null; then
    echo "Windows build skipped: no cross-built Qt in $cache; scripts/windows.sh builds it ($qt_build_time)"
    exit 0
fi
kelvora_install_missing "${KELVORA_WINDOWS_PACKAGES[@]}"

# The cross build uses the host Qt's moc, rcc and uic, so it must be the very same version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
qt_key=$(printf '%s\n' "$qt_version" "$compiler" "${qt_options[@]}" | cat - "$top/scripts/windows/mingw-w64.cmake" |
    sha256sum | cut -c 1-12)
qt_dir=$cache/qt-${qt_version%%+*}-$qt_key
qt_prefix=$qt_dir/prefix

# Fetches the source package through an apt state of its own, so the system's lists stay as they are.
fetch_qt_source() {
    local apt=$cache/apt uri suite
    # the machine's own Debian mirror, as its apt sources name it
    uri=$(grep -h -E '^(URIs:|deb )' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
        grep -v -- '-security' | grep -o -m 1 -E 'https?://[^ ]+' || true)
    [ -n "$uri" ] || { echo "No Debian mirror found in /etc/apt/sources.list*" >&2; exit 1; }
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/src"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite main" >"$apt/sources.list"
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    # as root apt downloads as the _apt user, who may not enter a private cache folder
    options+=(-o APT::Sandbox::User="$(id -un)")
    apt-get "${options[@]}" update -qq
    (cd "$apt/src" && apt-get "${options[@]}" source --download-only -qq "qt6-base=$qt_version")
    rm -rf "$qt_dir/src"
    # apt has checked the files against the mirror's signed release; dpkg-source has no key for the
    # uploader's own signature and would only warn
    dpkg-source --no-check -x "$apt/src/qt6-base_${qt_version#*:}.dsc" "$qt_dir/src" >/dev/null
    rm -f "$qt_dir"/*.orig.tar.*
}

build_qt() {
    [ -f "$qt_prefix/.complete" ] && return 0
    mkdir -p "$qt_dir"
    exec 9>"$qt_dir/lock"
    flock 9
    [ -f "$qt_prefix/.complete" ] && return 0
    local started=$SECONDS
    echo "Building Qt $qt_version for Windows in $qt_dir (log: $qt_dir/build.log); the first time takes long" >&2
    [ -f "$qt_dir/src/CMakeLists.txt" ] || fetch_qt_source
    # Qt's long build runs at the lowest priority, so that the machine stays usable meanwhile; the
    # program's own build, a part of every test run, does not: beside other work it would starve.
    # A build folder left by a stopped run is resumed where it stopped.
    if [ ! -f "$qt_dir/build/CMakeCache.txt" ]; then
        nice -n 19 cmake -S "$qt_dir/src" -B "$qt_dir/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$top/scripts/windows/mingw-w64.cmake" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}" >>"$qt_dir/build.log" 2>&1 ||
            { tail -n 30 "$qt_dir/build.log" >&2; rm -f "$qt_dir/build/CMakeCache.txt"; exit 1; }
    fi
    nice -n 19 cmake --build "$qt_dir/build" >>"$qt_dir/build.log" 2>&1 || { tail -n 30 "$qt_dir/build.log" >&2; exit 1; }
    rm -rf "$qt_prefix"
    cmake --install "$qt_dir/build" --strip >>"$qt_dir/build.log" 2>&1 || { tail -n 30 "$qt_dir/build.log" >&2; exit 1; }
    echo "Qt built in $(((SECONDS - started) / 60)) min" | tee -a "$qt_dir/build.log" >&2
    touch "$qt_prefix/.complete"
}

if [ "$mode" = --if-cached ] && [ ! -f "$qt_prefix/.complete" ]; then
    echo "Windows build skipped: the cached Qt is not for Qt $qt_version and this compiler; scripts/windows.sh builds it ($qt_build_time)"
    exit 0
fi
build_qt
[ "$mode" = qt ] && exit 0

# the real-window test runs on the same virtual desktop as the Linux ones
kelvora_install_missing "${KELVORA_WINE_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}"
source "$top/tests/desktop/wine.sh"

build_kelvora() {
    local started=$SECONDS
    # KelVora's own code with -O2 (CMake's Release would give -O3), Qt's DLLs with -Os: the DLLs
    # are nearly all of the download
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_TOOLCHAIN_FILE="$top/scripts/windows/mingw-w64.cmake" -DCMAKE_FIND_ROOT_PATH="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$top/scripts/windows/wine-run.sh" \
        -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    cmake --build "$build"
    echo "kelvora.exe and its tests built in $((SECONDS - started)) s" >&2
}

# The licences of what the zip holds from Qt: Qt's own and those of the libraries built into its DLLs.
qt_third_party_notices() {
    python3 - "$qt_dir/src/src" <<'PYTHON'
import json, pathlib, sys
root = pathlib.Path(sys.argv[1])
# what this Qt builds into Core, Gui, Widgets and the Windows plugins
used = ["corelib/text", "corelib/kernel", "corelib/tools", "gui/painting", "gui/text"] + [
    "3rdparty/" + name for name in ("blake2", "double-conversion", "easing", "freetype", "harfbuzz-ng", "icc",
    "libpng", "md4", "md4c", "md5", "pcre2", "pixman", "rfc6234", "sha1", "sha3", "tinycbor", "zlib")]
for folder in used:
    # Qt's attribution files hold line breaks inside strings
    entries = json.loads((root / folder / "qt_attribution.json").read_text(), strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        print("=" * 78)
        print(entry["Name"], entry.get("Version", ""))
        print("License:", entry.get("License", ""))
        print(entry.get("Copyright", "").strip())
        print()
        if "LicenseFile" in entry:
            print((root / folder / entry["LicenseFile"]).read_text(errors="replace").strip())
            print()
PYTHON
}

# What every program the compiler builds needs beside it: GCC's runtime and the threads library.
mingw_runtime=(libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)

# A folder a Windows user unpacks and runs kelvora.exe from, zipped.
lay_out_zip() {
    local zip_dir=$build/zip/KelVora runtime
    rm -rf "$build/zip" "$build/kelvora-windows.zip"
    mkdir -p "$zip_dir/platforms" "$zip_dir/styles" "$zip_dir/licences" "$zip_dir/translations"
    cp "$build/kelvora.exe" "$zip_dir/"
    # Qt's own texts (the prompt's buttons) in each language the program speaks, where the program
    # looks for them beside itself; the translations are the same files on every platform
    local language
    for language in $(kelvora_languages); do
        cp "$(kelvora_qt_translations)/qtbase_$language.qm" "$zip_dir/translations/"
    done
    cp "$qt_prefix"/bin/Qt6{Core,Gui,Network,Widgets}.dll "$zip_dir/"
    cp "$qt_prefix/plugins/platforms/qwindows.dll" "$zip_dir/platforms/"
    cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$zip_dir/styles/"
    for runtime in "${mingw_runtime[@]}"; do
        cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")" "$zip_dir/"
    done
    x86_64-w64-mingw32-strip "$zip_dir"/*.dll "$zip_dir"/*.exe "$zip_dir"/*/*.dll

    sed -e "s/@QT_VERSION@/$qt_version/g" -e "s/@GCC_VERSION@/$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix | cut -d - -f 1)/g" \
        "$top/scripts/windows/README.txt" >"$zip_dir/README.txt"
    local licence
    for licence in LGPL-3.0-only GPL-2.0-only GPL-3.0-only Qt-GPL-exception-1.0; do
        cp "$qt_dir/src/LICENSES/$licence.txt" "$zip_dir/licences/Qt-$licence.txt"
    done
    qt_third_party_notices >"$zip_dir/licences/Qt-third-party.txt"
    cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$zip_dir/licences/MinGW-w64-GCC-runtime.txt"
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$zip_dir/licences/MinGW-w64-runtime.txt"
    # Notepad and the other Windows readers expect CR LF
    local text
    for text in "$zip_dir"/README.txt "$zip_dir"/licences/*.txt; do
        sed -i 's/\r*$/\r/' "$text"
    done
    (cd "$build/zip" && zip -q -X -r ../kelvora-windows.zip KelVora)
    echo "$build/kelvora-windows.zip: $(du -k "$build/kelvora-windows.zip" | cut -f1) KiB" >&2
}

# The installer, from the folder the zip holds: NSIS takes its files from lists written here, so
# that the uninstaller takes away exactly what this version put there, and nothing of the user's.
build_installer() {
    local outfile=$1 program=$build/zip/KelVora lists=$build/installer
    shift
    # file names as Windows writes them below the installation folder
    in_install_folder() {
        local name=${1#.}
        printf '$INSTDIR%s' "${name//\//\\}"
    }
    (
        cd "$program"
        local folder file
        for folder in $(find . -type d | sort); do
            echo "SetOutPath \"$(in_install_folder "$folder")\""
            for file in $(find "$folder" -maxdepth 1 -type f | sort); do
                echo "File \"$program/${file#./}\""
            done
        done >"$lists/install-files.nsh"
        {
            for file in $(find . -type f | sort); do
                echo "Delete \"$(in_install_folder "$file")\""
            done
            for folder in $(find . -mindepth 1 -type d | sort -r); do
                echo "RMDir \"$(in_install_folder "$folder")\""
            done
        } >"$lists/uninstall-files.nsh"
    )
    makensis -V2 -DBUILD="$build" -DICON="$top/data/icons/kelvora.ico" -DOUTFILE="$outfile" "$@" \
        "$top/scripts/windows/kelvora.nsi"
    echo "$outfile: $(du -k "$outfile" | cut -f1) KiB" >&2
}

# The unit tests, the unpacked program and the installer, side by side: each has a Wine prefix and
# server of its own, and the unit tests a display of their own.
run_tests() {
    local started=$SECONDS status=0 version older=0.0.1 outputs
    outputs=$(mktemp -d)
    # the installer, over an older version of itself
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    build_installer "$build/kelvora-setup-$older.exe" -DVERSION="$older" 2>/dev/null
    run_unit_tests >"$outputs/unit" 2>&1 &
    local unit=$!
    run_unpacked_program >"$outputs/program" 2>&1 &
    local program=$!
    bash "$top/tests/desktop/tst_installer.sh" "$build/kelvora-setup.exe" "$version" "$build/kelvora-setup-$older.exe" \
        "$older" >"$outputs/installer" 2>&1 &
    local installer=$!
    wait $unit || status=1
    wait $program || status=1
    wait $installer || status=1
    cat "$outputs/unit" "$outputs/program" "$outputs/installer"
    rm -rf "$outputs"
    echo "tests under Wine took $((SECONDS - started)) s" >&2
    return $status
}

run_unit_tests() {
    local status=0
    make_wine_prefix "$build/wine"
    # the unit tests find Qt's and the compiler's DLLs where they were built and installed
    local winepath runtime
    winepath=$(windows_path "$qt_prefix/bin")
    for runtime in "${mingw_runtime[@]}"; do
        winepath+=";$(windows_path "$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")")")")"
    done
    # the rendering test draws on a desktop, as Windows programs do; Wine's server keeps the
    # display of the program that started it, so it goes with the display. The display does not
    # reset between tests, when its last client has left: a test starting during a reset is refused.
    "$wineserver" -k 2>/dev/null || true
    WINEPATH=$winepath xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
        ctest --test-dir "$build" --output-on-failure --parallel "$(kelvora_test_jobs)" || status=1
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w
    return $status
}

# the real program as a user gets it: unpacked from the zip, nothing else on its path
run_unpacked_program() {
    local unpacked status=0
    unpacked=$(mktemp -d)
    unzip -q "$build/kelvora-windows.zip" -d "$unpacked"
    bash "$top/tests/desktop/tst_wine.sh" "$unpacked/KelVora/kelvora.exe" || status=1
    rm -rf "$unpacked"
    return $status
}

build_kelvora
lay_out_zip
build_installer "$build/kelvora-setup.exe"
run_tests
echo "scripts/windows.sh took $((SECONDS / 60)) min $((SECONDS % 60)) s" >&2
