#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# One game in a real window, played with mouse and keyboard through the X
# server: splash, 'zum Spiel', name entry, bonus, tasks until the first
# wrong answer, exit picture. Then the settings file must hold the attempt,
# the new highscore and its holder.
#   tests/e2e/spiel.sh <wissolant binary> <screenshot directory> [<settings file>]
# With two arguments the program is copied into a folder of its own and its
# settings file must land beside it; with a third it is started where it lies
# (an installed copy) and its settings file must land there. A program whose
# name ends in .exe is the Windows build: it runs under Wine
# (scripts/unter-wine.sh, its prefixes under $WISSOLANT_WINE_BASIS).
# Needs DISPLAY with a window manager whose start-up is over (scripts/e2e.sh
# provides both).
#
# Every step waits for what the game shows (a window of a size, a picture
# appearing at its place, the score changing, the settings file's contents)
# with a deadline; there are no fixed pauses, and the game is started once:
# whatever does not come fails the run.
set -euo pipefail
# shellcheck source=scripts/xsitzung.sh
source "$(dirname "$0")/../../scripts/xsitzung.sh"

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

if [[ -n ${3:-} ]]; then
  datei=$3
  ort=$(dirname "$programm")
  start=("./$(basename "$programm")")
else
  # A copy of its own, so the settings file lands beside it.
  ort=$arbeit
  start=("./$(basename "$programm")")
  cp "$programm" "$arbeit/"
  datei="$arbeit/Wissolant.wso"
fi
# Wine first starts services of its own (its server, a desktop process),
# which takes a while on a busy machine.
erstes_fenster=10
if [[ $programm == *.exe ]]; then
  erstes_fenster=60
  start=(env -u QT_QPA_PLATFORM WISSOLANT_WINE_ALS=selbst
         bash "$(readlink -f "$(dirname "$0")/../../scripts/unter-wine.sh")" "${WISSOLANT_WINE_BASIS:?}" "${start[@]}")
else
  start=(env QT_QPA_PLATFORM=xcb QT_LOGGING_RULES='qt.multimedia*=false' "${start[@]}")
fi

log() { echo "[$(date +%T)] $*"; }
foto() { # <name> [fenster]
  import -window "${2:-root}" "$fotos/$1.png" 2>/dev/null || true
}
fehler() {
  echo "E2E FEHLER: $*" >&2
  foto fehler
  echo "Bildschirmfoto: $fotos/fehler.png" >&2
  echo "Fenster des X-Servers:" >&2
  fenster_des_servers >&2
  echo "Ausgabe des Spiels:" >&2
  sed 's/^/  Ausgabe: /' "$arbeit/ausgabe.log" >&2 || true
  exit 1
}

# Polls <command> until it succeeds; fails the run after <seconds>, or at
# once when the game has ended.
warte_bis() { # <sekunden> <was> <befehl...>
  local sekunden=$1 was=$2 ende
  shift 2
  ende=$(($(date +%s%3N) + sekunden * 1000))
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || fehler "das Spiel hat sich beendet; erwartet war: $was"
    (($(date +%s%3N) < ende)) || fehler "nach $sekunden s nicht eingetreten: $was"
    sleep 0.1
  done
}

fenster_da() { sichtbares_fenster "$pid" "$1" "$2" >/dev/null; }
kein_fenster() { ! fenster_da "$1" "$2"; }

# A rectangle of a window, given in twips of the window design (15 twips
# = 1 px), as "<mean brightness> <checksum>".
bereich() { # <fenster> <links> <oben> <breite> <hoehe>
  local x y
  read -r x y < <(ursprung "$1")
  flaeche $((x + $2 / 15)) $((y + $3 / 15)) $(($4 / 15)) $(($5 / 15))
}
hell() { # <fenster> <links> <oben> <breite> <hoehe>: something is drawn there
  local m
  read -r m _ < <(bereich "$@")
  awk -v m="${m:-0}" 'BEGIN { exit !(m > 0.05) }'
}
dunkel() { # <fenster> <links> <oben> <breite> <hoehe>: black there
  local m
  read -r m _ < <(bereich "$@")
  awk -v m="${m:-1}" 'BEGIN { exit !(m < 0.02) }'
}
pruefsumme() { # <fenster> <links> <oben> <breite> <hoehe>
  local s
  read -r _ s < <(bereich "$@")
  echo "$s"
}
anders_und_hell() { # <vorher> <fenster> <links> <oben> <breite> <hoehe>
  local vorher=$1
  shift
  hell "$@" && [[ $(pruefsumme "$@") != "$vorher" ]]
}
farbe_bei() { # <fenster> <links> <oben>: colour of one pixel as "r g b", 0..255
  local x y
  read -r x y < <(ursprung "$1")
  import -window root -crop "1x1+$((x + $2 / 15))+$((y + $3 / 15))" \
    -format '%[fx:round(255*u.r)] %[fx:round(255*u.g)] %[fx:round(255*u.b)]\n' info: 2>/dev/null
}
farbe_ist() { [[ $(farbe_bei "$1" "$2" "$3") == "$4" ]]; }

