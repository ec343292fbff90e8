#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows version on Debian with mingw-w64, against a static Qt
# 6.4.2 for Windows:
#   scripts/windows.sh            wissolant.exe, Wissolant-Setup-<version>.exe
#                                 and Wissolant-<version>-windows-x64.zip in build-windows/
#   scripts/windows.sh --tests    the same, and every test program
# Which Qt: WISSOLANT_QT_WINDOWS=<dir> (a Qt for Windows, as the archive
# qt-6.4.2-mingw-w64-static.tar.xz unpacks it); else that archive from the
# folder shared/qt-windows beside the repository, unpacked once into
# build-windows-qt/; else Qt built once from Debian's source into
# ~/.cache/wissolant (scripts/qt-windows.sh, about an hour).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
tests=OFF
[[ ${1:-} == --tests ]] && tests=ON
bash scripts/setup-deps.sh --windows
build=${WISSOLANT_WINDOWS_BUILD:-build-windows}

archiv_suchen() {
  local d
  for d in "$repo/../shared/qt-windows" "$(dirname "$repo")/../shared/qt-windows"; do
    if [[ -f $d/qt-6.4.2-mingw-w64-static.tar.xz ]]; then
      echo "$(cd "$d" && pwd)/qt-6.4.2-mingw-w64-static.tar.xz"
      return 0
    fi
  done
  return 1
}

qt=${WISSOLANT_QT_WINDOWS:-}
if [[ -z $qt ]]; then
  if archiv=$(archiv_suchen); then
    qt=$repo/build-windows-qt/qt
    marke="$(stat -c '%s %Y' "$archiv") $archiv"
    if [[ ! -f $qt/.archiv || $(cat "$qt/.archiv") != "$marke" ]]; then
      echo "Qt für Windows: entpacke $archiv"
      rm -rf build-windows-qt && mkdir -p build-windows-qt
      tar -C build-windows-qt -xJf "$archiv"
      echo "$marke" >"$qt/.archiv"
    fi
  else
    qt=${XDG_CACHE_HOME:-$HOME/.cache}/wissolant/qt-6.4.2-mingw-w64-static
    if [[ ! -f $qt/.fertig ]]; then
      echo "Qt für Windows: kein WISSOLANT_QT_WINDOWS und kein Archiv in ../shared/qt-windows;"
      echo "baue Qt 6.4.2 einmal aus Debians Quellen nach $qt (etwa eine Stunde auf zwei Kernen)"
      beginn=$(date +%s)
      bash scripts/qt-windows.sh "$qt"
      touch "$qt/.fertig"
      echo "Qt für Windows gebaut in $((($(date +%s) - beginn) / 60)) min"
    fi
  fi
fi
qt=$(readlink -f "$qt" 2>/dev/null || echo "$qt")
fehlt=
for f in lib/cmake/Qt6/qt.toolchain.cmake lib/libQt6Widgets.a lib/libQt6Test.a \
         plugins/platforms/libqwindows.a plugins/platforms/libqoffscreen.a; do
  [[ -f $qt/$f ]] || { fehlt=$f; break; }
done
if [[ -n $fehlt ]]; then
  echo "Kein brauchbares Qt für Windows in '$qt' ($fehlt fehlt): WISSOLANT_QT_WINDOWS auf ein entpacktes qt-6.4.2-mingw-w64-static.tar.xz zeigen lassen, oder ohne die Variable Qt mit scripts/qt-windows.sh aus Debians Quellen bauen lassen" >&2
  exit 1
fi

starter=()
command -v ccache >/dev/null && starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_TESTING=$tests -DWISSOLANT_BENCHMARKS=OFF -DWISSOLANT_TOOLS=OFF -DWISSOLANT_FUZZ=OFF \
  -DWISSOLANT_SANITIZE=OFF "${starter[@]}" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/bin/bash;$repo/scripts/unter-wine.sh;$repo/$build/wine;--qtest" >/dev/null
cmake --build "$build" -j"$(nproc)"
exe=$build/app/wissolant.exe

version=$(sed -n 's/^project(Wissolant VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
paket=$build/paket
rm -rf "$paket" && mkdir -p "$paket"
# The installer: into Program Files, with a Start-menu entry and an
# uninstaller that Windows lists among the installed programs.
makensis -V2 -DVERSION="$version" -DPROGRAMM="$(readlink -f "$exe")" -DQUELLEN="$repo" \
  -DSYMBOL="$(readlink -f "$build/packaging/windows/wissolant.ico")" -DGROESSE_KB=$(($(stat -c %s "$exe") / 1024 + 1)) \
  -DAUSGABE="$(readlink -f "$paket")/Wissolant-Setup-$version.exe" packaging/windows/wissolant.nsi
# The portable copy: the program alone in a folder, its settings file beside it.
portabel=$paket/Wissolant-$version
mkdir -p "$portabel"
cp "$exe" "$portabel/"
cp LICENSES/GPL-3.0-or-later.txt "$portabel/LIZENZ.txt"
cp LICENSES/OFL-1.1.txt "$portabel/LIZENZ-Schrift.txt"
(cd "$paket" && rm -f "Wissolant-$version-windows-x64.zip" && zip -q -X -r "Wissolant-$version-windows-x64.zip" "Wissolant-$version")
rm -rf "$portabel"
echo "wissolant.exe: $(stat -c %s "$exe") Bytes; Installer und Zip in $paket/"
ls -l "$paket"
