#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/test.sh stopped from outside (Ctrl-C, a time limit's SIGTERM, a
# closed terminal) must say so in its last line and exit non-zero: a reader
# of the log's end must never take a stopped run for a clean one.
#   tests/skripte/test_sh_abbruch.sh <source dir>
# The real script runs in a folder of its own, where stand-ins take the
# place of the installer, CMake, CTest and CPack: CTest reports 82 tests
# passed, and CPack waits until the run is stopped. Each case stops the run
# there with one signal, sent to its whole process group (as the terminal
# and timeout(1) do) or to the script alone, and reads its last line.
set -uo pipefail
quelle=$(readlink -f "$1")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

bestanden=0
fehlgeschlagen=0

fall() { # <signal> <gruppe|skript>
  local signal=$1 ziel=$2 d="$arbeit/$1-$2" pid rc letzte
  mkdir -p "$d/scripts" "$d/bin" "$d/build"
  cp "$quelle/scripts/test.sh" "$d/scripts/"
  printf '#!/bin/sh\nexit 0\n' >"$d/scripts/setup-deps.sh"
  printf '#!/bin/sh\nexit 0\n' >"$d/bin/cmake"
  printf '#!/bin/sh\necho "100%% tests passed, 0 tests failed out of 82"\n' >"$d/bin/ctest"
  printf '#!/bin/sh\necho $$ >"%s/cpack.pid"\nexec sleep 300\n' "$d" >"$d/bin/cpack"
  chmod +x "$d/bin/"*
  # A background job starts with SIGINT ignored; a terminal's run does not.
  PATH="$d/bin:$PATH" env --default-signal=INT setsid bash "$d/scripts/test.sh" >"$d/log" 2>&1 &
  pid=$!
  local frist=$((SECONDS + 30))
  while [[ ! -s $d/cpack.pid ]] && ((SECONDS < frist)) && kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
  if [[ ! -s $d/cpack.pid ]]; then
    echo "FEHLER $signal an $ziel: der Lauf kam nicht bis zum Paket"; sed 's/^/  /' "$d/log"
    kill -KILL -- "-$pid" 2>/dev/null
    fehlgeschlagen=$((fehlgeschlagen + 1))
    return
  fi
  if [[ $ziel == gruppe ]]; then kill "-$signal" -- "-$pid"; else kill "-$signal" "$pid"; fi
  wait "$pid"
  rc=$?
  # What the script left behind when stopped alone.
  kill -KILL -- "-$pid" 2>/dev/null
  letzte=$(tail -n 1 "$d/log")
  if ((rc != 0)) && [[ $letzte =~ ^Tests:\ 82\ passed,\ [1-9][0-9]*\ failed ]]; then
    echo "ok   $signal an $ziel: Exit-Code $rc, letzte Zeile: $letzte"
    bestanden=$((bestanden + 1))
  else
    echo "FEHLER $signal an $ziel: Exit-Code $rc, letzte Zeile: $letzte"
    fehlgeschlagen=$((fehlgeschlagen + 1))
  fi
}

# Ctrl-C reaches the whole group; bash alone sits out a SIGINT until its
# step ends, as a shell does for the programs it waits for.
for fall in INT:gruppe TERM:gruppe HUP:gruppe TERM:skript HUP:skript; do
  fall "${fall%:*}" "${fall#*:}"
done
echo "Fälle: $bestanden bestanden, $fehlgeschlagen fehlgeschlagen"
((fehlgeschlagen == 0))
