#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   1. the normal build and all CTest suites (robustness, desktop file and
#      AppStream checks included), and the Debian package
#   2. one game played in a real window under Xvfb (tests/e2e)
#   3. the whole suite again under AddressSanitizer and UBSan
#   4. a bounded fuzzing run on the settings file
#   5. one whole game under valgrind memcheck
# Exits non-zero on the first failure. Build directories: build, build-sanitize,
# build-fuzz; screenshots of the end-to-end game land in build/e2e-screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh --test
jobs=$(nproc)
schritt() { echo; echo "=== $* ($(date +%T)) ==="; }

schritt "Build und Tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs") | tee build/ctest.log
# ctest's own summary line: "100% tests passed, 0 tests failed out of N".
bestanden=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build/ctest.log | tail -n 1)

schritt "Debian-Paket"
(cd build && cpack -G DEB >/dev/null && dpkg-deb -I wissolant_*.deb | sed -n '/Package:/,/Version:/p')

schritt "Ein Spiel im echten Fenster"
bash scripts/e2e.sh build

schritt "Sanitizer"
bash scripts/sanitize.sh

schritt "Fuzzing"
bash scripts/fuzz.sh "${WISSOLANT_FUZZ_SEKUNDEN:-60}"

schritt "valgrind"
bash scripts/valgrind.sh build

schritt "Alles bestanden"
# Every step above stops the script on a failure, so reaching this line
# means the CTest suites, the end-to-end game and the valgrind game passed.
echo "Tests: $((${bestanden:-0} + 2)) passed, 0 failed"
