#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests the Windows version under Wine 8 (build it first: scripts/windows.sh --tests):
#   scripts/windows-test.sh ctest       every CTest test, run under Wine
#   scripts/windows-test.sh spiel       one game played by clicks in a real window (Xvfb, openbox)
#   scripts/windows-test.sh installer   the installer: installed without a window, the installed
#                                       game played once, its settings file in %APPDATA%,
#                                       uninstalled, the player's highscore left in place
#   scripts/windows-test.sh             all three
# Screenshots land in build-windows/e2e-screenshots and build-windows/installer-screenshots.
# Wine keeps its prefixes in build-windows/wine (made on first use).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build=${WISSOLANT_WINDOWS_BUILD:-build-windows}
export WISSOLANT_WINE_BASIS=$repo/$build/wine
exe=$build/app/wissolant.exe
[[ -f $exe ]] || { echo "kein $exe: erst bash scripts/windows.sh --tests" >&2; exit 1; }
wine_als_admin() { WISSOLANT_WINE_ALS=selbst bash scripts/unter-wine.sh "$WISSOLANT_WINE_BASIS" "$@"; }

ctest_unter_wine() {
  (cd "$build" && ctest --no-tests=error --output-on-failure -j"$(nproc)")
}

spiel() {
  bash scripts/e2e.sh "$build"
}

installer() {
  local version setup prefix programme daten
  version=$(sed -n 's/^project(Wissolant VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  setup=$build/paket/Wissolant-Setup-$version.exe
  [[ -f $setup ]] || { echo "kein $setup: erst bash scripts/windows.sh" >&2; return 1; }
  prefix=$WISSOLANT_WINE_BASIS/$(id -un)
  # Until every process of the prefix has ended (the uninstaller hands over to a copy of itself).
  fertig() { WINEPREFIX=$prefix "$(dirname "${WISSOLANT_WINE:-/usr/lib/wine/wine64}")/wineserver" -w; }
  programme="$prefix/drive_c/Program Files/Wissolant"
  daten="$prefix/drive_c/users/$(id -un)/AppData/Roaming/Wissolant/Wissolant"
  local schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Wissolant'
  local startmenue="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Wissolant.lnk"
  fehler() { echo "INSTALLER FEHLER: $*" >&2; return 1; }

  # A clean start: nothing of an earlier run left.
  if [[ -f "$programme/Deinstallieren.exe" ]]; then
    wine_als_admin "$programme/Deinstallieren.exe" /S
    fertig
  fi
  rm -rf "$programme" "$daten" "$startmenue"

  echo "Installiere $setup (/S)"
  wine_als_admin "$(readlink -f "$setup")" /S
  fertig
  [[ -f $programme/wissolant.exe ]] || fehler "wissolant.exe nicht in Program Files"
  [[ -f $programme/Deinstallieren.exe ]] || fehler "kein Deinstallationsprogramm"
  [[ -f $startmenue ]] || fehler "kein Eintrag im Startmenü"
  wine_als_admin reg query "$schluessel" /v DisplayName 2>/dev/null | grep -q 'DisplayName.*Wissolant' \
    || fehler "nicht unter den installierten Programmen ($schluessel)"
  wine_als_admin reg query "$schluessel" /v UninstallString 2>/dev/null | grep -q 'Deinstallieren.exe' \
    || fehler "kein UninstallString"

  # The installed game, started from its place in Program Files: a whole
  # game; its settings file goes to the player's own folder.
  bash scripts/e2e.sh "$build" "$programme/wissolant.exe" "$build/installer-screenshots" "$daten/Wissolant.wso" \
    || fehler "das installierte Spiel"
  [[ ! -e $programme/Wissolant.wso ]] || fehler "Einstellungsdatei in Program Files geschrieben"
  local vorher
  vorher=$(cat "$daten/Wissolant.wso")

  echo "Deinstalliere"
  wine_als_admin "$programme/Deinstallieren.exe" /S
  fertig
  [[ ! -e $programme ]] || fehler "Program Files/Wissolant ist nach dem Deinstallieren noch da: $(ls "$programme")"
  [[ ! -e $startmenue ]] || fehler "der Startmenü-Eintrag ist noch da"
  if wine_als_admin reg query "$schluessel" >/dev/null 2>&1; then fehler "noch unter den installierten Programmen"; fi
  [[ $(cat "$daten/Wissolant.wso" 2>/dev/null) == "$vorher" ]] || fehler "der Highscore des Spielers ist nicht mehr da"
  echo "Installer bestanden: installiert, gespielt (Einstellungsdatei in %APPDATA%\\Wissolant\\Wissolant), deinstalliert, Highscore geblieben"
}

case ${1:-alle} in
  ctest) ctest_unter_wine ;;
  spiel) spiel ;;
  installer) installer ;;
  alle) ctest_unter_wine && spiel && installer ;;
  *) echo "Aufruf: $0 [ctest|spiel|installer]" >&2; exit 2 ;;
esac
