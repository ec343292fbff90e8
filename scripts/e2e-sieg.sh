#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one whole game to victory in a real window, reading the questions
# through the accessibility tree (tests/e2e/sieg.py); with --tasten, with
# keys alone, each number key taken from the key hints in a screenshot
# (tests/e2e/sieg_tasten.py); with --hoeren, by ear: Orca reads the game
# aloud through speech-dispatcher and espeak-ng, and every key follows from
# what it said (tests/e2e/vorlesen.py): a victory, a defeat and a time-out.
# Brings up its own X server, window manager, D-Bus session and
# accessibility bus (and for --hoeren a sound server and the speech stack).
#   scripts/e2e-sieg.sh [--tasten|--hoeren] [build dir] [first display number,
#                       default 140; 150 with --tasten, 160 with --hoeren]
# Screenshots go to <build>/e2e-sieg-screenshots, <build>/e2e-tasten-screenshots
# or <build>/e2e-hoeren-screenshots (with Orca's and speech-dispatcher's logs).
set -euo pipefail
cd "$(dirname "$0")/.."
art=sieg
anzeige=140
if [[ ${1:-} == --tasten ]]; then
  art=tasten
  anzeige=150
  shift
elif [[ ${1:-} == --hoeren ]]; then
  art=hoeren
  anzeige=160
  shift
fi
build=${1:-build}
[[ -x $build/app/wissolant ]] || { echo "no $build/app/wissolant; build first" >&2; exit 1; }
fotos="$build/e2e-$art-screenshots"
rm -rf "$fotos"
skript=tests/e2e/sieg.py
[[ $art == tasten ]] && skript=tests/e2e/sieg_tasten.py
[[ $art == hoeren ]] && skript=tests/e2e/vorlesen.py
exec /usr/bin/python3 "$skript" "$build/app/wissolant" "$fotos" questions/fragenkatalog.txt "${2:-$anzeige}"
