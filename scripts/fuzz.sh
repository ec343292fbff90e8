#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fuzzes reading and writing the settings file with libFuzzer (clang,
# AddressSanitizer, UndefinedBehaviorSanitizer) for a bounded time.
#   scripts/fuzz.sh [seconds]        default 60
# Build directory: build-fuzz (WISSOLANT_FUZZ_BUILD overrides). New inputs
# found are kept in <build>/fuzz-korpus; crashes land in <build>/fuzz-funde.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-60}
build=${WISSOLANT_FUZZ_BUILD:-build-fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWISSOLANT_FUZZ=ON -DBUILD_TESTING=OFF -DWISSOLANT_BENCHMARKS=OFF -DWISSOLANT_TOOLS=OFF >/dev/null
cmake --build "$build" --target fuzz_inidatei -j"$(nproc)"

mkdir -p "$build/fuzz-korpus" "$build/fuzz-funde"
echo "Fuzze die Einstellungsdatei ${sekunden} s lang ..."
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
"$build/fuzz/fuzz_inidatei" -max_total_time="$sekunden" -max_len=4096 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-funde/" \
  "$build/fuzz-korpus" fuzz/corpus