# Clicks the point given in twips of the window design. Under Wine a click
# into a window that is not yet active can be lost: it is activated first.
klick() { # <fenster> <links twips> <oben twips>
  local x y
  read -r x y < <(ursprung "$1")
  if [[ $programm == *.exe ]]; then xdotool windowactivate --sync "$1" 2>/dev/null; fi
  xdotool mousemove --sync $((x + $2 / 15)) $((y + $3 / 15)) click 1
}

wert() { # <schluessel>
  [[ -f $datei ]] || return 0
  tr -d '\r' <"$datei" | sed -n "s/^$1=//p" | head -n 1
}
wert_ist() { [[ $(wert "$1") == "$2" ]]; }
wert_gesetzt() { [[ -n $(wert "$1") ]]; }

# Places in the main window, in twips: picture, text field or button, as
# left top width height.
START="4320 5760 2250 1140"                        # startBild 'Start'
NAMENSFELD="1440 4560 6735 615"                    # namensfeld in namePanel
NAME_WEITER="3600 6120 2130 900"                   # nameWeiterBild in namePanel
BONUS1="1830 5310 945 900"                         # inside bonusBilder[0] in bonusPanel
WEITER="9000 5880 1530 660"                        # where weiterBisAcht and weiterAbNeun overlap
# The task's title on the open intro panel ('4. Aufgabe'), titelBisAcht and
# titelAbNeun: while a task runs, nothing else is drawn there. At the place
# of 'weiter', task 4's photograph and the outer answer buttons of the last
# tasks show once the panel is gone.
PANELTITEL="240 2430 1500 300"
# The inner 2 x 2 grid of A..D. A task with two answers shows only two of
# the four cells, which two depends on the drawn layout.
ANTWORTZELLEN=("2640 4320 2295 615" "5400 4320 2295 615" "2640 5400 2295 615" "5400 5400 2295 615")
PUNKTE="120 840 1575 495"                          # punkteAnzeige, the score
NAECHSTE="1100 5350"                               # inside naechsteBisAcht and naechsteAbNeun
ENDE="240 5880 2130 1140"                          # endeBild 'Ende'
# shellcheck disable=SC2086
antwort_angenommen() { # <checksum of the score before the click>
  wert_gesetzt Nr1 || [[ $(pruefsumme "$haupt" $PUNKTE) != "$1" ]]
}
mitte() { echo $(($1 + $3 / 2)) $(($2 + $4 / 2)); }
# A rectangle, in twips, of a picture of the main window, as
# "<mean brightness> <checksum>".
im_bild() { # <bild> <links> <oben> <breite> <hoehe>
  convert "$1" -crop "$(($4 / 15))x$(($5 / 15))+$(($2 / 15))+$(($3 / 15))" -format '%[fx:mean] %#\n' info: 2>/dev/null
}
# The checksum of the place of 'weiter', as panel_mit_weiter compares it.
weiter_pruefsumme() {
  local s
  import -window "$haupt" "$arbeit/weiter.png" 2>/dev/null
  # shellcheck disable=SC2086
  read -r _ s < <(im_bild "$arbeit/weiter.png" $WEITER)
  echo "$s"
}
# The intro panel is open with its title and shows 'weiter' (which differs
# from <checksum> taken before the panel opened), both seen in one picture
# of the window, which is kept as <photo>. The panel closes on its own four
# seconds after 'weiter' shows: one picture a poll keeps the time from
# seeing 'weiter' to clicking it short on a busy machine.
panel_mit_weiter() { # <checksum> <photo>
  local m s t
  import -window "$haupt" "$2" 2>/dev/null || return 1
  # shellcheck disable=SC2086
  read -r m s < <(im_bild "$2" $WEITER)
  # shellcheck disable=SC2086
  read -r t _ < <(im_bild "$2" $PANELTITEL)
  [[ $s != "$1" ]] && awk -v m="${m:-0}" -v t="${t:-0}" 'BEGIN { exit !(m > 0.05 && t >= 0.02) }'
}
# Sets ANTWORT to the first cell of the grid that shows an answer button.
antwort_gezeigt() {
  local zelle
  for zelle in "${ANTWORTZELLEN[@]}"; do
    # shellcheck disable=SC2086
    if hell "$haupt" $zelle; then
      ANTWORT=$zelle
      return 0
    fi
  done
  return 1
}

