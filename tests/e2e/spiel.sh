#!/usr/bin/env bash
# One game in a real window, played with mouse and keyboard through the X
# server: splash, 'zum Spiel', name entry, bonus, tasks until the first
# wrong answer, exit picture. Then the settings file must hold the attempt,
# the new highscore and its holder.
#   tests/e2e/spiel.sh <wissolant binary> <screenshot directory>
# Needs DISPLAY with a window manager (scripts/e2e.sh provides both).
set -euo pipefail

programm=$(readlink -f "$1")
fotos=$(mkdir -p "$2" && readlink -f "$2")
name=Erika

arbeit=$(mktemp -d)
pid=
aufraeumen() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

# A copy of its own, so the settings file lands beside it.
cp "$programm" "$arbeit/wissolant"
datei="$arbeit/Wissolant.wso"

fehler() { echo "E2E FEHLER: $*" >&2; foto fehler || true; exit 1; }
log() { echo "[$(date +%T)] $*"; }

# The game's windows, whatever their caption.
fenster_mit_groesse() { # <breite> <hoehe>
  local w g
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    g=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/{print $2}')
    [[ $g == "$1x$2" ]] && { echo "$w"; return 0; }
  done
  return 1
}
warte_auf_fenster() { # <breite> <hoehe> <sekunden>
  local i
  for ((i = 0; i < $3 * 10; i++)); do
    fenster_mit_groesse "$1" "$2" >/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || fehler "das Spiel ist beendet, bevor ein $1x$2-Fenster kam"
    sleep 0.1
  done
  return 1
}

# Top-left corner of the client area in screen pixels.
ursprung() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}

# Clicks the point given in twips of the window design (15 twips = 1 px).
klick() { # <fenster> <links twips> <oben twips>
  local x y
  read -r x y < <(ursprung "$1")
  xdotool mousemove --sync $((x + $2 / 15)) $((y + $3 / 15)) click 1
}

foto() { # <name> [fenster]
  import -window "${2:-root}" "$fotos/$1.png" 2>/dev/null || true
}

wert() { # <schluessel>
  [[ -f $datei ]] || return 0
  tr -d '\r' < "$datei" | sed -n "s/^$1=//p" | head -n 1
}

# --- Splash -------------------------------------------------------------
cd "$arbeit"
starten() {
  QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.multimedia*=false' ./wissolant >"$arbeit/ausgabe.log" 2>&1 &
  pid=$!
  beginn=$SECONDS
  log "Spiel gestartet (pid $pid)"
}
starten

# Intro: 8265 x 5610 twips. On a freshly started X server the first start
# has at times shown no window at all (cause not found yet); say what the
# server knows of the program's windows and what it printed, and try once more.
if ! warte_auf_fenster 551 374 20; then
  log "kein sichtbares Startfenster nach 20 s; Fenster des Programms:"
  for w in $(xdotool search --pid "$pid" 2>/dev/null); do
    xwininfo -id "$w" | grep -E 'xwininfo|Map State|Width|Height' || true
  done
  foto 00_kein_startfenster
  sed 's/^/  Ausgabe: /' "$arbeit/ausgabe.log" || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  starten
  warte_auf_fenster 551 374 20 || fehler "kein Startfenster"
fi
intro=$(fenster_mit_groesse 551 374)
sleep 2
foto 01_intro "$intro"

# 'zum Spiel' shows two seconds after the last picture, at second 14.
while ((SECONDS - beginn < 14)); do sleep 0.5; done
foto 02_intro_zum_spiel "$intro"
haupt=
for ((versuch = 0; versuch < 60; versuch++)); do
  if fenster_mit_groesse 551 374 >/dev/null; then
    klick "$intro" $((2760 + 2775 / 2)) $((4080 + 1080 / 2)) || true
  fi
  if warte_auf_fenster 700 476 1; then haupt=$(fenster_mit_groesse 700 476); break; fi
