#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program under Wine 8, in a Wine prefix of its own that is
# made on first use (wineboot, about half a minute):
#   scripts/unter-wine.sh <prefix base> [--qtest] <program.exe> [arguments...]
# --qtest: a QtTest program. Without a console window of its own, which Wine
# gives none, QtTest writes its report to the debugger only; it goes to a file
# instead, printed when the program ends.
# The prefix is <prefix base>/<account>. Run by root, the program runs as the
# ordinary account "nobody" instead: root may write into any folder, so a
# folder that a player cannot write (the game's in-place rewrite) would not
# exist for it. Everything else runs as the caller; WISSOLANT_WINE_ALS=selbst
# keeps root as root (the installer test runs as an administrator would).
# Serves as CMake's CMAKE_CROSSCOMPILING_EMULATOR for the Windows tests.
set -euo pipefail
basis=$1
shift
qtest=
if [[ ${1:-} == --qtest ]]; then
  qtest=1
  shift
fi
wine=${WISSOLANT_WINE:-/usr/lib/wine/wine64}
[[ -x $wine ]] || { echo "Wine fehlt ($wine): apt-get install wine64" >&2; exit 127; }

als=()
konto=$(id -un)
if [[ $(id -u) -eq 0 && ${WISSOLANT_WINE_ALS:-spieler} != selbst ]]; then
  konto=nobody
  als=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
mkdir -p "$basis"
basis=$(cd "$basis" && pwd)
prefix=$basis/$konto
heim=$basis/$konto-home

umgebung=(env WINEPREFIX="$prefix" HOME="$heim" USER="$konto" WINEDEBUG=-all
          WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
# Wine keeps the host's QT_ variables (QT_QPA_PLATFORM) from Windows programs,
# as they belong to the host's Qt; as WINEQT_... they arrive, named QT_...
while IFS= read -r name; do
  umgebung+=("WINE$name=${!name}")
done < <(compgen -e | grep '^QT_' || true)

# One wineboot per prefix, also when CTest starts several tests at once.
if [[ ! -f $prefix/.wissolant-bereit ]]; then
  exec 9>"$basis/.$konto.lock"
  flock 9
  if [[ ! -f $prefix/.wissolant-bereit ]]; then
    rm -rf "$prefix" "$heim"
    mkdir -p "$prefix" "$heim"
    if ((${#als[@]})); then chown 65534:65534 "$prefix" "$heim"; fi
    "${als[@]}" "${umgebung[@]}" "$wine" wineboot -i >/dev/null 2>&1 \
      || { echo "wineboot in $prefix ist fehlgeschlagen" >&2; exit 1; }
    "${als[@]}" "${umgebung[@]}" "${wine%/*}/wineserver" -w
    touch "$prefix/.wissolant-bereit"
  fi
  exec 9>&-
fi
if ((${#als[@]})) && ! "${als[@]}" test -r "$1"; then
  echo "Das Konto nobody kann $1 nicht lesen: das Build-Verzeichnis muss für alle lesbar sein" >&2
  exit 1
fi
# The program that begins a Wine session of the prefix starts Wine's own
# processes of that session (wineserver, services.exe, winedevice.exe,
# plugplay.exe, svchost.exe, rpcss.exe; explorer.exe for the first window),
# and they keep its standard error open until the session ends, which is when
# no program of the prefix runs any more: with every test in one prefix, not
# before the last test that overlaps with the next one. CTest reads a test's
# output until nobody holds it open, so a test whose program had ended, every
# case passed, waited for the tests after it and could run out its time. So
# this script's own output never reaches Wine: the program writes into a file,
# printed when it ends.
# Without --qtest the program replaces this script (callers take its process
# id for the program's), and Wine gets the caller's output: a caller that
# reads it to its end, as CTest does, gives it a file or /dev/null for
# standard error.
if [[ -z $qtest ]]; then
  exec "${als[@]}" "${umgebung[@]}" "$wine" "$@"
fi
bericht=$(mktemp "$prefix/drive_c/users/$konto/Temp/qtest-XXXXXX.txt")
if ((${#als[@]})); then chown 65534:65534 "$bericht"; fi
ausgabe=$(mktemp)
rc=0
"${als[@]}" "${umgebung[@]}" "$wine" "$@" -o "C:\\users\\$konto\\Temp\\${bericht##*/},txt" \
  >"$ausgabe" 2>&1 || rc=$?
cat "$ausgabe" "$bericht"
rm -f "$ausgabe" "$bericht"
exit $rc