# --- Splash -------------------------------------------------------------
(cd "$ort" && exec "${start[@]}" >"$arbeit/ausgabe.log" 2>&1) &
pid=$!
log "Spiel gestartet (pid $pid)"

# Intro: 8265 x 5610 twips; first the maker's logo (macherLogo).
warte_bis "$erstes_fenster" "Startfenster 551x374 sichtbar" fenster_da 551 374
intro=$(sichtbares_fenster "$pid" 551 374)
warte_bis 5 "Logo im Startfenster" hell "$intro" 2960 1140 3000 1500
foto 01_intro "$intro"
# Nothing else comes up with it: no message about a sound device (Wine here has none).
[[ $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) -eq 1 ]] \
  || fehler "neben dem Startfenster ist ein weiteres Fenster des Spiels offen"

# 'zum Spiel' (zumSpielBild) appears at the splash's 14th second; until then
# nothing is drawn at its place.
dunkel "$intro" 2760 4080 2775 1080 || fehler "'zum Spiel' ist schon vor seiner Zeit zu sehen"
warte_bis 25 "'zum Spiel' im Startfenster" hell "$intro" 2760 4080 2775 1080
foto 02_intro_zum_spiel "$intro"
# shellcheck disable=SC2046
klick "$intro" $(mitte 2760 4080 2775 1080)
warte_bis 10 "Hauptfenster 700x476 nach 'zum Spiel'" fenster_da 700 476
haupt=$(sichtbares_fenster "$pid" 700 476)
warte_bis 5 "Startfenster geschlossen" kein_fenster 551 374
log "Hauptfenster offen"
[[ $(xdotool getwindowname "$haupt") == Wissolant ]] || fehler "Titel des Hauptfensters"
[[ ! -e $datei ]] || fehler "vor dem ersten Versuch wurde schon geschrieben"
# shellcheck disable=SC2086
warte_bis 5 "'Start' im Hauptfenster" hell "$haupt" $START
foto 03_startbildschirm "$haupt"

# --- The side windows: rules and info, opened by their pictures, closed by Escape
SPIEL_INFOS="4320 4680 2160 585"                   # spielInfosBild 'Spiel-Infos'
INFOS="8640 6360 1575 585"                         # infosBild 'Infos'
# A viewable window of the game besides the main window, printed as its id.
seitenfenster() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [[ $w != "$haupt" ]] && { echo "$w"; return 0; }
  done
  return 1
}
seitenfenster_da() { seitenfenster >/dev/null; }
kein_seitenfenster() { ! seitenfenster_da; }
for eintrag in "Spiel-Infos:$SPIEL_INFOS:12_regeln" "INFO:$INFOS:13_info"; do
  IFS=: read -r titel ort bild <<<"$eintrag"
  # shellcheck disable=SC2046,SC2086
  klick "$haupt" $(mitte $ort)
  warte_bis 10 "Fenster '$titel'" seitenfenster_da
  seite=$(seitenfenster)
  [[ $(xdotool getwindowname "$seite") == "$titel" ]] || fehler "Titel '$(xdotool getwindowname "$seite")' statt '$titel'"
  warte_bis 5 "Inhalt im Fenster '$titel'" hell "$seite" 0 0 3000 3000
  foto "$bild" "$seite"
  xdotool windowactivate --sync "$seite" key Escape
  warte_bis 5 "Fenster '$titel' nach Escape geschlossen" kein_seitenfenster
done

