#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing Wissolant needs on Debian 12.
# Idempotent: packages already present are not touched.
#   scripts/setup-deps.sh          build and run
#   scripts/setup-deps.sh --test   also everything the tests need, the Windows ones too
#   scripts/setup-deps.sh --windows  building the Windows version (scripts/windows.sh)
set -euo pipefail

# The splash's sound: built against libpulse-dev's headers, libpulse0 opened at
# run time (the game stays silent without it).
# libwayland-dev: to ask a Wayland compositor whether it draws title bars.
pakete=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev
        qt6-tools-dev-tools libgl1-mesa-dev qt6-qpa-plugins libpulse-dev libpulse0 libwayland-dev)
# The Windows version: Debian's mingw-w64 (posix threads), Qt's host tools
# from qt6-base-dev above, ImageMagick for the program's icon, NSIS for the
# installer, zip for the portable copy, and Wine 8 to run it.
windows=(g++-mingw-w64-x86-64-posix nsis zip imagemagick xz-utils wine wine64)
if [[ "${1:-}" == "--windows" ]]; then
  pakete+=("${windows[@]}")
fi
if [[ "${1:-}" == "--test" ]]; then
  pakete+=("${windows[@]}")
  # The sound tests start private sound servers and record what they play:
  # pulseaudio, and PipeWire's pipewire-pulse with its session manager
  # (wireplumber) on a session bus of their own (dbus-daemon); parec and
  # pactl come with pulseaudio-utils. qt6-wayland, weston, sway, mutter and
  # grim (sway's screenshots): the game on Wayland. Orca with speech-dispatcher
  # and espeak-ng: the game played by ear.
  pakete+=(libgtest-dev libbenchmark-dev xvfb xauth x11-utils xdotool imagemagick openbox
           desktop-file-utils appstream valgrind clang libclang-rt-14-dev file dpkg-dev
           lintian reuse dbus-x11 at-spi2-core python3-pyatspi pulseaudio pulseaudio-utils
           pipewire pipewire-pulse wireplumber dbus-daemon qt6-wayland weston sway mutter grim
           orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
fi

fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done
if ((${#fehlend[@]} == 0)); then
  exit 0
fi

als_root=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then
    als_root=(sudo)
  else
    echo "Diese Pakete fehlen, und ohne root oder sudo kann ich sie nicht installieren:" >&2
    echo "  ${fehlend[*]}" >&2
    exit 1
  fi
fi
echo "Installiere: ${fehlend[*]}"
"${als_root[@]}" apt-get update -q
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${fehlend[@]}"
