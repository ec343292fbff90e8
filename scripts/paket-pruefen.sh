#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the Debian package and the licence information of the source tree:
#   bash scripts/paket-pruefen.sh [build dir]      (default: build)
# Builds the .deb with cpack when there is none for the current build, then
#  - lintian: any error or warning fails,
#  - unpacks the package into a scratch root and checks that the desktop entry
#    starts the program in it, and that manual page, changelog and copyright
#    file are there,
#  - reuse lint on the source tree.
# Exits non-zero on the first failed check group, after printing its findings.
set -euo pipefail

quelle="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$quelle/build}" && pwd)"
fehler=0
melde() { echo "paket-pruefen: $*" >&2; fehler=1; }

for werkzeug in lintian reuse cpack dpkg-deb desktop-file-validate; do
  command -v "$werkzeug" >/dev/null || { echo "paket-pruefen: $werkzeug is missing" >&2; exit 2; }
done

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || { echo "paket-pruefen: $build is no configured build directory" >&2; exit 2; }
arch="$(dpkg --print-architecture)"
deb="$build/wissolant_${version}_${arch}.deb"

# The program is brought up to date first; a package older than the program
# or than anything else that goes into it is made anew.
cmake --build "$build" -j2 >/dev/null
if [ ! -f "$deb" ] || [ -n "$(find "$build/app/wissolant" "$quelle/packaging" "$quelle/LICENSES" \
                                  "$build/CMakeCache.txt" -newer "$deb" -print -quit)" ]; then
  (cd "$build" && cpack -G DEB >/dev/null)
fi
[ -f "$deb" ] || { echo "paket-pruefen: cpack made no $deb" >&2; exit 1; }
echo "paket-pruefen: $deb"

# lintian: errors and warnings fail; information tags are shown, not counted.
if ! lintian --info --display-info --fail-on error,warning "$deb"; then
  melde "lintian found errors or warnings"
fi

wurzel="$(mktemp -d)"
trap 'rm -rf "$wurzel"' EXIT
dpkg-deb -x "$deb" "$wurzel"

for datei in usr/games/wissolant usr/share/man/man6/wissolant.6.gz \
             usr/share/doc/wissolant/copyright usr/share/doc/wissolant/changelog.gz; do
  [ -f "$wurzel/$datei" ] || melde "missing in the package: /$datei"
done

# The desktop entry: valid, and its Exec names a program of this package.
desktop="$wurzel/usr/share/applications/de.wissolant.Wissolant.desktop"
if [ ! -f "$desktop" ]; then
  melde "missing in the package: the desktop entry"
else
  desktop-file-validate "$desktop" || melde "desktop entry is not valid"
  exec_zeile="$(sed -n 's/^Exec=//p' "$desktop")"
  programm="${exec_zeile%% *}"
  case "$programm" in
    /*) ziel="$wurzel$programm" ;;
    *) ziel="" ; for dir in /usr/local/games /usr/games /usr/local/bin /usr/bin /bin; do
         [ -x "$wurzel$dir/$programm" ] && { ziel="$wurzel$dir/$programm"; break; }
       done ;;
  esac
  if [ -z "$ziel" ] || [ ! -f "$ziel" ] || [ ! -x "$ziel" ]; then
    melde "desktop entry starts '$exec_zeile', which is no program of the package"
  elif [ "$(head -c4 "$ziel" | od -An -tx1 | tr -d ' \n')" != "7f454c46" ]; then
    melde "desktop entry starts '$programm', which is no executable program"
  fi
fi

# The changelog's newest entry is this version.
if [ -f "$wurzel/usr/share/doc/wissolant/changelog.gz" ]; then
  oben="$(zcat "$wurzel/usr/share/doc/wissolant/changelog.gz" | head -n1)"
  [[ "$oben" == "wissolant ($version) "* ]] || melde "changelog starts with '$oben', not version $version"
fi

# The copyright file names the licences of the project and of every bundled font.
if [ -f "$wurzel/usr/share/doc/wissolant/copyright" ]; then
  for lizenz in GPL-3+ OFL-1.1 Bitstream-Vera; do
    grep -q "^License: $lizenz\$" "$wurzel/usr/share/doc/wissolant/copyright" \
      || melde "copyright file lacks the licence $lizenz"
  done
fi
metainfo="$wurzel/usr/share/metainfo/de.wissolant.Wissolant.metainfo.xml"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" 2>/dev/null \
  || melde "metainfo names no project licence GPL-3.0-or-later"

# Every file of the source tree carries its copyright and licence.
if ! (cd "$quelle" && reuse lint >"$wurzel/reuse.txt" 2>&1); then
  cat "$wurzel/reuse.txt" >&2
  melde "reuse lint fails"
else
  tail -n 1 "$wurzel/reuse.txt"
fi

if [ "$fehler" = 0 ]; then
  echo "paket-pruefen: package and licence information in order"
fi
exit "$fehler"
