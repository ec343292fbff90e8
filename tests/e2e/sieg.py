#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""One whole game to victory in a real window, played from the outside.

    sieg.py <wissolant binary> <screenshot directory> <question bank file> [first display]

The X server takes the first free display number from [first display] on
(default 140).

Starts its own X server, window manager, D-Bus session and accessibility
bus, then the game in a directory of its own (a fresh settings file). It
reads the question and the answer captions through the accessibility tree,
looks the right answer up in the question bank file, clicks it with the
mouse where the button stands, and waits for every state it expects. At the
end it checks the victory picture, the settings file's bytes and the Cheats
window. The first thing that does not happen fails the run, with a
screenshot.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

NAME = "Siegfried"


class Fehler(Exception):
    pass


def log(text):
    print(f"[{time.strftime('%H:%M:%S')}] {text}", flush=True)


# --- the question bank ----------------------------------------------------

def lies_katalog(pfad):
    """(task, question text) -> [{"antworten": {letter: text}, "richtig": letter}, ...]

    Questions of the photo task share their text; the answers tell them apart."""
    katalog = {}
    with open(pfad, encoding="utf-8") as f:
        bloecke = re.split(r"\n\s*\n", f.read())
    for block in bloecke:
        zeilen = [z for z in block.splitlines() if z.strip() and not z.startswith("#")]
        if not zeilen:
            continue
        kopf = re.match(r"Aufgabe (\d+), Nr\. (\d+)", zeilen[0])
        if not kopf or len(zeilen) < 2:
            continue
        antworten, richtig = {}, None
        for z in zeilen[2:]:
            m = re.match(r"\s*(\*)?\s*([A-H]) (.*)$", z)
            if m:
                antworten[m.group(2)] = m.group(3).strip()
                if m.group(1):
                    richtig = m.group(2)
        katalog.setdefault((int(kopf.group(1)), normal(zeilen[1])), []).append(
            {"antworten": antworten, "richtig": richtig})
    return katalog


def normal(text):
    return " ".join(text.split())


def beschriftung(name):
    """The caption of an answer button from its accessible name, which puts
    the number key first ("2: Paris")."""
    return re.sub(r"^[1-8]: ", "", normal(name))


# --- the session around the game -------------------------------------------