done
[[ -n $haupt ]] || fehler "'zum Spiel' hat das Hauptfenster nicht geöffnet"
log "Hauptfenster nach $((SECONDS - beginn)) s"
sleep 0.5
fenster_mit_groesse 551 374 >/dev/null && fehler "das Startfenster ist noch offen"
[[ $(xdotool getwindowname "$haupt") == Wissolant ]] || fehler "Titel des Hauptfensters"
[[ ! -e $datei ]] || fehler "vor dem ersten Versuch wurde schon geschrieben"
foto 03_startbildschirm "$haupt"

# --- Name and bonus -----------------------------------------------------
klick "$haupt" $((4320 + 2250 / 2)) $((5760 + 1140 / 2))    # Image37 'Start'
sleep 0.5
klick "$haupt" $((120 + 1320 + 6735 / 2)) $((2280 + 2280 + 615 / 2))  # Text12
xdotool type --delay 60 "$name"
sleep 0.3
foto 04_name "$haupt"
klick "$haupt" $((120 + 3480 + 2130 / 2)) $((2280 + 3840 + 900 / 2))  # Image50 'weiter'
sleep 0.5
foto 05_bonus "$haupt"
klick "$haupt" $((120 + 1560 + 1245 / 2)) $((2280 + 2880 + 1200 / 2))  # Image51
sleep 1
foto 06_bonus_gewonnen "$haupt"
for ((i = 0; i < 50; i++)); do [[ $(wert Nr) == 1 ]] && break; sleep 0.1; done
[[ $(wert Nr) == 1 ]] || fehler "Nr=1 fehlt nach der Bonuschance: $(cat "$datei" 2>/dev/null)"
log "Versuch gezählt: Nr=1"

# --- Tasks until a wrong answer -------------------------------------------
for ((aufgabe = 1; aufgabe <= 15; aufgabe++)); do
  sleep 3.5
  foto "$(printf '07_aufgabe%02d_panel' $aufgabe)" "$haupt"
  # 'weiter' of either intro panel (Image38 / Image39 overlap here).
  klick "$haupt" $((120 + 8880 + 765)) $((2280 + 3600 + 350))
  sleep 0.7
  foto "$(printf '08_aufgabe%02d_frage' $aufgabe)" "$haupt"
  # Top-left place of the inner grid: one of A..D in every layout.
  klick "$haupt" $((2640 + 2295 / 2)) $((4320 + 615 / 2))
  sleep 1
  foto "$(printf '09_aufgabe%02d_antwort' $aufgabe)" "$haupt"
  if [[ -n $(wert Nr1) ]]; then
    log "Aufgabe $aufgabe: falsche Antwort, Niederlage"
    break
  fi
  log "Aufgabe $aufgabe: richtig"
  klick "$haupt" 1100 5350    # next-task picture (Image42 / Image43)
done
[[ -n $(wert Nr1) ]] || fehler "keine Niederlage, kein Highscore geschrieben"
foto 10_niederlage "$haupt"

# --- Leaving ----------------------------------------------------------------
klick "$haupt" $((240 + 2130 / 2)) $((5880 + 1140 / 2))    # Image45 'Ende'
for ((i = 0; i < 150; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  ((i == 1)) && foto 11_ende
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fehler "das Spiel hat sich nach dem Ende-Bild nicht beendet"
wait "$pid" || fehler "Exit-Code $? ($(cat "$arbeit/ausgabe.log"))"
pid=

log "Einstellungsdatei:"
cat -A "$datei"
[[ $(wert Nr) == 1 ]] || fehler "Nr ist $(wert Nr), nicht 1"
[[ $(wert Nr1) =~ ^[1-9][0-9]+$ ]] && (($(wert Nr1) >= 100)) || fehler "Nr1 ist '$(wert Nr1)'"
[[ $(wert Nr2) == "$name" ]] || fehler "Nr2 ist '$(wert Nr2)', nicht '$name'"
[[ $(head -n 1 "$datei") == $'[Wissolant]\r' ]] || fehler "Abschnittskopf und CR LF"
log "E2E bestanden: Nr=$(wert Nr) Nr1=$(wert Nr1) Nr2=$(wert Nr2); Bilder in $fotos"
