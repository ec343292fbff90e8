#!/usr/bin/env bash
# Plays one game in a real window under a virtual X server with a window
# manager (so windows take the focus as on a desktop); see tests/e2e/spiel.sh.
# The game starts only once openbox has finished starting up.
#   scripts/e2e.sh [build dir]     default build; screenshots go to <build>/e2e-screenshots
# WISSOLANT_XVFB_NR: the first X display number to try (default 99).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xsitzung.sh
source scripts/xsitzung.sh
build=${1:-build}
[[ -x $build/app/wissolant ]] || { echo "no $build/app/wissolant; build first" >&2; exit 1; }
fotos="$build/e2e-screenshots"
rm -rf "$fotos"
# shellcheck disable=SC2016
unter_xvfb bash -c '
  source scripts/xsitzung.sh
  openbox_bereit || exit 1
  rc=0
  bash tests/e2e/spiel.sh "$0" "$1" || rc=$?
  kill "$wm_pid" 2>/dev/null
  exit $rc' "$build/app/wissolant" "$fotos"
