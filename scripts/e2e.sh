#!/usr/bin/env bash
# Plays one game in a real window under a virtual X server with a window
# manager (so windows take the focus as on a desktop); see tests/e2e/spiel.sh.
#   scripts/e2e.sh [build dir]     default build; screenshots go to <build>/e2e-screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[[ -x $build/app/wissolant ]] || { echo "no $build/app/wissolant; build first" >&2; exit 1; }
fotos="$build/e2e-screenshots"
rm -rf "$fotos"
# shellcheck disable=SC2016
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  for i in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  bash tests/e2e/spiel.sh "$0" "$1"; rc=$?
  kill $wm 2>/dev/null
  exit $rc' "$build/app/wissolant" "$fotos"
