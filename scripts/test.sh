#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds with warnings as errors, and runs every test, the ones on a
# real desktop included (they start their own Xvfb and window manager; no display is needed).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"

kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}" "${KELVORA_DESKTOP_PACKAGES[@]}" \
    "${KELVORA_ACCESSIBILITY_PACKAGES[@]}" "${KELVORA_INSTALL_PACKAGES[@]}"
kelvora_build build-tests -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cd "$(dirname "${BASH_SOURCE[0]}")/../build-tests"
ctest --output-on-failure
