#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the game again and again, each time under an X server of its own
# that has just come up: 30 times with openbox started and ready, 10 times
# with no window manager at all. Every start must show its splash (the window
# viewable and its first picture on the screen) within 5 s; then the game is
# ended. A server that has only just come up is where a window can get lost,
# hence a fresh one for every start.
#   scripts/start-loop.sh [build dir]     default build (the game must be built)
# WISSOLANT_XVFB_NR: the first X display number to try (default 99).
# Screenshots of failed starts land in <build dir>/start-loop-screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/xsitzung.sh
source scripts/xsitzung.sh

mit_wm=30
ohne_wm=10
frist_ms=5000

# One start, run under its own X server by the loop below.
#   ein_start <openbox|ohne> <programm> <screenshot>
ein_start() {
  local art=$1 programm=$2 foto=$3 ausgabe pid t0 jetzt fenster x y hell=0 gemappt=
  wm_pid=
  if [[ $art == openbox ]]; then
    openbox_bereit || return 1
  fi
  ausgabe=$(mktemp)
  t0=$(date +%s%3N)
  QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.multimedia*=false' "$programm" >"$ausgabe" 2>&1 &
  pid=$!
  while :; do
    if fenster=$(sichtbares_fenster "$pid" 551 374); then
      [[ -n $gemappt ]] || gemappt=$(($(date +%s%3N) - t0))
      # The maker's logo: its middle is anything but black once painted.
      read -r x y < <(ursprung "$fenster")
      read -r hell _ < <(flaeche $((x + 174)) $((y + 76)) 200 100)
      jetzt=$(date +%s%3N)
      awk -v m="${hell:-0}" 'BEGIN { exit !(m > 0.02) }' && ((jetzt - t0 <= frist_ms)) && break
    fi
    jetzt=$(date +%s%3N)
    if ! kill -0 "$pid" 2>/dev/null || ((jetzt - t0 > frist_ms)); then
      if kill -0 "$pid" 2>/dev/null; then
        echo "  kein sichtbarer Splash nach $((jetzt - t0)) ms (Fenster sichtbar nach ${gemappt:-nie} ms," \
          "Helligkeit des Logos ${hell:-0})"
      else
        echo "  das Spiel hat sich vor dem Splash beendet"
      fi
      import -window root "$foto" 2>/dev/null || true
      echo "  Bildschirmfoto: $foto"
      fenster_des_servers
      sed 's/^/  Ausgabe: /' "$ausgabe"
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
      rm -f "$ausgabe"
      return 1
    fi
    sleep 0.05
  done
  echo "  Splash sichtbar nach $((jetzt - t0)) ms (Fenster nach $gemappt ms)"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
  rm -f "$ausgabe"
  return 0
}

if [[ ${1:-} == --ein-start ]]; then
  shift
  ein_start "$@"
  exit
fi

build=${1:-build}
programm=$(readlink -f "$build/app/wissolant" 2>/dev/null || true)
[[ -x $programm ]] || { echo "kein $build/app/wissolant; erst bauen" >&2; exit 1; }
fotos="$build/start-loop-screenshots"
rm -rf "$fotos"
mkdir -p "$fotos"
fotos=$(readlink -f "$fotos")

bestanden=0
fehlgeschlagen=0
for ((n = 1; n <= mit_wm + ohne_wm; n++)); do
  art=openbox
  ((n > mit_wm)) && art=ohne
  echo "Start $n/$((mit_wm + ohne_wm)) ($([[ $art == openbox ]] && echo 'openbox bereit' || echo 'ohne Fenstermanager'))"
  if unter_xvfb bash "$0" --ein-start "$art" "$programm" "$fotos/start_$n.png"; then
    bestanden=$((bestanden + 1))
  else
    fehlgeschlagen=$((fehlgeschlagen + 1))
  fi
done
echo "Starts: $bestanden passed, $fehlgeschlagen failed"
((fehlgeschlagen == 0))
