#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every Google Benchmark program in bench/ and prints one table of the
# results: mean time per run, and the counters some programs report (start-up
# and the memory a player pays over a whole game, against a bare window).
#   scripts/bench.sh [build dir]     default build; builds the programs first
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
# The benchmark programs may have been switched off (scripts/run.sh does).
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWISSOLANT_BENCHMARKS=ON \
  -DWISSOLANT_SANITIZE=OFF >/dev/null
programme=()
for quelle in bench/bench_*.cpp; do programme+=("$(basename "$quelle" .cpp)"); done
cmake --build "$build" -j"$(nproc)" --target "${programme[@]}" >/dev/null

ergebnisse=$(mktemp -d)
trap 'rm -rf "$ergebnisse"' EXIT
for p in "${programme[@]}"; do
  echo "läuft: $p" >&2
  # The start-up and memory comparison on an X server, as a player's screen
  # is (the backing stores are then shared with the server), where xvfb-run
  # is installed; every other program offscreen.
  plattform=(env QT_QPA_PLATFORM=offscreen)
  if [[ $p == bench_start ]] && command -v xvfb-run >/dev/null; then
    plattform=(xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM)
  fi
  "${plattform[@]}" QT_LOGGING_RULES='qt.multimedia*=false' \
    "$build/bench/$p" --benchmark_format=csv --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    >"$ergebnisse/$p.csv" 2>"$ergebnisse/$p.err" || { cat "$ergebnisse/$p.err" >&2; exit 1; }
done

# CSV of Google Benchmark: name,iterations,real_time,cpu_time,time_unit,
# bytes_per_second,items_per_second,label,error_occurred,error_message,counters...
echo
echo "| Programm | Messung | Zeit (Mittel aus 3) | CPU | Zähler |"
echo "|---|---|---|---|---|"
for p in "${programme[@]}"; do
  awk -F, -v prog="$p" '
    /^name,/ { for (i = 11; i <= NF; i++) zaehler[i] = $i; gsub(/"/, "", $0); next }
    $1 ~ /_mean"?$/ {
      name = $1; gsub(/"/, "", name); sub(/_mean$/, "", name)
      z = ""
      for (i = 11; i <= NF; i++) if ($i != "") {
        n = zaehler[i]; gsub(/"/, "", n)
        z = z sprintf("%s%s=%.3g", (z == "" ? "" : ", "), n, $i)
      }
      printf "| %s | %s | %.4g %s | %.4g %s | %s |\n", prog, name, $3, $5, $4, $5, z
    }' "$ergebnisse/$p.csv"
done