class Sitzung:
    def __init__(self, programm, fotos):
        self.fotos = fotos
        self.prozesse = []
        self.arbeit = tempfile.mkdtemp(prefix="wissolant-sieg-")
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        shutil.copy(programm, os.path.join(self.arbeit, "wissolant"))
        self.datei = os.path.join(self.arbeit, "Wissolant.wso")
        self.spiel = None

    def starte_hintergrund(self, befehl, **kw):
        p = subprocess.Popen(befehl, env=self.env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, **kw)
        self.prozesse.append(p)
        return p

    def x_server(self, ab):
        # The first free display number from `ab` on; Xvfb says when it is ready.
        for nummer in range(ab, ab + 10):
            if os.path.exists(f"/tmp/.X{nummer}-lock") or os.path.exists(f"/tmp/.X11-unix/X{nummer}"):
                continue
            lesen, schreiben = os.pipe()
            p = self.starte_hintergrund(["Xvfb", f":{nummer}", "-displayfd", str(schreiben), "-screen", "0",
                                         "1280x1024x24", "-nolisten", "tcp"], pass_fds=(schreiben,))
            os.close(schreiben)
            with os.fdopen(lesen) as f:
                bereit = f.readline().strip()
            if bereit and p.poll() is None:
                break
        else:
            raise Fehler(f"kein freier X-Bildschirm ab :{ab}")
        self.env["DISPLAY"] = f":{nummer}"
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        log(f"X-Server auf {self.env['DISPLAY']}")

    def fenstermanager(self):
        marke = os.path.join(self.arbeit, "openbox-bereit")
        self.starte_hintergrund(["openbox", "--startup", f"touch {marke}"])
        warte(lambda: os.path.exists(marke), 20, "openbox ist nicht angelaufen")

    def dbus_und_zugang(self):
        ausgabe = subprocess.check_output(["dbus-launch", "--sh-syntax"], env=self.env, text=True)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            m = re.search(name + r"='?([^';\n]*)'?;", ausgabe)
            if not m:
                raise Fehler("dbus-launch: " + ausgabe)
            self.env[name] = m.group(1)
            os.environ[name] = m.group(1)
        self.dbus_pid = int(self.env["DBUS_SESSION_BUS_PID"])
        self.starte_hintergrund(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # As a desktop does when assistive technology is switched on.
        def eingeschaltet():
            r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                                "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                               env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return r.returncode == 0
        warte(eingeschaltet, 20, "der Barrierefreiheits-Bus antwortet nicht")

    def starte_spiel(self):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", QT_LOGGING_RULES="qt.multimedia*=false")
        self.ausgabe = open(os.path.join(self.arbeit, "ausgabe.log"), "w")
        self.spiel = subprocess.Popen(["./wissolant"], cwd=self.arbeit, env=env,
                                      stdout=self.ausgabe, stderr=subprocess.STDOUT)
        log(f"Spiel gestartet (pid {self.spiel.pid})")

    def foto(self, name):
        os.makedirs(self.fotos, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(self.fotos, name + ".png")],
                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def ende(self):
        if self.spiel and self.spiel.poll() is None:
            self.spiel.kill()
            self.spiel.wait()
        for p in reversed(self.prozesse):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        if getattr(self, "dbus_pid", None):
            try:
                os.kill(self.dbus_pid, 15)
            except OSError:
                pass
        shutil.rmtree(self.arbeit, ignore_errors=True)


def warte(bedingung, sekunden, meldung):
    frist = time.monotonic() + sekunden
    while True:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        if time.monotonic() > frist:
            raise Fehler(meldung)
        time.sleep(0.05)


# --- the accessibility tree --------------------------------------------------

def zugang():
    import pyatspi
    return pyatspi


class Baum:
    def __init__(self, sitzung):
        self.s = sitzung
        self.a = zugang()

    def anwendung(self):
        desktop = self.a.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app and app.get_process_id() == self.s.spiel.pid:
                    return app
            except Exception:
                continue
        return None

    def alle(self):
        app = self.anwendung()
        if app is None:
            return []
        ergebnis, offen = [], [app]
        while offen:
            k = offen.pop()
            try:
                ergebnis.append(k)
                offen.extend(k.getChildAtIndex(i) for i in range(k.childCount))
            except Exception:
                continue
        return [k for k in ergebnis if k is not None]

    def zu_sehen(self, k):
        st = k.getState()
        return st.contains(self.a.STATE_SHOWING) and st.contains(self.a.STATE_VISIBLE)

    def suche(self, rolle=None, name=None, beschreibung=None, sichtbar=True, bedienbar=False):
        treffer = []
        for k in self.alle():
            try:
                if rolle is not None and k.getRole() != rolle:
                    continue
                if name is not None and k.name != name:
                    continue
                if beschreibung is not None and k.description != beschreibung:
                    continue
                if sichtbar and not self.zu_sehen(k):
                    continue
                if bedienbar and not k.getState().contains(self.a.STATE_ENABLED):
                    continue
                treffer.append(k)
            except Exception:
                continue
        return treffer

    def eins(self, **kw):
        t = self.suche(**kw)
        return t[0] if t else None

    def klick(self, k):
        e = k.queryComponent().getExtents(self.a.DESKTOP_COORDS)
        x, y = e.x + e.width // 2, e.y + e.height // 2
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       env=self.s.env, check=True)

    def text(self, k):
        try:
            t = k.queryText()
            return t.getText(0, t.characterCount)
        except NotImplementedError:
            return k.name


def datei_werte(pfad):
    if not os.path.exists(pfad):
        return {}
    with open(pfad, "rb") as f:
        inhalt = f.read().decode("utf-8", "replace")
    return dict(z.split("=", 1) for z in inhalt.replace("\r", "").splitlines() if "=" in z)


# --- the game ------------------------------------------------------------------

