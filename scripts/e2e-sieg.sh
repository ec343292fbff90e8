#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one whole game to victory in a real window, reading the questions
# through the accessibility tree (tests/e2e/sieg.py); with --tasten, with
# keys alone, each number key taken from the key hints in a screenshot
# (tests/e2e/sieg_tasten.py). Brings up its own X server, window manager,
# D-Bus session and accessibility bus.
#   scripts/e2e-sieg.sh [--tasten] [build dir] [first display number, default 140; 150 with --tasten]
# Screenshots go to <build>/e2e-sieg-screenshots or <build>/e2e-tasten-screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
art=sieg
anzeige=140
if [[ ${1:-} == --tasten ]]; then
  art=tasten
  anzeige=150
  shift
fi
build=${1:-build}
[[ -x $build/app/wissolant ]] || { echo "no $build/app/wissolant; build first" >&2; exit 1; }
fotos="$build/e2e-$art-screenshots"
rm -rf "$fotos"
skript=tests/e2e/sieg.py
[[ $art == tasten ]] && skript=tests/e2e/sieg_tasten.py
exec /usr/bin/python3 "$skript" "$build/app/wissolant" "$fotos" questions/fragenkatalog.txt "${2:-$anzeige}"
