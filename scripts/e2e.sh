#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays one game in a real window under a virtual X server with a window
# manager (so windows take the focus as on a desktop); see tests/e2e/spiel.sh.
# The game starts only once openbox has finished starting up.
#   scripts/e2e.sh [build dir]     default build; screenshots go to <build>/e2e-screenshots
#   scripts/e2e.sh <build dir> <program> <screenshot dir> [<settings file>]
#                                  another program, such as an installed copy
#                                  whose settings file lands elsewhere
# A build for Windows (app/wissolant.exe) is played under Wine.
# WISSOLANT_XVFB_NR: the first X display number to try (default 99).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xsitzung.sh
source scripts/xsitzung.sh
build=${1:-build}
programm=${2:-$build/app/wissolant}
[[ -z ${2:-} && -f $build/app/wissolant.exe ]] && programm=$build/app/wissolant.exe
[[ -f $programm ]] || { echo "no $programm; build first" >&2; exit 1; }
fotos=${3:-$build/e2e-screenshots}
rm -rf "$fotos"
# shellcheck disable=SC2016
unter_xvfb bash -c '
  source scripts/xsitzung.sh
  openbox_bereit || exit 1
  rc=0
  bash tests/e2e/spiel.sh "$@" || rc=$?
  kill "$wm_pid" 2>/dev/null
  exit $rc' _ "$programm" "$fotos" ${4:+"$4"}
