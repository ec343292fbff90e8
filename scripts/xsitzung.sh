# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Shared by the scripts that run the game under a virtual X server; sourced,
# not run. Needs DISPLAY.

# Runs a command under its own Xvfb. The display number is the first free
# one from WISSOLANT_XVFB_NR on (default 99), so parallel runs on one machine
# can be kept apart. (-n must come first: xvfb-run looks for the free number
# when it reads -a.)
#   unter_xvfb <command...>
unter_xvfb() {
  xvfb-run -n "${WISSOLANT_XVFB_NR:-99}" -a -s '-screen 0 1280x1024x24' "$@"
}

# Starts openbox and returns once its start-up is over, with its pid in
# wm_pid. A window mapped while openbox is still starting up can stay
# unmapped for good on an idle X server; openbox runs its --startup command
# only when that phase has ended, so the marker file it touches is the signal.
# Having the root window's _NET_SUPPORTING_WM_CHECK is not: openbox sets it
# when the phase begins.
openbox_bereit() {
  local marke i
  marke=$(mktemp -u "${TMPDIR:-/tmp}/openbox-bereit.XXXXXX")
  openbox --startup "touch $marke" >/dev/null 2>&1 &
  wm_pid=$!
  for ((i = 0; i < 200; i++)); do
    if [[ -e $marke ]]; then
      rm -f "$marke"
      return 0
    fi
    if ! kill -0 "$wm_pid" 2>/dev/null; then
      echo "openbox hat sich beim Start beendet" >&2
      return 1
    fi
    sleep 0.05
  done
  echo "openbox hat seinen Start nach 10 s nicht beendet (kein --startup-Befehl ausgeführt)" >&2
  kill "$wm_pid" 2>/dev/null || true
  return 1
}

# Everything the X server knows of its windows: for a window that did not
# appear, this shows whether it exists, is mapped, and where.
fenster_des_servers() {
  xwininfo -root -tree 2>&1 | sed 's/^/  X: /'
}

# The viewable window of process <pid> with a client area of <width>x<height>
# pixels, printed as its id; fails when there is none.
sichtbares_fenster() { # <pid> <breite> <hoehe>
  local w g
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    g=$(xdotool getwindowgeometry "$w" 2>/dev/null | awk '/Geometry/{print $2}')
    if [[ $g == "$2x$3" ]]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

# Mean brightness (0..1) and pixel checksum of a rectangle of the screen.
flaeche() { # <x> <y> <breite> <hoehe>   (pixels)
  import -window root -crop "$3x$4+$1+$2" -format '%[fx:mean] %#\n' info: 2>/dev/null
}

# Top-left corner of a window's client area in screen pixels.
ursprung() { # <fenster>
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
