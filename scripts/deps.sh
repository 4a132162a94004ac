# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Sourced by the other scripts: installs the Debian packages they name when they are missing.

# The packages that building and running need, lupdate and lrelease for the translations among
# them, and Qt's own translations (its dialogs' buttons) that the program loads beside its own; the
# scripts add their own to these.
KELVORA_BUILD_PACKAGES=(g++ make cmake qt6-base-dev qt6-tools-dev qt6-l10n-tools libxcb1-dev qt6-qpa-plugins
    qt6-translations-l10n fonts-liberation)
# The other desktops' window managers that the window test runs under: GNOME's, KDE Plasma's with
# its default frame, and MATE's with the settings and theme it will not start without.
KELVORA_WINDOW_MANAGERS=(mutter kwin-x11 kwin-style-breeze marco mate-settings-daemon-common mate-themes)
# What the tests drive a real desktop with: openbox and XFCE's xfwm4 besides those, the fonts the
# tests pin, the sources of a named locale that a test needs on a machine that has none (locales),
# a session bus (dbus-x11 also stands for the session bus that xfwm4's settings service asks for,
# where apt would otherwise choose one that brings systemd), a notification server (dunst), what
# starts a session's autostart entries (dex), XFCE's session manager for a real logout
# (xfce4-session), xrdb for the display's scale, and two XEmbed trays for the status item where no
# StatusNotifierWatcher runs (tint2's and trayer).
KELVORA_DESKTOP_PACKAGES=(xvfb xauth openbox xfwm4 dbus-x11 xdotool wmctrl x11-utils faketime imagemagick mount locales
    fonts-dejavu-core dunst dex xfce4-session x11-xserver-utils tint2 trayer "${KELVORA_WINDOW_MANAGERS[@]}")
# GNOME Shell 43 without a screen on Wayland, with XWayland, and the GTK window typed into beside
# KelVora (zenity); the shell's own fonts; the dock and the status icons that Ubuntu adds to it.
KELVORA_GNOME_PACKAGES=(gnome-shell gnome-session-bin xwayland fonts-cantarell libgtk-3-bin zenity
    gnome-shell-extension-dashtodock gnome-shell-extension-appindicator)
# KDE Plasma's desktop shell, whose default panel (the icons-only task manager) the tests read the
# launcher's count from; kwin_x11 is among the window managers above.
KELVORA_PLASMA_PACKAGES=(plasma-desktop)
# How the tests read the program as a screen reader does: the AT-SPI bus and a client for it.
KELVORA_ACCESSIBILITY_PACKAGES=(dbus-bin at-spi2-core python3-pyatspi)
# The tests' second build, with AddressSanitizer and UndefinedBehaviorSanitizer, and its fuzzer:
# clang with its runtimes (libFuzzer among them), and the symbolizer that names the code in a report.
KELVORA_SANITIZE_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14)
# What the install tests use: the validators, what cpack needs to find library dependencies, Debian's
# package checker and its hardening-check (in devscripts), and man's renderer and whatis reader.
KELVORA_INSTALL_PACKAGES=(desktop-file-utils appstream dpkg-dev file lintian devscripts groff-base man-db)

# The languages the program is translated into, as the names of translations/kelvora_LANG.ts.
kelvora_languages() {
    local top ts
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    for ts in "$top"/translations/kelvora_*.ts; do
        ts=${ts##*/kelvora_}
        echo "${ts%.ts}"
    done
}

# The folder of the host's Qt translations (qt6-translations-l10n), e.g. /usr/share/qt6/translations.
kelvora_qt_translations() {
    /usr/lib/qt6/bin/qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null || echo /usr/share/qt6/translations
}

kelvora_install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    # another install may hold the package lock for a while: wait for it rather than fail
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# How many tests a suite runs at once: four a core, as most of a desktop test's time is spent
# waiting, unless KELVORA_TEST_JOBS says another number.
kelvora_test_jobs() {
    echo "${KELVORA_TEST_JOBS:-$(($(nproc) * 4))}"
}

# Configures and builds into the given folder, with any further CMake options.
kelvora_build() {
    local top build_dir=$1
    shift
    top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    cmake -S "$top" -B "$top/$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$top/$build_dir" --parallel "$(nproc)"
}
