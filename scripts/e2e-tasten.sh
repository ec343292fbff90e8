#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one whole game to victory in a real window with keys alone, taking
# the number key of each answer from the key hints in a screenshot
# (tests/e2e/sieg_tasten.py); brings up its own X server, window manager,
# D-Bus session and accessibility bus.
#   scripts/e2e-tasten.sh [build dir] [first display number, default 150]
# Screenshots go to <build>/e2e-tasten-screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[[ -x $build/app/wissolant ]] || { echo "no $build/app/wissolant; build first" >&2; exit 1; }
fotos="$build/e2e-tasten-screenshots"
rm -rf "$fotos"
exec /usr/bin/python3 tests/e2e/sieg_tasten.py "$build/app/wissolant" "$fotos" questions/fragenkatalog.txt "${2:-150}"
