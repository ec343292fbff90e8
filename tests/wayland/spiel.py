#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on real Wayland compositors, natively, as a player starts it.

    spiel.py <wissolant binary> <screenshot directory>

weston (headless, run as root where the caller is root): a compositor that
draws no title bars, as GNOME does; the game must come up natively there.

sway (headless; it refuses to run as root, so then as the user nobody): a
compositor that takes input. A mouse added through its virtual-pointer
protocol plays through the compositor's own hit-testing and focus: the
splash's 'zum Spiel', the info and rules windows opened from the main window
and closed again, the name entry (left empty), the bonus, task 1 to its
first answer, and the main window closed by the compositor, which brings the
closing window.

The game runs with WAYLAND_DEBUG=1, and what it told each compositor is
checked: every window is an xdg toplevel of its own; no two of the game's
toplevels ever carry one title at the same time; the splash is gone before
the main window is made; the side windows name the main window as their
parent. Every step waits for what the game shows, with a deadline; the game
is started once per compositor, and the first thing that does not happen
fails the run with a screenshot.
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

BREITE, HOEHE = 1280, 1024
HAUPT = "Wissolant"
VORSPANN = "Wissolant – Vorspann"
ABSPANN = "Wissolant – Abspann"

# Places in twips of the window design (15 twips = 1 px): left top width height.
# The top left corner is black in every window: seen black, the window's
# own picture is on the screen, not the desktop's grey behind it.
ECKE = (0, 0, 120, 120)
ZUM_SPIEL = (2760, 4080, 2775, 1080)   # Image5 of the splash
INFOS = (8640, 6360, 1575, 585)        # Image49
REGELN = (4320, 4680, 2160, 585)       # Image55
START = (4320, 5760, 2250, 1140)       # Image37
INFO_LOGO = (840, 120, 4455, 1305)      # Image2 of the info window
INFO_ZURUECK = (2520, 5640, 1455, 375)  # Label7 of the info window
REGELN_BAND = (1200, 120, 4515, 1200)   # Image1 of the rules window
REGELN_ZURUECK = (960, 5640, 1935, 495)  # Command1 of the rules window
NAMENSFELD = (1440, 4560, 6735, 615)    # Text12 in Frame4
NAME_WEITER = (3600, 6120, 2130, 900)   # Image50 in Frame4
BONUS1 = (1830, 5310, 945, 900)         # inside Image51 in Frame5
WEITER = (9000, 5880, 1530, 660)        # where Image38 and Image39 overlap
PUNKTE = (120, 840, 1575, 495)          # Label25, the score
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
        m = re.search(r"xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\)", zeile)
        if m:
            neu = {"titel": None, "eltern": None, "offen": True,
                   "daneben": [f["titel"] for f in self._lebend.values()]}
            self._lebend[m.group(1)] = neu
            self.fenster.append(neu)
            return
        m = re.search(r"xdg_toplevel@(\d+)\.(set_title|set_parent|destroy)\((.*)\)$", zeile)
        if not m or m.group(1) not in self._lebend:
            return
        fenster = self._lebend[m.group(1)]
        if m.group(2) == "set_title":
            fenster["titel"] = json.loads(m.group(3))
            andere = [f for f in self._lebend.values() if f is not fenster and f["titel"] == fenster["titel"]]
            if andere:
                self.verstoesse.append(f"zwei Fenster heißen zugleich „{fenster['titel']}“")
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
        print("Fenster, wie das Spiel sie dem Compositor meldete:", file=sys.stderr)
        for f in self.protokoll.lesen().fenster if self.spiel else []:
            print(f"  {f['titel']!r} offen={f['offen']} Eltern="
                  f"{f['eltern']['titel'] if f['eltern'] else None!r}", file=sys.stderr)


