#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The game natively on Wayland (tests/wayland/spiel.py): under weston, which
# draws no title bars (as GNOME), and under sway, where the game is played
# through the compositor's own input to its first answer.
#   scripts/wayland.sh [build dir]   screenshots go to <build>/wayland-screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[[ -x $build/app/wissolant ]] || { echo "no $build/app/wissolant; build first" >&2; exit 1; }
fotos="$build/wayland-screenshots"
rm -rf "$fotos"
exec /usr/bin/python3 tests/wayland/spiel.py "$build/app/wissolant" "$fotos"