# --- Name and bonus -----------------------------------------------------
# shellcheck disable=SC2046,SC2086
klick "$haupt" $(mitte $START)
# The name field's light green back, left of its centred text.
warte_bis 5 "Namensfeld offen" farbe_ist "$haupt" 1590 4860 "192 255 192"
# shellcheck disable=SC2086
vorher=$(pruefsumme "$haupt" $NAMENSFELD)
# shellcheck disable=SC2046,SC2086
klick "$haupt" $(mitte $NAMENSFELD)
xdotool type --delay 60 "$name"
# shellcheck disable=SC2086
warte_bis 5 "Name im Namensfeld" anders_und_hell "$vorher" "$haupt" $NAMENSFELD
foto 04_name "$haupt"
# shellcheck disable=SC2086
dunkel "$haupt" $BONUS1 || fehler "an der Stelle der Bonusbilder ist vor der Bonuschance schon etwas"
# shellcheck disable=SC2046,SC2086
klick "$haupt" $(mitte $NAME_WEITER)
# shellcheck disable=SC2086
warte_bis 5 "Bonusbilder nach 'weiter'" hell "$haupt" $BONUS1
foto 05_bonus "$haupt"
weiter_vorher=$(weiter_pruefsumme)
# shellcheck disable=SC2046,SC2086
klick "$haupt" $(mitte $BONUS1)
warte_bis 5 "Nr=1 in der Einstellungsdatei nach der Bonuschance" wert_ist Nr 1
foto 06_bonus_gewonnen "$haupt"
log "Versuch gezählt: Nr=1"

# --- Tasks until a wrong answer -------------------------------------------
ergebnis=
for ((aufgabe = 1; aufgabe <= 15; aufgabe++)); do
  # The intro panel's 'weiter' shows three seconds after the panel opens;
  # the panel closes on its own after seven.
  warte_bis 10 "Panel von Aufgabe $aufgabe mit Titel und 'weiter'" \
    panel_mit_weiter "$weiter_vorher" "$fotos/$(printf '07_aufgabe%02d_panel' $aufgabe).png"
  # shellcheck disable=SC2046,SC2086
  klick "$haupt" $(mitte $WEITER)
  # Closing the panel uncovers the answer buttons and enables them; until
  # it is gone, its lettering may reach into the grid's lower cells.
  # shellcheck disable=SC2086
  warte_bis 5 "Panel von Aufgabe $aufgabe geschlossen" dunkel "$haupt" $PANELTITEL
  warte_bis 5 "Antwortknöpfe von Aufgabe $aufgabe nach 'weiter'" antwort_gezeigt
  foto "$(printf '08_aufgabe%02d_frage' $aufgabe)" "$haupt"
  # shellcheck disable=SC2086
  punkte_vorher=$(pruefsumme "$haupt" $PUNKTE)
  # shellcheck disable=SC2046,SC2086
  klick "$haupt" $(mitte $ANTWORT)
  # Right: the score grows. Wrong: the defeat stores the new highscore.
  warte_bis 5 "Antwort auf Aufgabe $aufgabe angenommen (Punktestand oder Highscore geändert)" \
    antwort_angenommen "$punkte_vorher"
  foto "$(printf '09_aufgabe%02d_antwort' $aufgabe)" "$haupt"
  if wert_gesetzt Nr1; then
    ergebnis=falsch
    log "Aufgabe $aufgabe: falsche Antwort, Niederlage (Highscore $(wert Nr1))"
    break
  fi
  log "Aufgabe $aufgabe: richtig, der Punktestand ist gestiegen"
  weiter_vorher=$(weiter_pruefsumme)
  # shellcheck disable=SC2086
  klick "$haupt" $NAECHSTE    # next-task picture (naechsteBisAcht / naechsteAbNeun)
done
[[ $ergebnis == falsch ]] || fehler "fünfzehn Antworten ohne Niederlage; dieses Spiel erwartet eine"
foto 10_niederlage "$haupt"

# --- Leaving ----------------------------------------------------------------
# shellcheck disable=SC2086
warte_bis 5 "'Ende' im Hauptfenster" hell "$haupt" $ENDE
# shellcheck disable=SC2046,SC2086
klick "$haupt" $(mitte $ENDE)
for ((i = 0; i < 150; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  ((i == 1)) && foto 11_ende
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fehler "das Spiel hat sich nach dem Ende-Bild nicht beendet"
rc=0
wait "$pid" || rc=$?
pid=
((rc == 0)) || fehler "Exit-Code $rc"

log "Einstellungsdatei:"
cat -A "$datei"
[[ $(wert Nr) == 1 ]] || fehler "Nr ist $(wert Nr), nicht 1"
if ! [[ $(wert Nr1) =~ ^[1-9][0-9]+$ ]] || (($(wert Nr1) < 100)); then fehler "Nr1 ist '$(wert Nr1)'"; fi
[[ $(wert Nr2) == "$name" ]] || fehler "Nr2 ist '$(wert Nr2)', nicht '$name'"
[[ $(head -n 1 "$datei") == $'[Wissolant]\r' ]] || fehler "Abschnittskopf und CR LF"
log "E2E bestanden: Nr=$(wert Nr) Nr1=$(wert Nr1) Nr2=$(wert Nr2); Bilder in $fotos"
