#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Every option is
# set, so a build directory that scripts/test.sh configured for the whole
# build only builds the game here, and test.sh switches it back.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
      -DWISSOLANT_BENCHMARKS=OFF -DWISSOLANT_TOOLS=OFF -DWISSOLANT_SANITIZE=OFF -DWISSOLANT_FUZZ=OFF >/dev/null
cmake --build build --target wissolant -j"$(nproc)"
exec ./build/app/wissolant "$@"
