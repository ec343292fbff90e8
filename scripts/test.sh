#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs every test:
#   1. the normal build and all CTest suites (robustness, desktop file and
#      AppStream checks included), and the Debian package
#   2. the package checked (lintian, its contents, reuse lint)
#   3. one game played in a real window under Xvfb (tests/e2e), one whole
#      game to victory read through the accessibility tree, and one played
#      with keys alone, each number key taken from the key hints on the
#      screen, and games played by ear: Orca reads the game aloud and each
#      key follows from what it said (a victory, a defeat, a time-out); the
#      game natively on Wayland, under weston and sway
#      (tests/wayland)
#   4. the whole suite again under AddressSanitizer and UBSan
#   5. a bounded fuzzing run on the settings file
#   6. one whole game under valgrind memcheck
#   7. the Windows version (scripts/windows.sh): built with mingw-w64, every
#      CTest suite under Wine, one game in a real window under Wine, and the
#      installer installed, played, uninstalled (scripts/windows-test.sh)
# Stops at the first failure, exiting non-zero. Build directories: build,
# build-sanitize, build-fuzz, build-windows; screenshots of the end-to-end
# games land in build/e2e-screenshots and build-windows/*-screenshots.
#
# The last line is the count of what really ran, also after a failure:
# every CTest test (normal, sanitizer and Windows build) and every other run
# above (package, its check, the end-to-end games, fuzzing, valgrind, the
# Windows build and its installer) counts once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh --test
jobs=$(nproc)
build=build

bestanden=0
fehlgeschlagen=0
fertig=0 # set by the last line: a run that did not get there did not pass
schlusszeile() {
  local rc=$? grund=
  # Stopped from outside (Ctrl-C, a time limit's SIGTERM, a closed
  # terminal), bash gets here with $? of the last command that ended,
  # often 0. The step it was in counts as failed.
  if ((!fertig && rc == 0)); then rc=1 grund=" (abgebrochen)"; fi
  # A step that failed before any test could be counted (set-up, build) is
  # one failed run: the line must not read "0 failed" on a failed run.
  if ((rc != 0 && fehlgeschlagen == 0)); then fehlgeschlagen=1; fi
  echo
  echo "Tests: $bestanden passed, $fehlgeschlagen failed$grund"
}
trap schlusszeile EXIT

schritt() { echo; echo "=== $* ($(date +%T)) ==="; }
abbruch() { # <was>
  fehlgeschlagen=$((fehlgeschlagen + 1))
  echo "FEHLGESCHLAGEN: $*" >&2
  exit 1
}
# One run that is not a CTest test.
lauf() { # <was> <befehl...>
  local was=$1
  shift
  if "$@"; then
    bestanden=$((bestanden + 1))
  else
    abbruch "$was"
  fi
}
# Adds the tests of one CTest run from its log; its own summary line reads
# "95% tests passed, 2 tests failed out of 40".
ctest_zaehlen() { # <log>
  local zeile gesamt fehler
  zeile=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1 || true)
  [[ -n $zeile ]] || return 1
  gesamt=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$zeile")
  fehler=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$zeile")
  bestanden=$((bestanden + gesamt - fehler))
  fehlgeschlagen=$((fehlgeschlagen + fehler))
}
# Runs CTest in a build directory; fails when a test fails or none ran.
ctest_lauf() { # <build dir> <was>
  local rc=0
  (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure -j"$jobs") 2>&1 \
    | tee "$1/ctest.log" || rc=$?
  if ! ctest_zaehlen "$1/ctest.log"; then
    abbruch "$2: CTest hat keine Tests ausgeführt"
  fi
  ((rc == 0)) || { echo "FEHLGESCHLAGEN: $2" >&2; exit 1; }
}

schritt "Build und Tests"
# Every option set, so that a build directory configured by scripts/run.sh
# (tests, benchmarks and tools off) is switched back to the whole build.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DWISSOLANT_BENCHMARKS=ON -DWISSOLANT_TOOLS=ON -DWISSOLANT_SANITIZE=OFF -DWISSOLANT_FUZZ=OFF \
  || abbruch "CMake"
cmake --build "$build" -j"$jobs" || abbruch "Build"
ctest_lauf "$build" "CTest"

schritt "Debian-Paket"
paket() {
  (cd "$build" && rm -f wissolant_*.deb && cpack -G DEB >/dev/null) || return 1
  dpkg-deb -I "$build"/wissolant_*.deb | sed -n '/Package:/,/Version:/p'
}
lauf "Debian-Paket" paket
lauf "Paketprüfung (scripts/paket-pruefen.sh)" bash scripts/paket-pruefen.sh "$build"

schritt "Ein Spiel im echten Fenster"
lauf "Spiel im echten Fenster (scripts/e2e.sh)" bash scripts/e2e.sh "$build"

schritt "Ein Sieg über die Barrierefreiheits-Schnittstelle"
lauf "Sieg über AT-SPI (scripts/e2e-sieg.sh)" bash scripts/e2e-sieg.sh "$build"

schritt "Ein Sieg mit Tasten allein"
lauf "Sieg mit Tasten (scripts/e2e-sieg.sh --tasten)" bash scripts/e2e-sieg.sh --tasten "$build"

schritt "Ein Spiel nach Gehör, mit Orca"
lauf "Spiel nach Gehör (scripts/e2e-sieg.sh --hoeren)" bash scripts/e2e-sieg.sh --hoeren "$build"

schritt "Wayland: weston und sway"
lauf "Wayland (scripts/wayland.sh)" bash scripts/wayland.sh "$build"

schritt "Sanitizer"
sanitize_build=${WISSOLANT_SANITIZE_BUILD:-build-sanitize}
rm -f "$sanitize_build/ctest.log"
rc=0
WISSOLANT_SANITIZE_BUILD=$sanitize_build bash scripts/sanitize.sh || rc=$?
if ! ctest_zaehlen "$sanitize_build/ctest.log" 2>/dev/null; then
  abbruch "Sanitizer: kein CTest-Ergebnis (Exit-Code $rc)"
fi
((rc == 0)) || { echo "FEHLGESCHLAGEN: Sanitizer" >&2; exit 1; }

schritt "Fuzzing"
lauf "Fuzzing (scripts/fuzz.sh)" bash scripts/fuzz.sh "${WISSOLANT_FUZZ_SEKUNDEN:-60}"

schritt "valgrind"
lauf "valgrind (scripts/valgrind.sh)" bash scripts/valgrind.sh "$build"

schritt "Windows (mingw-w64, Wine)"
windows_beginn=$(date +%s)
lauf "Windows-Build mit Installer und Zip (scripts/windows.sh)" bash scripts/windows.sh --tests
ctest_lauf build-windows "CTest unter Wine"
lauf "Windows: Spiel im echten Fenster unter Wine (scripts/windows-test.sh spiel)" \
  bash scripts/windows-test.sh spiel
lauf "Windows: Installer unter Wine (scripts/windows-test.sh installer)" bash scripts/windows-test.sh installer
echo "Windows-Schritt: $((($(date +%s) - windows_beginn) / 60)) min $((($(date +%s) - windows_beginn) % 60)) s"

schritt "Alles bestanden"
fertig=1
