#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KelVora developers
# SPDX-License-Identifier: MIT
#
# The translators' template holds every text that the sources give tr(), and none that they no
# longer do: a text added without updating it would never reach a translator.
# Usage: translations.sh path/to/lupdate source-folder translations/kelvora.ts
set -euo pipefail
lupdate=$1 sources=$2 template=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$lupdate" -silent -no-obsolete -locations none -recursive "$sources" -ts "$scratch/now.ts"
# each text by its context, in one order whatever order lupdate read the files in
texts() {
    python3 - "$1" <<'PY'
import sys
import xml.etree.ElementTree as tree
for context in tree.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        print(f"{name}\t{message.findtext('source')!r}")
PY
}
if ! difference=$(diff <(texts "$template" | sort) <(texts "$scratch/now.ts" | sort)); then
    echo "FAIL: $template is not the sources' ('<' only in it, '>' only in the sources):"
    echo "$difference"
    echo "Update it with: cmake --build BUILD --target update_translations"
    exit 1
fi
echo "ok - $template holds the $(texts "$template" | wc -l) texts that the sources translate"
