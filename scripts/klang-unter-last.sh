#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The splash's sound on a busy machine: runs the recorded sound test
# (tst_klang_pulse: the whole clip through a private PulseAudio server and a
# private pipewire-pulse, gaps counted, and the stop) several times in a row
# while every core is loaded by other work: one busy loop per core at nice 0,
# and the whole CTest suite of the same build, -j<cores>, over and over beside
# it. Not part of scripts/test.sh (ten runs take some fifteen minutes).
#   scripts/klang-unter-last.sh [build dir] [runs]     default: build, 10
# One line per run with what the test saw, then "Läufe: N bestanden, M
# fehlgeschlagen"; exits non-zero if any run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
laeufe=${2:-10}
kerne=$(nproc)
test -x "$build/tests/app/tst_klang_pulse" || {
  echo "$build/tests/app/tst_klang_pulse fehlt; erst bauen (scripts/test.sh)" >&2
  exit 2
}

last=()
ende() {
  for p in "${last[@]}"; do kill -- "-$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap ende EXIT
for ((i = 0; i < kerne; i++)); do
  setsid nice -n 0 bash -c 'while :; do :; done' &
  last+=($!)
done
setsid bash -c "cd '$build' && while :; do QT_QPA_PLATFORM=offscreen ctest -j$kerne >/dev/null 2>&1 || true; done" &
last+=($!)
sleep 5

bestanden=0
fehlgeschlagen=0
for ((lauf = 1; lauf <= laeufe; lauf++)); do
  log=$(mktemp)
  if QT_QPA_PLATFORM=offscreen "$build/tests/app/tst_klang_pulse" >"$log" 2>&1; then
    ergebnis=bestanden
    bestanden=$((bestanden + 1))
  else
    ergebnis=FEHLGESCHLAGEN
    fehlgeschlagen=$((fehlgeschlagen + 1))
  fi
  last1=$(cut -d' ' -f1 /proc/loadavg)
  echo "Lauf $lauf: $ergebnis (Last $last1)"
  grep -E "silent|SKIP|FAIL|Loc:" "$log" | sed 's/^/    /' || true
  rm -f "$log"
done
echo "Läufe: $bestanden bestanden, $fehlgeschlagen fehlgeschlagen"
((fehlgeschlagen == 0))
