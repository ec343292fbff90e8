#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The splash's sound as Windows plays it (winmm's PlaySound), heard for real:
# a private PulseAudio server with a null sink (its own socket, never the
# session's sound) is Wine's sound device; parec records the sink's monitor
# while klang_windows.exe plays the clip for 3 s and stops it. The recording
# must carry sound while the clip plays and be silent from 400 ms after the
# stop on (the clip itself lasts 22.8 s).
#   klang_wine.sh <klang_windows.exe> <command that runs a Windows program...>
# Exits 77 (skipped) where pulseaudio or parec is missing.
set -euo pipefail
helfer=$1
shift
for p in pulseaudio parec; do
  command -v "$p" >/dev/null || { echo "übersprungen: $p fehlt (Debian: pulseaudio, pulseaudio-utils)"; exit 77; }
done
rate=8000
fenster=$((rate / 20)) # 50 ms

dir=$(mktemp -d)
server=
rekorder=
aufraeumen() {
  if [[ -n $rekorder ]]; then kill "$rekorder" 2>/dev/null || true; fi
  if [[ -n $server ]]; then kill "$server" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap aufraeumen EXIT
# Wine may run as another account (scripts/unter-wine.sh): it must reach the socket.
chmod 755 "$dir"
socket=$dir/pulse.sock
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY HOME="$dir" XDG_RUNTIME_DIR="$dir" XDG_CONFIG_HOME="$dir/config" \
  PULSE_RUNTIME_PATH="$dir/pulse" pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit --log-target=stderr \
  --log-level=error -L "module-null-sink sink_name=wissolant_test" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$socket" 2>"$dir/server.log" &
server=$!
for ((i = 0; i < 300; i++)); do
  [[ -S $socket ]] && break
  kill -0 "$server" 2>/dev/null || { echo "pulseaudio hat sich beendet: $(cat "$dir/server.log")"; exit 1; }
  sleep 0.05
done
[[ -S $socket ]] || { echo "der private PulseAudio-Server kam nicht hoch"; exit 1; }
chmod 777 "$socket"

parec --server="unix:$socket" --device=wissolant_test.monitor --raw --format=u8 --rate=$rate --channels=1 \
  --latency-msec=20 >"$dir/aufnahme.raw" &
rekorder=$!
groesse() { stat -c %s "$dir/aufnahme.raw"; }
for ((i = 0; i < 200 && $(groesse) < rate / 10; i++)); do sleep 0.05; done
(($(groesse) >= rate / 10)) || { echo "parec nimmt nichts auf"; exit 1; }

start=
stopp=
while read -r zeile; do
  case ${zeile%$'\r'} in # Windows ends its lines with CR LF
    spielt) start=$(groesse) ;;
    angehalten) stopp=$(groesse) ;;
  esac
done < <(PULSE_SERVER="unix:$socket" "$@" "$helfer" 3000 2500 2>/dev/null)
[[ -n $start && -n $stopp ]] || { echo "klang_windows hat nicht zu Ende gespielt (start '$start', stopp '$stopp')"; exit 1; }
ende=$(groesse)
kill "$rekorder"
wait "$rekorder" 2>/dev/null || true
rekorder=

# Peak-to-peak of each 50 ms window, with its start in bytes of the recording.
od -An -v -tu1 -w$fenster "$dir/aufnahme.raw" | awk -v f=$fenster '
  { lo = 255; hi = 0; for (i = 1; i <= NF; i++) { if ($i < lo) lo = $i; if ($i > hi) hi = $i }
    print (NR - 1) * f, hi - lo }' >"$dir/fenster.txt"
laut_zwischen() { awk -v a="$1" -v b="$2" '$1 >= a && $1 < b && $2 > 8 { n++ } END { print n + 0 }' "$dir/fenster.txt"; }
waehrend=$(laut_zwischen "$start" "$((stopp + rate * 2 / 5))")
danach=$(laut_zwischen "$((stopp + rate * 2 / 5))" "$ende")
echo "Aufnahme: $(((ende - start) * 1000 / rate)) ms ab dem Start; laut beim Spielen: $((waehrend * 50)) ms," \
  "nach dem Anhalten (+400 ms): $((danach * 50)) ms; Stille danach: $(((ende - stopp) * 1000 / rate - 400)) ms"
((waehrend * 50 >= 1500)) || { echo "FEHLER: der Klang ist beim Spielen kaum zu hören"; exit 1; }
((danach == 0)) || { echo "FEHLER: nach dem Anhalten klingt es weiter"; exit 1; }
(((ende - stopp) * 1000 / rate >= 1500)) || { echo "FEHLER: zu wenig Aufnahme nach dem Anhalten"; exit 1; }
echo "bestanden"
