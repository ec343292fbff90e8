#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak checking included) in a build directory of its own and runs it; the
# CTest output is kept in <build dir>/ctest.log. Fails when no test ran.
#   scripts/sanitize.sh            build directory build-sanitize
#   WISSOLANT_SANITIZE_BUILD=dir   another one
set -euo pipefail
cd "$(dirname "$0")/.."
build=${WISSOLANT_SANITIZE_BUILD:-build-sanitize}
jobs=$(nproc)

# -O1 keeps the instrumented build and its stack traces quick; the benchmark
# programs are no tests and stay out.
rm -f "$build/ctest.log"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DWISSOLANT_SANITIZE=ON -DBUILD_TESTING=ON -DWISSOLANT_BENCHMARKS=OFF -DWISSOLANT_TOOLS=ON \
  -DWISSOLANT_FUZZ=OFF >/dev/null
cmake --build "$build" -j"$jobs"

# The X tests run through a library of the system whose valid strndup() calls
# strict_string_checks misreads; see scripts/asan-ausnahmen.txt.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$PWD/scripts/asan-ausnahmen.txt
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure -j"$jobs") 2>&1 \
  | tee "$build/ctest.log"