def siegdatei(s, b, name):
    """Waits for the settings file of a victory by `name`; returns the final score."""
    punkte = warte(lambda: b.eins(beschreibung="Punktestand"), 5, "kein Punktestand")
    # Two seconds after the victory the highscore takes the last stake too.
    endstand = b.text(punkte)
    erwartet = f"[Wissolant]\r\nNr=0\r\nNr1={endstand}\r\nNr2={name}\r\n".encode()

    def datei_stimmt():
        with open(s.datei, "rb") as f:
            return f.read() == erwartet
    try:
        warte(datei_stimmt, 10, "")
    except Fehler:
        with open(s.datei, "rb") as f:
            raise Fehler(f"Einstellungsdatei {f.read()!r}, erwartet {erwartet!r}")
    return endstand


def spiele(s, katalog):
    b = Baum(s)
    a = b.a
    KNOPF = a.ROLE_PUSH_BUTTON

    warte(b.anwendung, 30, "das Spiel erscheint nicht im Barrierefreiheitsbaum")
    zum_spiel = warte(lambda: b.eins(rolle=KNOPF, name="zum Spiel"), 40, "'zum Spiel' erscheint nicht")
    s.foto("01_zum_spiel")
    start = None
    frist = time.monotonic() + 20
    while start is None:
        if time.monotonic() > frist:
            raise Fehler("'zum Spiel' öffnet das Hauptfenster nicht")
        if b.eins(rolle=KNOPF, name="zum Spiel"):
            b.klick(zum_spiel)
        start = warte(lambda: b.eins(rolle=KNOPF, name="Start") or True, 2, "") 
        start = b.eins(rolle=KNOPF, name="Start")
    s.foto("02_startbildschirm")
    if os.path.exists(s.datei):
        raise Fehler("vor dem ersten Versuch wurde schon geschrieben")

    b.klick(start)
    feld = warte(lambda: b.eins(name="Name", rolle=a.ROLE_TEXT), 10, "kein Namensfeld")
    b.klick(feld)
    subprocess.run(["xdotool", "type", "--delay", "40", NAME], env=s.env, check=True)
    warte(lambda: b.text(feld) == NAME, 10, f"das Namensfeld zeigt '{b.text(feld)}', nicht '{NAME}'")
    s.foto("03_name")
    b.klick(warte(lambda: b.eins(rolle=KNOPF, name="weiter"), 5, "kein 'weiter' unter dem Namen"))
    b.klick(warte(lambda: b.eins(rolle=KNOPF, name="1", bedienbar=True), 10, "keine Bonusbilder"))
    warte(lambda: datei_werte(s.datei).get("Nr") == "1", 10, "Nr=1 fehlt nach der Bonuschance")
    log("Versuch gezählt: Nr=1")

    for aufgabe in range(1, 16):
        titel = f"{aufgabe}. Aufgabe"
        warte(lambda: any(b.text(l).startswith(titel + ":") for l in b.suche(beschreibung="Status")),
              15, f"die Statuszeile nennt nicht '{titel}'")
        # The intro panel: 'weiter' appears after three seconds.
        b.klick(warte(lambda: b.eins(rolle=KNOPF, name="weiter"), 15, f"Aufgabe {aufgabe}: kein 'weiter'"))
        warte(lambda: b.eins(rolle=a.ROLE_PROGRESS_BAR), 10, f"Aufgabe {aufgabe}: der Countdown läuft nicht")
        frage = normal(b.text(warte(lambda: b.eins(beschreibung="Frage"), 5, "keine Frage")))
        knoepfe = {beschriftung(k.name): k for k in b.suche(rolle=KNOPF, bedienbar=True)}
        passend = [e for e in katalog.get((aufgabe, frage), [])
                   if {normal(t) for t in e["antworten"].values()} <= set(knoepfe)]
        if len(passend) != 1:
            raise Fehler(f"Aufgabe {aufgabe}: {len(passend)} Einträge im Katalog passen zu {frage!r} "
                         f"mit den Knöpfen {sorted(knoepfe)}")
        eintrag = passend[0]
        richtig = normal(eintrag["antworten"][eintrag["richtig"]])
        s.foto(f"04_aufgabe{aufgabe:02d}")
        log(f"Aufgabe {aufgabe}: {frage[:50]}... -> {eintrag['richtig']}: {richtig}")
        b.klick(knoepfe[richtig])
        if aufgabe < 15:
            # After the last answer 'Richtig' goes again two seconds later.
            warte(lambda: b.eins(rolle=a.ROLE_IMAGE, name="Richtig"), 5, f"Aufgabe {aufgabe}: kein 'Richtig'")
            b.klick(warte(lambda: b.eins(rolle=KNOPF, name="nächste Aufgabe"), 5,
                          f"Aufgabe {aufgabe}: keine 'nächste Aufgabe'"))

    warte(lambda: b.eins(rolle=a.ROLE_IMAGE, name="Winner"), 5, "kein Siegerbild")
    s.foto("05_sieg")
    endstand = siegdatei(s, b, NAME)
    log(f"Einstellungsdatei: Nr=0 Nr1={endstand} Nr2={NAME}")

    b.klick(warte(lambda: b.eins(rolle=KNOPF, name="Cheats"), 5, "kein 'Cheats'"))
    def cheats_fenster():
        app = b.anwendung()
        fenster = [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []
        neue = [f for f in fenster if f is not None and f.name != "Wissolant" and b.zu_sehen(f)]
        return neue[0] if neue else None
    cheats = warte(cheats_fenster, 10, "das Cheats-Fenster erscheint nicht")
    sichtbar = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(s.spiel.pid)],
                              env=s.env, capture_output=True, text=True).stdout.split()
    if len(sichtbar) < 2:
        raise Fehler("das Cheats-Fenster ist nicht auf dem Bildschirm")
    s.foto("06_cheats")
    log(f"Cheats-Fenster gezeigt: '{cheats.name}'")

    # The window manager may place the Cheats window over 'Ende': close it
    # the way a player would before going on.
    b.klick(warte(lambda: b.eins(rolle=KNOPF, name="zurück"), 5, "kein 'zurück' im Cheats-Fenster"))
    warte(lambda: cheats_fenster() is None, 10, "das Cheats-Fenster schließt nicht")
    b.klick(warte(lambda: b.eins(rolle=KNOPF, name="Ende"), 5, "kein 'Ende'"))
    endet_sauber(s, "das Spiel hat sich nach 'Ende' nicht beendet")


