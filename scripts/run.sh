#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
      -DWISSOLANT_BENCHMARKS=OFF -DWISSOLANT_TOOLS=OFF >/dev/null
cmake --build build --target wissolant -j"$(nproc)"
exec ./build/app/wissolant "$@"
