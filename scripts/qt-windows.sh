#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the static Qt 6.4.2 for 64-bit Windows that scripts/windows.sh needs,
# from Debian's own qt6-base source, with Debian's mingw-w64 (posix threads)
# and Debian's Qt 6.4.2 host tools (moc, rcc, uic) through QT_HOST_PATH=/usr:
#   scripts/qt-windows.sh <prefix> [<work dir>]
# Core, Gui, Widgets and Test with the platform plugins windows, offscreen and
# minimal; no network, SQL, D-Bus, OpenGL or print support. About an hour on
# two idle cores and 3 GB in the work directory (default: <prefix>.bau).
set -euo pipefail
prefix=$(realpath -m "$1")
arbeit=$(realpath -m "${2:-$prefix.bau}")
quellen=qtbase-everywhere-src-6.4.2
export DEBIAN_FRONTEND=noninteractive
als_root=()
[[ $(id -u) -eq 0 ]] || als_root=(sudo)
"${als_root[@]}" apt-get install -y -q g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools \
  libwine-dev cmake ninja-build xz-utils dpkg-dev >/dev/null
mkdir -p "$arbeit" && cd "$arbeit"

if [[ ! -d $quellen ]]; then
  if ! ls qt6-base_6.4.2*.orig.tar.xz >/dev/null 2>&1; then
    # Source packages come from the same archive as the binaries: a deb-src
    # line beside every deb line, unless there is one already.
    if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
      if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
          | "${als_root[@]}" tee /etc/apt/sources.list.d/wissolant-deb-src.sources >/dev/null
      fi
      if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
          | "${als_root[@]}" tee /etc/apt/sources.list.d/wissolant-deb-src.list >/dev/null
      fi
      "${als_root[@]}" apt-get update -q >/dev/null
    fi
    apt-get source --download-only qt6-base=6.4.2+dfsg-10 >/dev/null
  fi
  tar xf qt6-base_6.4.2*.orig.tar.xz
fi

# Debian's source leaves out the tablet (WINTAB) headers that the Windows
# platform plugin includes. Wine's (libwine-dev, LGPL) serve at build time,
# behind a header of ours that supplies the two macros they expect.
tablett=$quellen/src/3rdparty/wintab
mkdir -p "$tablett"
cp /usr/include/wine/wine/windows/wintab.h "$tablett/wine_wintab.h"
cp /usr/include/wine/wine/windows/pktdef.h "$tablett/pktdef.h"
cat >"$tablett/wintab.h" <<'KOPF'
#pragma once
#ifndef DECL_WINELIB_TYPE_AW
#  ifdef UNICODE
#    define DECL_WINELIB_TYPE_AW(type) typedef type##W type;
#  else
#    define DECL_WINELIB_TYPE_AW(type) typedef type##A type;
#  endif
#endif
#ifndef API
#  define API WINAPI
#endif
#include "wine_wintab.h"
KOPF
# Qt 6.4.2's Windows plugin asks for dynamic OpenGL even where OpenGL is configured out.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
  $quellen/src/plugins/platforms/windows/qwindowswindow.cpp

cat >mingw-w64-x86_64.cmake <<'KETTE'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
KETTE
mkdir -p bau && cd bau
cmake -G Ninja "../$quellen" -DCMAKE_TOOLCHAIN_FILE="$arbeit/mingw-w64-x86_64.cmake" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=ON \
  -DFEATURE_icu=OFF -DQT_QMAKE_TARGET_MKSPEC=win32-g++ >configure.log
cmake --build . --parallel "$(nproc)"
cmake --install . >install.log
cp "$arbeit/mingw-w64-x86_64.cmake" "$prefix/"
# Qt's toolchain file names the mingw one by its path at build time: let it follow the prefix.
# shellcheck disable=SC2016 # CMake expands it, not the shell
sed -i 's#^set(__qt_initially_configured_toolchain_file ".*")#set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/../../../mingw-w64-x86_64.cmake")#' \
  "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
echo "Qt 6.4.2 für Windows in $prefix"