def endet_sauber(s, fehlertext):
    """Waits for the game to end after its last step; it must end, and with exit code 0."""
    try:
        s.spiel.wait(20)
    except subprocess.TimeoutExpired:
        raise Fehler(fehlertext)
    if s.spiel.returncode != 0:
        raise Fehler(f"Exit-Code {s.spiel.returncode}")


def lauf(spielzug, standard_ab, titel):
    """Brings the session up, plays `spielzug(sitzung, katalog)` and takes it down again."""
    if len(sys.argv) not in (4, 5):
        print(sys.modules["__main__"].__doc__, file=sys.stderr)
        return 2
    programm, fotos, katalog_pfad = sys.argv[1:4]
    ab = int(sys.argv[4]) if len(sys.argv) == 5 else standard_ab
    katalog = lies_katalog(katalog_pfad)
    s = Sitzung(os.path.abspath(programm), os.path.abspath(fotos))
    try:
        s.x_server(ab)
        s.fenstermanager()
        s.dbus_und_zugang()
        s.starte_spiel()
        spielzug(s, katalog)
        log(f"{titel} bestanden; Bilder in {fotos}")
        return 0
    except Fehler as f:
        s.foto("fehler")
        print(f"{titel.upper()} FEHLER: {f}", file=sys.stderr)
        if s.spiel is not None:
            s.ausgabe.flush()
            with open(os.path.join(s.arbeit, "ausgabe.log")) as f2:
                for z in f2.read().splitlines()[-20:]:
                    print("  Ausgabe: " + z, file=sys.stderr)
        return 1
    finally:
        s.ende()


def main():
    return lauf(spiele, 140, "E2E-Sieg")


if __name__ == "__main__":
    sys.exit(main())
