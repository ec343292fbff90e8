#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on real Wayland compositors, natively, as a player starts it.

    spiel.py <wissolant binary> <screenshot directory>

sway (headless; it refuses to run as root, so then as the user nobody): a
compositor that draws the title bars itself and takes input. A mouse added
through its virtual-pointer protocol plays through the compositor's own
hit-testing and focus: the splash's 'zum Spiel', the info and rules windows
opened from the main window and closed again, then both at once (the main
window takes a click while a side window is open), the name entry (left empty),
the bonus, task 1 to its first answer, and the main window closed by the
compositor, which brings the closing window. The game draws no title bar of
its own there.

weston, a compositor that draws no title bars (as GNOME), run inside sway,
so that sway's mouse reaches it: the game's windows come under the game's
own title bar, black, with the buttons each window has; a side window is
dragged by it (the main window is not), closed by its close button, and the
main window's close button brings the closing window.

mutter (headless, GNOME's compositor), on a 1366×768 and a 1920×1080
screen, where a screen reader's actions through the accessibility tree open
the main window and the side windows: the game's own title bars, the side
windows' parent, and where mutter puts them (below the main window where
they fit, else in the screen's top left corner over it).

The game runs with WAYLAND_DEBUG=1, and what it told each compositor is
checked: every window is an xdg toplevel of its own; no two of the game's
toplevels ever carry one title at the same time; the splash is gone before
the main window is made; the side windows name the main window as their
parent; the size of each window's surface says whether the game drew a
title bar of its own. Every step waits for what the game shows, with a
deadline; the game is started once per compositor, and the first thing that
does not happen fails the run with a screenshot.
"""

import hashlib
import json
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

# No compiled copy of zeiger.py left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zeiger import Zeiger  # noqa: E402

HAUPT = "Wissolant"
VORSPANN = "Wissolant – Vorspann"
ABSPANN = "Wissolant – Abspann"
# The game's own title bar, where the compositor draws none (Titelleiste::Hoehe).
LEISTE = 30
# The inside of each window in pixels, without any title bar.
GROESSE = {VORSPANN: (551, 374), HAUPT: (700, 476), "INFO": (444, 404), "Spiel-Infos": (467, 417),
           ABSPANN: (405, 376)}

# Places in twips of the window design (15 twips = 1 px): left top width height.
# The top left corner is black in every window: seen black, the window's
# own picture is on the screen, not the desktop's grey behind it.
ECKE = (0, 0, 120, 120)
ZUM_SPIEL = (2760, 4080, 2775, 1080)   # zumSpielBild of the splash
INFOS = (8640, 6360, 1575, 585)        # infosBild
REGELN = (4320, 4680, 2160, 585)       # spielInfosBild
START = (4320, 5760, 2250, 1140)       # startBild
INFO_LOGO = (840, 120, 4455, 1305)      # logo of the info window
INFO_ZURUECK = (2520, 5640, 1455, 375)  # zurueck of the info window
REGELN_BAND = (1200, 120, 4515, 1200)   # titelband of the rules window
REGELN_ZURUECK = (960, 5640, 1935, 495)  # zurueck of the rules window
NAMENSFELD = (1440, 4560, 6735, 615)    # namensfeld in namePanel
NAME_WEITER = (3600, 6120, 2130, 900)   # nameWeiterBild in namePanel
BONUS1 = (1830, 5310, 945, 900)         # inside bonusBilder[0] in bonusPanel
WEITER = (9000, 5880, 1530, 660)        # where weiterBisAcht and weiterAbNeun overlap
PUNKTE = (120, 840, 1575, 495)          # punkteAnzeige, the score
ANTWORTZELLEN = [(2640, 4320, 2295, 615), (5400, 4320, 2295, 615),
                 (2640, 5400, 2295, 615), (5400, 5400, 2295, 615)]


class Fehler(Exception):
    pass


def log(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


def mitte(platz):
    links, oben, breite, hoehe = platz
    return (links + breite // 2) // 15, (oben + hoehe // 2) // 15


# --- what the game told the compositor --------------------------------------

class Protokoll:
    """The game's toplevel windows, read from its WAYLAND_DEBUG output in order.

    Object ids are used again once destroyed, so each toplevel is followed
    from its creation to its destruction."""

    def __init__(self, pfad):
        self.pfad = pfad
        self._gelesen = 0
        self._lebend = {}
        self.fenster = []
        self.verstoesse = []
        self.bilder = 0

    def lesen(self):
        with open(self.pfad, "rb") as f:
            f.seek(self._gelesen)
            daten = f.read()
        ende = daten.rfind(b"\n") + 1
        self._gelesen += ende
        for zeile in daten[:ende].decode("utf-8", "replace").splitlines():
            self._zeile(zeile)
        return self

    def _zeile(self, zeile):
        if " -> " not in zeile:
            return
        if re.search(r"wl_surface@\d+\.attach\(wl_buffer@", zeile):
            self.bilder += 1
        m = re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\)", zeile)
        if m:
            neu = {"titel": None, "eltern": None, "offen": True, "flaeche": m.group(1), "geometrie": None,
                   "verschoben": 0, "daneben": [f["titel"] for f in self._lebend.values()]}
            self._lebend[m.group(2)] = neu
            self.fenster.append(neu)
            return
        m = re.search(r"xdg_surface@(\d+)\.set_window_geometry\((-?\d+), (-?\d+), (\d+), (\d+)\)", zeile)
        if m:
            for f in self._lebend.values():
                if f["flaeche"] == m.group(1):
                    f["geometrie"] = tuple(int(v) for v in m.groups()[1:])
            return
        m = re.search(r"xdg_toplevel@(\d+)\.(set_title|set_parent|destroy|move)\((.*)\)$", zeile)
        if not m or m.group(1) not in self._lebend:
            return
        fenster = self._lebend[m.group(1)]
        if m.group(2) == "set_title":
            fenster["titel"] = json.loads(m.group(3))
            andere = [f for f in self._lebend.values() if f is not fenster and f["titel"] == fenster["titel"]]
            if andere:
                self.verstoesse.append(f"zwei Fenster heißen zugleich „{fenster['titel']}“")
        elif m.group(2) == "move":
            fenster["verschoben"] += 1
        elif m.group(2) == "set_parent":
            eltern = re.match(r"xdg_toplevel@(\d+)", m.group(3))
            fenster["eltern"] = self._lebend.get(eltern.group(1)) if eltern else None
        else:
            fenster["offen"] = False
            del self._lebend[m.group(1)]

    def mit_titel(self, titel):
        return [f for f in self.lesen().fenster if f["titel"] == titel]

    def offen_mit_titel(self, titel):
        return [f for f in self.mit_titel(titel) if f["offen"]]


# --- compositors ------------------------------------------------------------

def unprivilegiert():
    """(uid, gid) to run sway as: the caller's own, or nobody's for root."""
    if os.getuid() != 0:
        return None
    eintrag = pwd.getpwnam("nobody")
    return eintrag.pw_uid, eintrag.pw_gid


def laufzeitordner(besitzer):
    ordner = tempfile.mkdtemp(prefix="wissolant-wl-")
    if besitzer:
        os.chown(ordner, *besitzer)
    os.chmod(ordner, 0o700)
    return ordner


def warte_auf_datei(pfad, sekunden, prozess, was):
    ende = time.monotonic() + sekunden
    while not os.path.exists(pfad):
        if prozess.poll() is not None:
            raise Fehler(f"{was} hat sich beendet (Exit-Code {prozess.returncode})")
        if time.monotonic() > ende:
            raise Fehler(f"{was}: nach {sekunden} s kein {pfad}")
        time.sleep(0.1)


class Sitzung:
    """A compositor, the game in it, and what the game told it."""

    def __init__(self, programm, fotos, name):
        self.programm, self.fotos, self.name = programm, fotos, name
        self.arbeit = tempfile.mkdtemp(prefix="wissolant-spiel-")
        self.prozesse = []
        self.spiel = None
        self.umgebung = None

    def spiel_starten(self):
        # A copy of its own, so that the settings file lands beside it.
        shutil.copy(self.programm, os.path.join(self.arbeit, "wissolant"))
        umgebung = {k: v for k, v in self.umgebung.items()
                    if k not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DEBUG")}
        # As a desktop session sets it: Qt picks its Wayland plugin on its own.
        umgebung.update(XDG_SESSION_TYPE="wayland", WAYLAND_DEBUG="1",
                        QT_LOGGING_RULES="qt.multimedia*=false")
        self.ausgabe = os.path.join(self.arbeit, "wayland.log")
        self.spiel = subprocess.Popen([os.path.join(self.arbeit, "wissolant")], cwd=self.arbeit, env=umgebung,
                                      stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=open(self.ausgabe, "wb"))
        self.protokoll = Protokoll(self.ausgabe)
        log(f"{self.name}: Spiel gestartet (pid {self.spiel.pid})")

    def warte(self, was, sekunden, bedingung):
        ende = time.monotonic() + sekunden
        while True:
            ergebnis = bedingung()
            if ergebnis:
                return ergebnis
            if self.spiel.poll() is not None:
                raise Fehler(f"das Spiel hat sich beendet; erwartet war: {was}")
            if time.monotonic() > ende:
                raise Fehler(f"nach {sekunden} s nicht eingetreten: {was}")
            time.sleep(0.1)

    def beenden(self):
        for p in [self.spiel] + self.prozesse[::-1]:
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def fehlerbericht(self):
        # The compositor's and the game's own words, beside the screenshots.
        for name in os.listdir(self.arbeit):
            if name.endswith(".log"):
                shutil.copy(os.path.join(self.arbeit, name), os.path.join(self.fotos, f"{self.name}_{name}"))
        print("Fenster, wie das Spiel sie dem Compositor meldete:", file=sys.stderr)
        for f in self.protokoll.lesen().fenster if self.spiel else []:
            print(f"  {f['titel']!r} offen={f['offen']} Eltern="
                  f"{f['eltern']['titel'] if f['eltern'] else None!r}", file=sys.stderr)


    def pruefe_ende(self):
        """The game has ended by itself, through its closing window, and never
        showed two windows under one title."""
        self.spiel.wait(30)
        if self.spiel.returncode != 0:
            raise Fehler(f"Exit-Code {self.spiel.returncode}")
        if not self.protokoll.mit_titel(ABSPANN):
            raise Fehler("kein Abspannfenster")
        if self.protokoll.lesen().verstoesse:
            raise Fehler("; ".join(self.protokoll.verstoesse))

    def geometrie(self, titel):
        """The open window's size as the game gave it (xdg window geometry), or None."""
        offen = self.protokoll.offen_mit_titel(titel)
        return offen[0]["geometrie"] if len(offen) == 1 else None

    def pruefe_leiste(self, titel, eigene):
        """Whether the window came with the game's own title bar: its surface is
        then exactly its inside and the bar, and nothing of Qt's frame."""
        breite, hoehe = GROESSE[titel]
        erwartet = (0, 0, breite, hoehe + (LEISTE if eigene else 0))
        geometrie = self.warte(f"Größe von „{titel}“", 10, lambda: self.geometrie(titel))
        if geometrie != erwartet:
            raise Fehler(f"„{titel}“ ist {geometrie} groß, erwartet {erwartet} "
                         f"({'mit' if eigene else 'ohne'} eigene Titelleiste)")


def unter_nobody(besitzer, befehl):
    if not besitzer:
        return befehl
    return ["setpriv", f"--reuid={besitzer[0]}", f"--regid={besitzer[1]}", "--clear-groups"] + befehl


class MitZeiger(Sitzung):
    """sway, headless, with a mouse of its own; what sway shows is photographed."""

    def __init__(self, programm, fotos, name, konfiguration):
        super().__init__(programm, fotos, name)
        self.besitzer = unprivilegiert()
        self.laufzeit = laufzeitordner(self.besitzer)
        datei = os.path.join(self.laufzeit, "config")
        with open(datei, "w") as f:
            f.write(konfiguration)
        if self.besitzer:
            os.chown(datei, *self.besitzer)
        self.prozesse.append(subprocess.Popen(
            unter_nobody(self.besitzer, ["sway", "-c", datei]),
            env=dict(os.environ, XDG_RUNTIME_DIR=self.laufzeit, HOME=self.laufzeit,
                     WLR_BACKENDS="headless", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1"),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.arbeit, "sway.log"), "wb")))
        warte_auf_datei(os.path.join(self.laufzeit, "wayland-1"), 20, self.prozesse[0], "sway")
        self.sway = dict(os.environ, XDG_RUNTIME_DIR=self.laufzeit, WAYLAND_DISPLAY="wayland-1")
        self.umgebung = self.sway
        ende = time.monotonic() + 10
        while not [n for n in os.listdir(self.laufzeit) if n.startswith("sway-ipc.")]:
            if time.monotonic() > ende:
                raise Fehler("sway: kein IPC-Socket")
            time.sleep(0.1)
        self.ipc = os.path.join(self.laufzeit,
                                [n for n in os.listdir(self.laufzeit) if n.startswith("sway-ipc.")][0])
        # The mouse comes before the game, which then finds it at start.
        self.zeiger = Zeiger(self.breite, self.hoehe, "wayland-1", self.laufzeit)

    def beenden(self):
        if getattr(self, "zeiger", None):
            self.zeiger.schliessen()
        super().beenden()

    def foto(self, name):
        subprocess.run(["grim", os.path.join(self.fotos, f"{name}.png")], env=self.sway, timeout=20,
                       check=False)

    def baum(self):
        return json.loads(subprocess.run(["swaymsg", "-s", self.ipc, "-t", "get_tree"], capture_output=True,
                                         check=True, timeout=10).stdout)

    def fenster(self, titel):
        """Origin (x, y) of the inside of the game's window of that title, or None."""
        raise NotImplementedError

    def pixel_bei(self, x, y, breite, hoehe):
        """The pixels of a place of the screen, as PPM data without its header."""
        daten = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} {breite}x{hoehe}", "-"],
                               env=self.sway, capture_output=True, check=True, timeout=20).stdout
        # P6, width, height, maxval, one blank, then the samples.
        return daten.split(maxsplit=4)[4]

    def pixel(self, titel, platz):
        x, y = self.fenster(titel)
        links, oben, breite, hoehe = (v // 15 for v in platz)
        return self.pixel_bei(x + links, y + oben, breite, hoehe)

    def hell(self, titel, platz):
        daten = self.pixel(titel, platz)
        return sum(daten) / (255 * len(daten)) > 0.05

    def dunkel(self, titel, platz):
        daten = self.pixel(titel, platz)
        return sum(daten) / (255 * len(daten)) < 0.02

    def pruefsumme(self, titel, platz):
        return hashlib.sha1(self.pixel(titel, platz)).hexdigest()

    def klick(self, titel, platz_oder_punkt):
        x, y = self.fenster(titel)
        dx, dy = mitte(platz_oder_punkt) if len(platz_oder_punkt) == 4 else platz_oder_punkt
        self.zeiger.klick(x + dx, y + dy)

    def warte_auf_fenster(self, titel, sekunden):
        self.warte(f"Fenster „{titel}“", sekunden, lambda: self.fenster(titel))
        self.warte(f"„{titel}“ auf dem Schirm", 10, lambda: self.dunkel(titel, ECKE))

    def oeffne_seitenfenster(self, bild, titel, eigenes_bild):
        """Opens a side window from the main window; checks that it names its parent."""
        self.klick(HAUPT, bild)
        self.warte_auf_fenster(titel, 10)
        self.warte(f"„{titel}“ gezeichnet", 10, lambda: self.hell(titel, eigenes_bild))
        eigene = self.protokoll.offen_mit_titel(titel)
        haupt = self.protokoll.offen_mit_titel(HAUPT)
        if len(eigene) != 1 or len(haupt) != 1 or eigene[0]["eltern"] is not haupt[0]:
            raise Fehler(f"„{titel}“ hat dem Compositor nicht das Hauptfenster als Eltern genannt")
        log(f"„{titel}“ offen, Eltern: das Hauptfenster")


class Sway(MitZeiger):
    BREITE, HOEHE = 1280, 1024

    def __init__(self, programm, fotos):
        self.breite, self.hoehe = self.BREITE, self.HOEHE
        super().__init__(programm, fotos, "sway",
                         f"output HEADLESS-1 resolution {self.breite}x{self.hoehe} position 0 0\n"
                         "default_border normal\ndefault_floating_border normal\n")

    def knoten(self, titel):
        offen = [self.baum()]
        while offen:
            knoten = offen.pop()
            if knoten.get("pid") == self.spiel.pid and knoten.get("name") == titel:
                return knoten
            offen += knoten.get("nodes", []) + knoten.get("floating_nodes", [])
        return None

    def fenster(self, titel):
        knoten = self.knoten(titel)
        if knoten is None:
            return None
        r, w = knoten["rect"], knoten["window_rect"]
        return r["x"] + w["x"], r["y"] + w["y"]

    def mit_leiste(self, titel):
        """Waits until sway has put its title bar on the window. It does so once
        the window has agreed to be decorated by sway, which can come after the
        window is drawn, and then moves the window down by the bar's height: a
        place read before that is off by the bar."""
        self.warte(f"„{titel}“ mit der Titelleiste von sway", 10,
                   lambda: (self.knoten(titel) or {}).get("border") == "normal")

    def seitenfenster(self, bild, titel, eigenes_bild, zurueck):
        """Opens a side window from the main window and closes it by its own control."""
        self.oeffne_seitenfenster(bild, titel, eigenes_bild)
        self.mit_leiste(titel)
        self.pruefe_leiste(titel, eigene=False)
        self.foto("sway_" + titel.lower().replace("-", "_"))
        self.klick(titel, zurueck)
        self.warte(f"„{titel}“ geschlossen", 10, lambda: not self.fenster(titel))


class WestonInSway(MitZeiger):
    """weston as a window of sway (its Wayland backend), so that sway's mouse
    reaches it; weston draws no title bars for its programs."""

    # weston's output, in a larger sway output that shows weston's window whole.
    BREITE, HOEHE = 1280, 1024

    def __init__(self, programm, fotos):
        self.breite, self.hoehe = self.BREITE + 40, self.HOEHE + 60
        super().__init__(programm, fotos, "weston",
                         f"output HEADLESS-1 resolution {self.breite}x{self.hoehe} position 0 0\n"
                         "default_border none\ndefault_floating_border none\n"
                         'for_window [title="^Weston Compositor"] floating enable, move absolute position 0 0\n')
        self.prozesse.append(subprocess.Popen(
            unter_nobody(self.besitzer, ["weston", "--backend=wayland-backend.so", "--use-pixman",
                                         f"--width={self.BREITE}", f"--height={self.HOEHE}",
                                         "--socket=wayland-wst", "--idle-time=0", "--debug"]),
            env=dict(self.sway, HOME=self.laufzeit), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.arbeit, "weston.log"), "wb")))
        warte_auf_datei(os.path.join(self.laufzeit, "wayland-wst"), 20, self.prozesse[-1], "weston")
        self.umgebung = dict(self.sway, WAYLAND_DISPLAY="wayland-wst")
        # Where weston's output lies on sway's: inside weston's own frame,
        # whose sides are as wide as its bottom.
        ende = time.monotonic() + 10
        while True:
            knoten = self._westonfenster()
            if knoten and knoten["geometry"]["width"] > self.BREITE:
                break
            if time.monotonic() > ende:
                raise Fehler("weston ist kein Fenster von sway geworden")
            time.sleep(0.1)
        r, g = knoten["rect"], knoten["geometry"]
        rand = (g["width"] - self.BREITE) // 2
        self.versatz = (r["x"] + rand, r["y"] + g["height"] - self.HOEHE - rand)

    def _westonfenster(self):
        offen = [self.baum()]
        while offen:
            knoten = offen.pop()
            if (knoten.get("name") or "").startswith("Weston Compositor"):
                return knoten
            offen += knoten.get("nodes", []) + knoten.get("floating_nodes", [])
        return None

    def szene(self):
        """The game's windows in weston: title -> (x, y) of the surface on sway's output."""
        text = subprocess.run(["weston-debug", "scene-graph"], env=self.umgebung, capture_output=True,
                              text=True, timeout=10).stdout
        fenster = {}
        for m in re.finditer(r"role xdg_toplevel, PID (\d+),.*top-level window '(.*)' of .*\n\s*"
                             r"position: \((-?\d+), (-?\d+)\)", text):
            if int(m.group(1)) == self.spiel.pid:
                fenster[m.group(2)] = (int(m.group(3)) + self.versatz[0], int(m.group(4)) + self.versatz[1])
        return fenster

    def aussen(self, titel):
        """Origin of the whole window, its title bar included, or None."""
        return self.szene().get(titel)

    def fenster(self, titel):
        ort = self.aussen(titel)
        if ort is None:
            return None
        return ort[0], ort[1] + (0 if titel in (VORSPANN, ABSPANN) else LEISTE)

    def leiste(self, titel, minimieren):
        """Checks the window's title bar on the screen: black, a title in white,
        the close button's sign, and the minimise button's only where expected."""
        x, y = self.aussen(titel)
        breite = GROESSE[titel][0]
        daten = self.pixel_bei(x, y, breite, LEISTE - 1)
        zeilen = [daten[i * breite * 3:(i + 1) * breite * 3] for i in range(LEISTE - 1)]

        def hell(links, rechts):
            return sum(1 for z in zeilen for i in range(links * 3, rechts * 3, 3)
                       if min(z[i], z[i + 1], z[i + 2]) > 100)

        dunkel = sum(1 for i in range(0, len(daten), 3) if max(daten[i:i + 3]) < 40) / (len(daten) / 3)
        if dunkel < 0.85:
            raise Fehler(f"die Titelleiste von „{titel}“ ist nicht schwarz ({dunkel:.0%} dunkel)")
        if hell(breite // 2 - 60, breite // 2 + 60) < 20:
            raise Fehler(f"die Titelleiste von „{titel}“ zeigt keinen Titel")
        if hell(breite - 40, breite) < 10:
            raise Fehler(f"die Titelleiste von „{titel}“ hat keinen Schließknopf")
        if (hell(breite - 80, breite - 40) >= 10) != minimieren:
            raise Fehler(f"die Titelleiste von „{titel}“ {'hat keinen' if minimieren else 'hat einen'} "
                         "Minimierknopf")
        log(f"„{titel}“: eigene Titelleiste, {'mit' if minimieren else 'ohne'} Minimierknopf")

    def ziehe_leiste(self, titel, dx, dy):
        x, y = self.aussen(titel)
        von = (x + 60, y + LEISTE // 2)
        self.zeiger.ziehe(von, (von[0] + dx, von[1] + dy))


def einstellung(sitzung, schluessel):
    pfad = os.path.join(sitzung.arbeit, "Wissolant.wso")
    if not os.path.exists(pfad):
        return None
    with open(pfad, encoding="latin-1") as f:
        for zeile in f:
            if zeile.strip().startswith(schluessel + "="):
                return zeile.strip().split("=", 1)[1]
    return None


def auf_weston(s):
    s.spiel_starten()
    s.warte_auf_fenster(VORSPANN, 20)
    s.pruefe_leiste(VORSPANN, eigene=False)
    s.warte("'zum Spiel' im Vorspann", 30, lambda: s.hell(VORSPANN, ZUM_SPIEL))
    s.foto("weston_vorspann")
    s.klick(VORSPANN, ZUM_SPIEL)
    s.warte_auf_fenster(HAUPT, 10)
    s.warte("'Start' im Hauptfenster", 10, lambda: s.hell(HAUPT, START))
    s.pruefe_leiste(HAUPT, eigene=True)
    s.leiste(HAUPT, minimieren=True)
    s.foto("weston_hauptfenster")

    # The main window stays where weston put it; a side window is dragged
    # by its bar and closed by the bar's button.
    haupt = s.aussen(HAUPT)
    s.ziehe_leiste(HAUPT, 120, 80)
    s.oeffne_seitenfenster(INFOS, "INFO", INFO_LOGO)
    s.pruefe_leiste("INFO", eigene=True)
    s.leiste("INFO", minimieren=False)
    s.foto("weston_info")
    info = s.aussen("INFO")
    s.ziehe_leiste("INFO", -150, -100)
    s.warte("INFO an der Leiste verschoben", 10,
            lambda: s.aussen("INFO") == (info[0] - 150, info[1] - 100))
    if s.aussen(HAUPT) != haupt or s.protokoll.offen_mit_titel(HAUPT)[0]["verschoben"]:
        raise Fehler("das Hauptfenster ließ sich an seiner Titelleiste verschieben")
    log("INFO an der Titelleiste verschoben, das Hauptfenster nicht")
    x, y = s.aussen("INFO")
    s.zeiger.klick(x + GROESSE["INFO"][0] - 20, y + LEISTE // 2)
    s.warte("INFO über den Schließknopf der Leiste geschlossen", 10,
            lambda: not s.aussen("INFO") and not s.protokoll.offen_mit_titel("INFO"))

    s.oeffne_seitenfenster(REGELN, "Spiel-Infos", REGELN_BAND)
    s.pruefe_leiste("Spiel-Infos", eigene=True)
    s.leiste("Spiel-Infos", minimieren=False)
    s.foto("weston_spiel_infos")
    s.klick("Spiel-Infos", REGELN_ZURUECK)
    s.warte("„Spiel-Infos“ mit seiner Leiste über „Zurück“ geschlossen", 10,
            lambda: not s.aussen("Spiel-Infos"))

    # The main window's close button: the closing window follows.
    x, y = s.aussen(HAUPT)
    s.zeiger.klick(x + GROESSE[HAUPT][0] - 20, y + LEISTE // 2)
    s.warte_auf_fenster(ABSPANN, 10)
    s.pruefe_leiste(ABSPANN, eigene=False)
    s.foto("weston_abspann")
    s.pruefe_ende()
    log("weston: eigene Titelleisten; das Spiel hat sich über den Schließknopf beendet")


def auf_sway(s):
    s.spiel_starten()
    s.warte_auf_fenster(VORSPANN, 20)
    if s.protokoll.mit_titel(VORSPANN)[0]["daneben"]:
        raise Fehler("beim Vorspann war schon ein Fenster offen")
    # 'zum Spiel' appears at the splash's 14th second.
    if not s.dunkel(VORSPANN, ZUM_SPIEL):
        raise Fehler("'zum Spiel' ist schon vor seiner Zeit zu sehen")
    s.warte("'zum Spiel' im Vorspann", 30, lambda: s.hell(VORSPANN, ZUM_SPIEL))
    s.foto("sway_vorspann")
    s.klick(VORSPANN, ZUM_SPIEL)
    s.warte_auf_fenster(HAUPT, 10)
    haupt = s.protokoll.mit_titel(HAUPT)
    if len(haupt) != 1 or haupt[0]["daneben"]:
        raise Fehler(f"neben dem neuen Hauptfenster war noch offen: {haupt[0]['daneben'] if haupt else '?'}")
    s.warte("'Start' im Hauptfenster", 10, lambda: s.hell(HAUPT, START))
    # sway draws the title bars: the game draws none of its own.
    s.mit_leiste(HAUPT)
    s.pruefe_leiste(HAUPT, eigene=False)
    log("Hauptfenster offen; der Vorspann war vorher fort")
    s.foto("sway_hauptfenster")

    s.seitenfenster(INFOS, "INFO", INFO_LOGO, INFO_ZURUECK)
    s.seitenfenster(REGELN, "Spiel-Infos", REGELN_BAND, REGELN_ZURUECK)

    # No side window blocks the main window: with the rules open, a click on
    # „Infos“ in the main window (sway puts the rules window in the middle,
    # clear of that button) opens the info window too.
    s.oeffne_seitenfenster(REGELN, "Spiel-Infos", REGELN_BAND)
    s.oeffne_seitenfenster(INFOS, "INFO", INFO_LOGO)
    if len(s.protokoll.offen_mit_titel("Spiel-Infos")) != 1:
        raise Fehler("„Spiel-Infos“ ging zu, als „INFO“ aufging")
    s.foto("sway_zwei_seitenfenster")
    log("mit „Spiel-Infos“ offen nahm das Hauptfenster den Klick auf „Infos“: beide Seitenfenster offen")
    for titel in ("INFO", "Spiel-Infos"):
        subprocess.run(["swaymsg", "-s", s.ipc, f'[pid={s.spiel.pid} title="^{titel}$"] kill'],
                       check=True, timeout=10, stdout=subprocess.DEVNULL)
        s.warte(f"„{titel}“ geschlossen", 10, lambda: not s.fenster(titel))

    # --- name, bonus, task 1 to its first answer ---------------------
    s.klick(HAUPT, START)
    s.warte("Namensfeld offen", 10, lambda: s.hell(HAUPT, NAMENSFELD))
    s.foto("sway_name")
    s.klick(HAUPT, NAME_WEITER)
    s.warte("Bonusbilder", 10, lambda: s.hell(HAUPT, BONUS1))
    weiter_vorher = s.pruefsumme(HAUPT, WEITER)
    s.klick(HAUPT, BONUS1)
    s.warte("Nr=1 in der Einstellungsdatei nach der Bonuschance", 10, lambda: einstellung(s, "Nr") == "1")
    s.warte("'weiter' im Panel von Aufgabe 1", 15,
            lambda: s.hell(HAUPT, WEITER) and s.pruefsumme(HAUPT, WEITER) != weiter_vorher)
    s.klick(HAUPT, WEITER)
    s.warte("Panel von Aufgabe 1 geschlossen", 10, lambda: s.dunkel(HAUPT, WEITER))
    antwort = s.warte("Antwortknöpfe von Aufgabe 1", 10,
                      lambda: next((z for z in ANTWORTZELLEN if s.hell(HAUPT, z)), None))
    s.foto("sway_aufgabe1")
    punkte = s.pruefsumme(HAUPT, PUNKTE)
    s.klick(HAUPT, antwort)
    # Right: the score grows. Wrong: the defeat stores the new highscore.
    s.warte("Antwort auf Aufgabe 1 angenommen", 10,
            lambda: einstellung(s, "Nr1") is not None or s.pruefsumme(HAUPT, PUNKTE) != punkte)
    ergebnis = "falsch" if einstellung(s, "Nr1") is not None else "richtig"
    log(f"Aufgabe 1 beantwortet: {ergebnis}")
    s.foto("sway_antwort")

    # --- the compositor closes the main window: the closing window ----
    subprocess.run(["swaymsg", "-s", s.ipc, f'[pid={s.spiel.pid} title="^{HAUPT}$"] kill'],
                   check=True, timeout=10, stdout=subprocess.DEVNULL)
    try:
        s.warte("Abspannfenster", 10, lambda: s.protokoll.mit_titel(ABSPANN))
        s.foto("sway_abspann")
    except Fehler:
        if s.spiel.poll() is None:
            raise
    s.pruefe_ende()
    log("sway: das Spiel hat sich beendet; nie hießen zwei Fenster zugleich gleich")


class Mutter(Sitzung):
    """mutter, headless, with a D-Bus session and an accessibility bus of its
    own: GNOME's compositor, which draws no title bars for Wayland programs."""

    def __init__(self, programm, fotos, breite, hoehe, fall):
        super().__init__(programm, fotos, f"mutter_{breite}x{hoehe}")
        # fall: where the side windows go on this screen, "darunter" or "ecke" (auf_mutter).
        self.breite, self.hoehe, self.fall = breite, hoehe, fall
        self.laufzeit = laufzeitordner(None)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stdin=subprocess.DEVNULL, text=True)
        self.prozesse.append(bus)
        adresse = bus.stdout.readline().strip()
        if not adresse:
            raise Fehler("dbus-daemon gab keine Adresse")
        umgebung = dict(os.environ, XDG_RUNTIME_DIR=self.laufzeit, DBUS_SESSION_BUS_ADDRESS=adresse)
        umgebung.pop("DISPLAY", None)
        self.prozesse.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                              env=umgebung, stdin=subprocess.DEVNULL,
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        ende = time.monotonic() + 20
        # As a desktop does when assistive technology is switched on.
        while subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                              "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                              "string:IsEnabled", "variant:boolean:true"], env=umgebung,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
            if time.monotonic() > ende:
                raise Fehler("der Barrierefreiheits-Bus antwortet nicht")
            time.sleep(0.1)
        # Where mutter puts each window, in its log.
        self.mutterlog = os.path.join(self.arbeit, "mutter.log")
        self.prozesse.append(subprocess.Popen(
            ["mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor", f"{breite}x{hoehe}",
             "--wayland-display=wayland-mt"],
            env=dict(umgebung, MUTTER_DEBUG="placement", MUTTER_VERBOSE="1"), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=open(self.mutterlog, "wb")))
        warte_auf_datei(os.path.join(self.laufzeit, "wayland-mt"), 20, self.prozesse[-1], "mutter")
        self.umgebung = dict(umgebung, WAYLAND_DISPLAY="wayland-mt")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = adresse
        import pyatspi
        self.a = pyatspi

    def knoepfe(self, name):
        """The game's push buttons of that name on the screen, in the accessibility tree."""
        desktop = self.a.Registry.getDesktop(0)
        offen = []
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app and app.get_process_id() == self.spiel.pid:
                    offen.append(app)
            except Exception:
                continue
        treffer = []
        while offen:
            k = offen.pop()
            try:
                st = k.getState()
                if k.getRole() == self.a.ROLE_PUSH_BUTTON and k.name == name \
                        and st.contains(self.a.STATE_SHOWING) and st.contains(self.a.STATE_VISIBLE):
                    treffer.append(k)
                offen.extend(k.getChildAtIndex(i) for i in range(k.childCount))
            except Exception:
                continue
        return treffer

    def druecke(self, name, fenster):
        """Presses a button through the accessibility tree, as a screen reader
        does; `fenster`: the title of the window it belongs to."""
        def knopf():
            for k in self.knoepfe(name):
                obersten = k
                while obersten.parent and obersten.parent.getRole() != self.a.ROLE_APPLICATION:
                    obersten = obersten.parent
                if obersten.name == fenster:
                    return k
            return None
        k = self.warte(f"Knopf „{name}“ in „{fenster}“", 30, knopf)
        k.queryAction().doAction(0)

    def platz(self, titel):
        """Where mutter put the window of that title (x, y, width, height), from its log, or None."""
        with open(self.mutterlog, encoding="utf-8", errors="replace") as f:
            text = f.read()
        # mutter numbers its windows in the order they come, as the game makes its toplevels.
        nummern = [n for n, f in enumerate(self.protokoll.lesen().fenster) if f["titel"] == titel]
        if not nummern:
            return None
        m = re.search(rf"Placing window W{nummern[-1]}\n(?:.*\n)*?.*info->current is "
                      r"(-?\d+),(-?\d+) \+(\d+),(\d+) after constrain_partially_onscreen", text)
        return tuple(int(v) for v in m.groups()) if m else None


def auf_mutter(s):
    s.spiel_starten()
    s.warte("das Vorspannfenster als xdg-Toplevel", 20, lambda: s.protokoll.mit_titel(VORSPANN))
    s.pruefe_leiste(VORSPANN, eigene=False)
    log("mutter: das Spiel läuft nativ")
    s.druecke("zum Spiel", VORSPANN)
    s.warte("das Hauptfenster", 10, lambda: s.protokoll.offen_mit_titel(HAUPT))
    s.pruefe_leiste(HAUPT, eigene=True)
    for name in ("Minimieren", "Schließen"):
        s.warte(f"„{name}“ in der Titelleiste des Hauptfensters", 10, lambda: s.knoepfe(name))
    log("mutter: das Hauptfenster unter der eigenen Titelleiste")
    for bild, titel in (("Infos", "INFO"), ("Spiel-Infos", "Spiel-Infos")):
        s.druecke(bild, HAUPT)
        s.warte(f"„{titel}“", 10, lambda: s.protokoll.offen_mit_titel(titel))
        s.pruefe_leiste(titel, eigene=True)
        eigene, haupt = s.protokoll.offen_mit_titel(titel), s.protokoll.offen_mit_titel(HAUPT)
        if eigene[0]["eltern"] is not haupt[0]:
            raise Fehler(f"„{titel}“ hat mutter nicht das Hauptfenster als Eltern genannt")
        platz = s.warte(f"mutter hat „{titel}“ platziert", 10, lambda: s.platz(titel))
        haupt_platz = s.platz(HAUPT)
        # A program cannot place its windows on Wayland: mutter puts a side
        # window by its own rule, first where it fits right below its parent,
        # left edges aligned; where it fits neither there nor beside it, in
        # the screen's top left corner, over the main window. Which of the
        # two a screen gets is fixed for each size the test runs at, so that
        # what README tells of each stays true.
        hx, hy, hb, hh = haupt_platz
        if hy + hh + platz[3] <= s.hoehe:
            fall, erwartet, wo = "darunter", (hx, hy + hh), "unter das Hauptfenster"
        elif hx + hb + platz[2] > s.breite and hx < platz[2]:
            fall, erwartet, wo = "ecke", (0, 0), "in die Ecke oben links, über das Hauptfenster"
        else:
            raise Fehler(f"auf {s.breite}×{s.hoehe} passt „{titel}“ neben das Hauptfenster {haupt_platz}: "
                         "kein Fall, den dieser Test kennt")
        if fall != s.fall:
            raise Fehler(f"auf {s.breite}×{s.hoehe} ist „{titel}“ ein Fall „{fall}“, erwartet „{s.fall}“ "
                         f"(Hauptfenster {haupt_platz}, „{titel}“ {platz})")
        if platz[:2] != erwartet:
            raise Fehler(f"mutter stellte „{titel}“ nach {platz}, erwartet {wo} bei {erwartet} "
                         f"(Hauptfenster {haupt_platz})")
        log(f"„{titel}“: Eltern das Hauptfenster; mutter stellte es {wo} nach {platz}, "
            f"das Hauptfenster steht bei {haupt_platz}")
        s.druecke("Schließen", titel)
        s.warte(f"„{titel}“ über den Schließknopf geschlossen", 10,
                lambda: not s.protokoll.offen_mit_titel(titel))
    s.druecke("Schließen", HAUPT)
    s.warte("Abspannfenster", 10, lambda: s.protokoll.mit_titel(ABSPANN))
    s.pruefe_ende()
    log("mutter: eigene Titelleisten, Seitenfenster mit Eltern; beendet über den Schließknopf")


def spiele(art, ablauf, programm, fotos):
    """Plays one run of the game under a compositor; its first failure comes
    back with a screenshot where there is a screen to take, and the
    compositor's and the game's logs."""
    s = art(programm, fotos)
    try:
        ablauf(s)
    except (Fehler, subprocess.SubprocessError) as e:
        if hasattr(s, "foto"):
            s.foto(s.name + "_fehler")
        s.fehlerbericht()
        raise Fehler(str(e)) from e
    finally:
        s.beenden()
        shutil.rmtree(s.arbeit, ignore_errors=True)
        shutil.rmtree(s.laufzeit, ignore_errors=True)


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "--mutter":
        # One mutter run: a process of its own, since the accessibility
        # library stays bound to the first session bus it was given.
        breite, hoehe = (int(v) for v in sys.argv[2].split("x"))
        try:
            spiele(lambda p, f: Mutter(p, f, breite, hoehe, sys.argv[3]), auf_mutter, sys.argv[4], sys.argv[5])
        except Fehler as e:
            print(f"WAYLAND FEHLER: {e}", file=sys.stderr)
            return 1
        return 0
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    programm = os.path.abspath(sys.argv[1])
    fotos = os.path.abspath(sys.argv[2])
    os.makedirs(fotos, exist_ok=True)
    try:
        spiele(Sway, auf_sway, programm, fotos)
        spiele(WestonInSway, auf_weston, programm, fotos)
    except Fehler as e:
        print(f"WAYLAND FEHLER: {e}", file=sys.stderr)
        return 1
    # A small laptop's screen and a common desktop one: on the first the
    # side windows fit neither below the main window nor beside it.
    for groesse, fall in (("1366x768", "ecke"), ("1920x1080", "darunter")):
        if subprocess.run([sys.executable, os.path.abspath(__file__), "--mutter", groesse, fall, programm,
                           fotos]).returncode:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
