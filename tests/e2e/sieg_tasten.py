#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""One whole game to victory in a real window, played with keys alone.

    sieg_tasten.py <wissolant binary> <screenshot directory> <question bank file> [first display]

The same session as sieg.py (own X server, openbox, D-Bus and accessibility
bus, a fresh settings file), but every step is a key pressed on the
keyboard: a key leaves the splash, Return starts, the name is typed over the
selected default, 1 picks the bonus, Return goes on. Which number key
answers is read off the screen as a sighted player reads it: the key hints
are found in a screenshot, and the digit pressed is the one drawn on the
button that shows the right answer, counted in the order in which the
hints stand on the screen. The captions of the answer buttons and where
they stand are taken from the accessibility tree, as a stand-in for reading
their text; the number key their names begin with is left aside, and so is
the focus. The Return that follows the last answer by habit must leave the
winner screen standing; Escape ends the game from there.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sieg  # noqa: E402
from sieg import Fehler, log, normal, warte  # noqa: E402

NAME = "Tastenheld"
BREITE, HOEHE = 1280, 1024  # the screen sieg.Sitzung brings up


def taste(s, *tasten):
    subprocess.run(["xdotool", "key", "--delay", "60", *tasten], env=s.env, check=True)


def bildschirm(s, name):
    """The screen as rows of RGB bytes; also kept as a PNG."""
    s.foto(name)
    roh = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=s.env,
                         capture_output=True, check=True).stdout
    if len(roh) != BREITE * HOEHE * 3:
        raise Fehler(f"Bildschirmfoto mit {len(roh)} Bytes")
    return roh


def hinweise(roh, bereich):
    """Top left corners of the key hints inside `bereich` (x, y, w, h):
    black boxes 11 x 13 px with white in them, black nowhere around them."""
    def px(x, y):
        i = (y * BREITE + x) * 3
        return roh[i], roh[i + 1], roh[i + 2]

    def schwarz(x, y):
        return max(px(x, y)) < 40

    def weiss(x, y):
        return min(px(x, y)) > 200

    x0, y0, b, h = bereich
    gefunden = []
    for y in range(max(1, y0), min(HOEHE - 14, y0 + h)):
        for x in range(max(1, x0), min(BREITE - 12, x0 + b)):
            if not schwarz(x, y) or schwarz(x - 1, y) or schwarz(x, y - 1):
                continue
            if not all(schwarz(x + i, y) for i in range(11)) or not all(schwarz(x, y + j) for j in range(13)):
                continue
            if any(schwarz(x + 11, y + j) for j in range(13)) or any(schwarz(x + i, y + 13) for i in range(11)):
                continue
            if not any(weiss(x + i, y + j) for i in range(11) for j in range(13)):
                continue
            gefunden.append((x, y))
    return gefunden


