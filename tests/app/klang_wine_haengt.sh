#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The splash's sound on Windows when the sound system hangs, as far as Wine
# shows it: Wine plays into a private PulseAudio server (its own socket,
# never the session's sound), which is stopped (SIGSTOP) two seconds into
# the clip. Stopping the clip (the click on 'zum Spiel') and letting the
# sound go (the program's end) must each take less than a second, and the
# process must end within a second after that. Under Wine, PlaySound's stop
# waits as long as the server hangs (37 s in one run).
#   klang_wine_haengt.sh <klang_windows.exe> <command that runs a Windows program...>
# Exits 77 (skipped) where pulseaudio or parec is missing.
set -euo pipefail
helfer=$1
shift
for p in pulseaudio parec; do
  command -v "$p" >/dev/null || { echo "übersprungen: $p fehlt (Debian: pulseaudio, pulseaudio-utils)"; exit 77; }
done
rate=8000

dir=$(mktemp -d)
server=
rekorder=
spiel=
aufraeumen() {
  if [[ -n $server ]]; then kill -CONT "$server" 2>/dev/null || true; kill "$server" 2>/dev/null || true; fi
  if [[ -n $rekorder ]]; then kill "$rekorder" 2>/dev/null || true; fi
  if [[ -n $spiel ]]; then kill "$spiel" 2>/dev/null || true; fi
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

# The first byte of the recording from <byte> on in a 50 ms window with sound; empty if none.
erster_laut() {
  tail -c +"$(($1 + 1))" "$dir/aufnahme.raw" | od -An -v -tu1 -w$((rate / 20)) | awk -v a="$1" -v f=$((rate / 20)) '
    { lo = 255; hi = 0; for (i = 1; i <= NF; i++) { if ($i < lo) lo = $i; if ($i > hi) hi = $i }
      if (hi - lo > 8) { print a + (NR - 1) * f; exit } }'
}
ms() { echo $(($(date +%s%N) / 1000000)); }
antwort() { # <was> <sekunden>: the answer's milliseconds
  local zeile
  while read -r -t "$2" zeile <&"${SPIEL[0]}"; do
    zeile=${zeile%$'\r'} # Windows ends its lines with CR LF
    if [[ $zeile == "$1"* ]]; then echo "${zeile#"$1"}"; return 0; fi
  done
  return 1
}

coproc SPIEL { PULSE_SERVER="unix:$socket" "$@" "$helfer" --schritte 2>/dev/null; }
spiel=$SPIEL_PID
eingabe=${SPIEL[1]}
start=$(groesse)
antwort spielt 120 >/dev/null || { echo "FEHLER: klang_windows spielt nicht"; exit 1; }
laut=
for ((i = 0; i < 400; i++)); do
  laut=$(erster_laut "$start")
  [[ -n $laut ]] && break
  sleep 0.05
done
[[ -n $laut ]] || { echo "FEHLER: der Klang ist nicht zu hören"; exit 1; }
for ((i = 0; i < 400 && $(groesse) < laut + 2 * rate; i++)); do sleep 0.05; done
kill -STOP "$server"

echo halt >&"$eingabe"
halt=$(antwort "angehalten " 90) || { echo "FEHLER: keine Antwort auf den Halt in 90 s"; exit 1; }
echo ende >&"$eingabe"
zerstoert=$(antwort "zerstoert " 90) || { echo "FEHLER: keine Antwort auf das Ende in 90 s"; exit 1; }
nach=$(ms)
rc=0
wait "$spiel" || rc=$?
spiel=
ende=$(($(ms) - nach))
echo "Server angehalten: Halt ${halt} ms, Klang fort ${zerstoert} ms, Prozess zu Ende ${ende} ms danach (Exit-Code $rc)"
((halt < 1000)) || { echo "FEHLER: der Halt wartet auf den Tonserver"; exit 1; }
((zerstoert < 1000)) || { echo "FEHLER: das Ende wartet auf den Tonserver"; exit 1; }
((ende < 1000)) || { echo "FEHLER: der Prozess endet nicht rechtzeitig"; exit 1; }
# Wine's own process dies with SIGSEGV as it ends while a thread is still
# inside its PulseAudio driver with the server stopped: winmm's playing
# thread is there whatever the program does, and a plain C program that ends
# (or calls TerminateProcess) while PlaySound plays does the same. Only
# waiting out the hang (37 s) avoids that; the game does not wait.
if ((rc == 139)); then
  echo "Wine selbst endet mit SIGSEGV (ein Faden steckt in Wines PulseAudio-Treiber, der Server hängt)"
elif ((rc != 0)); then
  echo "FEHLER: der Prozess endet mit $rc"
  exit 1
fi
echo "bestanden"
