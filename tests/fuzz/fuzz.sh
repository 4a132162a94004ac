#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# Runs a fuzzer from its committed corpus for a time or a count of inputs, whichever ends first
# (-1 inputs: no limit). What it finds goes to a temporary corpus, so the
# committed one stays as it is. A fault ends it with an error status and the input that caused it.
# Usage: fuzz.sh path/to/fuzzer path/to/corpus SECONDS INPUTS
set -euo pipefail
fuzzer=$1
corpus=$2
seconds=$3
inputs=$4
# what a fuzzer writes, and flushes to disk, costs next to nothing in memory
[ -w /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"

# libFuzzer's own timeout counts whole seconds and catches a hang; the target-date fuzzer holds each
# input to 50 ms of CPU, in the fastest of a few runs when the first one is over
"$fuzzer" -max_total_time="$seconds" -runs="$inputs" -timeout=1 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$corpus"