def spiele(s, katalog):
    b = sieg.Baum(s)
    a = b.a
    KNOPF = a.ROLE_PUSH_BUTTON

    # The splash takes a key from its first picture on, long before 'zum Spiel'.
    warte(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(s.spiel.pid)],
                                 env=s.env, capture_output=True, text=True).stdout.split(), 30,
          "der Vorspann erscheint nicht")
    warte(b.anwendung, 30, "das Spiel erscheint nicht im Barrierefreiheitsbaum")
    beginn = time.monotonic()
    s.foto("01_vorspann")
    taste(s, "Return")
    warte(lambda: b.eins(rolle=KNOPF, name="Start"), 10, "eine Taste verlässt den Vorspann nicht")
    if time.monotonic() - beginn > 10:
        raise Fehler("der Vorspann lief bis 'zum Spiel'")
    s.foto("02_startbildschirm")

    taste(s, "Return")
    feld = warte(lambda: b.eins(name="Name", rolle=a.ROLE_TEXT), 10, "kein Namensfeld")
    s.foto("03_name_vorgabe")
    subprocess.run(["xdotool", "type", "--delay", "40", NAME], env=s.env, check=True)
    warte(lambda: b.text(feld) == NAME, 10, f"das Namensfeld zeigt '{b.text(feld)}', nicht '{NAME}'")
    taste(s, "Return")
    warte(lambda: b.eins(rolle=KNOPF, name="1", bedienbar=True), 10, "keine Bonusbilder")
    taste(s, "1")
    warte(lambda: sieg.datei_werte(s.datei).get("Nr") == "1", 10, "Nr=1 fehlt nach der Bonuschance")

    for aufgabe in range(1, 16):
        titel = f"{aufgabe}. Aufgabe"
        warte(lambda: any(b.text(l).startswith(titel + ":") for l in b.suche(beschreibung="Status")),
              15, f"die Statuszeile nennt nicht '{titel}'")
        warte(lambda: b.eins(rolle=KNOPF, name="weiter"), 15, f"Aufgabe {aufgabe}: kein 'weiter'")
        taste(s, "Return")
        warte(lambda: b.eins(rolle=a.ROLE_PROGRESS_BAR), 10, f"Aufgabe {aufgabe}: der Countdown läuft nicht")
        frage = normal(b.text(warte(lambda: b.eins(beschreibung="Frage"), 5, "keine Frage")))
        knoepfe = {sieg.beschriftung(k.name): k for k in b.suche(rolle=KNOPF, bedienbar=True)
                   if k.name not in ("weiter",)}
        passend = [e for e in katalog.get((aufgabe, frage), [])
                   if {normal(t) for t in e["antworten"].values()} <= set(knoepfe)]
        if len(passend) != 1:
            raise Fehler(f"Aufgabe {aufgabe}: {len(passend)} Einträge im Katalog passen zu {frage!r}")
        eintrag = passend[0]
        richtig = normal(eintrag["antworten"][eintrag["richtig"]])
        antworten = [knoepfe[normal(t)] for t in eintrag["antworten"].values()]
        plaetze = {}
        for k in antworten:
            e = k.queryComponent().getExtents(a.DESKTOP_COORDS)
            plaetze[sieg.beschriftung(k.name)] = (e.x, e.y, e.width, e.height)
        x0 = min(p[0] for p in plaetze.values())
        y0 = min(p[1] for p in plaetze.values())
        x1 = max(p[0] + p[2] for p in plaetze.values())
        y1 = max(p[1] + p[3] for p in plaetze.values())
        roh = bildschirm(s, f"04_aufgabe{aufgabe:02d}")
        gefunden = sorted(hinweise(roh, (x0, y0, x1 - x0, y1 - y0)), key=lambda p: (p[1], p[0]))
        if len(gefunden) != len(antworten):
            raise Fehler(f"Aufgabe {aufgabe}: {len(gefunden)} Tastenhinweise auf {len(antworten)} Knöpfen")
        x, y, w, h = plaetze[richtig]
        drin = [i for i, (hx, hy) in enumerate(gefunden) if x <= hx < x + w and y <= hy < y + h]
        if len(drin) != 1:
            raise Fehler(f"Aufgabe {aufgabe}: {len(drin)} Tastenhinweise auf dem Knopf '{richtig}'")
        ziffer = str(drin[0] + 1)
        log(f"Aufgabe {aufgabe}: {frage[:50]}... -> '{richtig}', Taste {ziffer}")
        taste(s, ziffer)
        if aufgabe < 15:
            warte(lambda: b.eins(rolle=a.ROLE_IMAGE, name="Richtig"), 5, f"Aufgabe {aufgabe}: kein 'Richtig'")
            warte(lambda: b.eins(rolle=KNOPF, name="nächste Aufgabe"), 5,
                  f"Aufgabe {aufgabe}: keine 'nächste Aufgabe'")
            taste(s, "Return")

    # The habit of the last fourteen tasks: Return right after the answer.
    taste(s, "Return")
    warte(lambda: b.eins(rolle=a.ROLE_IMAGE, name="Winner"), 5, "kein Siegerbild")
    s.foto("05_sieg")
    endstand = sieg.siegdatei(s, b, NAME)
    if not b.eins(rolle=a.ROLE_IMAGE, name="Winner") or b.eins(rolle=KNOPF, name="Start"):
        raise Fehler("die Return-Taste nach der letzten Antwort hat den Siegerbildschirm verlassen")
    log(f"Siegerbildschirm steht; Einstellungsdatei: Nr=0 Nr1={endstand} Nr2={NAME}")

    taste(s, "Escape")
    sieg.endet_sauber(s, "Escape auf dem Siegerbildschirm beendet das Spiel nicht")


def main():
    return sieg.lauf(spiele, 150, "E2E-Sieg mit Tasten")


if __name__ == "__main__":
    sys.exit(main())
