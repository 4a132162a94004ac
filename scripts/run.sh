#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Installs what is missing, builds, and starts KelVora. The log "kelvora.log" lands in the folder
# this is started from.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/deps.sh"

kelvora_install_missing "${KELVORA_BUILD_PACKAGES[@]}"
kelvora_build build -DBUILD_TESTING=OFF >/dev/null
exec "$(dirname "${BASH_SOURCE[0]}")/../build/kelvora"