class Weston(Sitzung):
    def __init__(self, programm, fotos):
        super().__init__(programm, fotos, "weston")
        self.laufzeit = laufzeitordner(None)
        # pixman: the headless backend draws nothing otherwise, and there is
        # nothing to photograph. --debug lets the screenshooter in.
        self.prozesse.append(subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=wayland-wst",
             f"--width={BREITE}", f"--height={HOEHE}", "--idle-time=0", "--debug"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.laufzeit), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.arbeit, "weston.log"), "wb")))
        warte_auf_datei(os.path.join(self.laufzeit, "wayland-wst"), 20, self.prozesse[0], "weston")
        self.umgebung = dict(os.environ, XDG_RUNTIME_DIR=self.laufzeit, WAYLAND_DISPLAY="wayland-wst")

    def foto(self, name):
        vorher = set(os.listdir(self.arbeit))
        subprocess.run(["weston-screenshooter"], cwd=self.arbeit, env=self.umgebung, timeout=20,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        for neu in set(os.listdir(self.arbeit)) - vorher:
            shutil.move(os.path.join(self.arbeit, neu), os.path.join(self.fotos, f"{name}.png"))


class Sway(Sitzung):
    def __init__(self, programm, fotos):
        super().__init__(programm, fotos, "sway")
        besitzer = unprivilegiert()
        self.laufzeit = laufzeitordner(besitzer)
        konfiguration = os.path.join(self.laufzeit, "config")
        with open(konfiguration, "w") as f:
            f.write(f"output HEADLESS-1 resolution {BREITE}x{HOEHE} position 0 0\n"
                    "default_border normal\ndefault_floating_border normal\n")
        if besitzer:
            os.chown(konfiguration, *besitzer)
        befehl = ["sway", "-c", konfiguration]
        if besitzer:
            befehl = ["setpriv", f"--reuid={besitzer[0]}", f"--regid={besitzer[1]}", "--clear-groups"] + befehl
        self.prozesse.append(subprocess.Popen(
            befehl, env=dict(os.environ, XDG_RUNTIME_DIR=self.laufzeit, HOME=self.laufzeit,
                             WLR_BACKENDS="headless", WLR_RENDERER="pixman", WLR_LIBINPUT_NO_DEVICES="1"),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.arbeit, "sway.log"), "wb")))
        warte_auf_datei(os.path.join(self.laufzeit, "wayland-1"), 20, self.prozesse[0], "sway")
        self.umgebung = dict(os.environ, XDG_RUNTIME_DIR=self.laufzeit, WAYLAND_DISPLAY="wayland-1")
        ende = time.monotonic() + 10
        while not [n for n in os.listdir(self.laufzeit) if n.startswith("sway-ipc.")]:
            if time.monotonic() > ende:
                raise Fehler("sway: kein IPC-Socket")
            time.sleep(0.1)
        self.ipc = os.path.join(self.laufzeit,
                                [n for n in os.listdir(self.laufzeit) if n.startswith("sway-ipc.")][0])
        # The mouse comes before the game, which then finds it at start.
        self.zeiger = Zeiger(BREITE, HOEHE, "wayland-1", self.laufzeit)

    def beenden(self):
        if getattr(self, "zeiger", None):
            self.zeiger.schliessen()
        super().beenden()

    def foto(self, name):
        subprocess.run(["grim", os.path.join(self.fotos, f"{name}.png")], env=self.umgebung, timeout=20,
                       check=False)

    def fenster(self, titel):
        """Origin (x, y) of the inside of the game's window of that title, or None."""
        baum = json.loads(subprocess.run(["swaymsg", "-s", self.ipc, "-t", "get_tree"], capture_output=True,
                                         check=True, timeout=10).stdout)
        offen = [baum]
        while offen:
            knoten = offen.pop()
            if knoten.get("pid") == self.spiel.pid and knoten.get("name") == titel:
                r, w = knoten["rect"], knoten["window_rect"]
                return r["x"] + w["x"], r["y"] + w["y"]
            offen += knoten.get("nodes", []) + knoten.get("floating_nodes", [])
        return None

    def pixel(self, titel, platz):
        """The pixels of a place of a window, as PPM data without its header."""
        x, y = self.fenster(titel)
        links, oben, breite, hoehe = (v // 15 for v in platz)
        daten = subprocess.run(["grim", "-t", "ppm", "-g", f"{x + links},{y + oben} {breite}x{hoehe}", "-"],
                               env=self.umgebung, capture_output=True, check=True, timeout=20).stdout
        # P6, width, height, maxval, one blank, then the samples.
        return daten.split(maxsplit=4)[4]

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

    def seitenfenster(self, bild, titel, eigenes_bild, zurueck):
        """Opens a side window from the main window and closes it by its own control."""
        self.klick(HAUPT, bild)
        self.warte_auf_fenster(titel, 10)
        self.warte(f"„{titel}“ gezeichnet", 10, lambda: self.hell(titel, eigenes_bild))
        eigene = self.protokoll.offen_mit_titel(titel)
        haupt = self.protokoll.offen_mit_titel(HAUPT)
        if len(eigene) != 1 or len(haupt) != 1 or eigene[0]["eltern"] is not haupt[0]:
            raise Fehler(f"„{titel}“ hat dem Compositor nicht das Hauptfenster als Eltern genannt")
        log(f"„{titel}“ offen, Eltern: das Hauptfenster")
        self.foto("sway_" + titel.lower().replace("-", "_"))
        self.klick(titel, zurueck)
        self.warte(f"„{titel}“ geschlossen", 10, lambda: not self.fenster(titel))


def einstellung(sitzung, schluessel):
    pfad = os.path.join(sitzung.arbeit, "Wissolant.wso")
    if not os.path.exists(pfad):
        return None
    with open(pfad, encoding="latin-1") as f:
        for zeile in f:
            if zeile.strip().startswith(schluessel + "="):
                return zeile.strip().split("=", 1)[1]
    return None


def auf_weston(programm, fotos):
    s = Weston(programm, fotos)
    try:
        s.spiel_starten()
        s.warte("das Vorspannfenster als xdg-Toplevel", 20, lambda: s.protokoll.mit_titel(VORSPANN))
        # Its first picture handed to the compositor, then the photograph.
        s.warte("das erste Bild des Vorspanns", 10, lambda: s.protokoll.lesen().bilder)
        s.foto("weston_vorspann")
        if s.protokoll.lesen().verstoesse:
            raise Fehler("; ".join(s.protokoll.verstoesse))
        log("weston: das Spiel läuft nativ, der Vorspann heißt „%s“" % VORSPANN)
    except Fehler:
        s.fehlerbericht()
        raise
    finally:
        s.beenden()
        shutil.rmtree(s.arbeit, ignore_errors=True)
        shutil.rmtree(s.laufzeit, ignore_errors=True)


def auf_sway(programm, fotos):
    s = Sway(programm, fotos)
    try:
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
        log("Hauptfenster offen; der Vorspann war vorher fort")
        s.foto("sway_hauptfenster")

        s.seitenfenster(INFOS, "INFO", INFO_LOGO, INFO_ZURUECK)
        s.seitenfenster(REGELN, "Spiel-Infos", REGELN_BAND, REGELN_ZURUECK)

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
        s.spiel.wait(30)
        if s.spiel.returncode != 0:
            raise Fehler(f"Exit-Code {s.spiel.returncode}")
        if not s.protokoll.mit_titel(ABSPANN):
            raise Fehler("kein Abspannfenster")
        if s.protokoll.lesen().verstoesse:
            raise Fehler("; ".join(s.protokoll.verstoesse))
        log("sway: das Spiel hat sich beendet; nie hießen zwei Fenster zugleich gleich")
    except (Fehler, subprocess.SubprocessError) as e:
        s.foto("fehler")
        s.fehlerbericht()
        raise Fehler(str(e)) from e
    finally:
        s.beenden()
        shutil.rmtree(s.arbeit, ignore_errors=True)
        shutil.rmtree(s.laufzeit, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    programm = os.path.abspath(sys.argv[1])
    fotos = os.path.abspath(sys.argv[2])
    os.makedirs(fotos, exist_ok=True)
    try:
        auf_weston(programm, fotos)
        auf_sway(programm, fotos)
    except Fehler as e:
        print(f"WAYLAND FEHLER: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
