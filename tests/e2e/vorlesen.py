#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Games played by ear: Orca reads the game aloud, and the player acts only
on what it said.

    vorlesen.py <wissolant binary> <screenshot directory> <question bank file> [first display]

The session of sieg.py (own X server, openbox, D-Bus, accessibility bus, a
fresh settings file) and, on top, a PulseAudio server of its own with a null
sink, speech-dispatcher with espeak-ng logging at level 5, and Orca. What
Orca says is read from speech-dispatcher's log: each message it queues is one
utterance. The player presses keys only (xdotool); every key follows from an
utterance: the question heard is looked up in the question bank, and the
number key pressed is the one Orca named with the right answer. Nothing is
read from the accessibility tree or the screen. Where the game ignores keys
for a moment (a result screen that has only just come), the player waits
until Orca has finished speaking the control that has the focus, as a
listener would.

Played: a whole game to victory; then a wrong answer, heard as a defeat with
its taunt; then a task left to run out, heard with its warnings as a
time-out. Orca's own words (roles, "Screen reader on") may be English; the
game's are German. speech-dispatcher's and Orca's logs are kept in the
screenshot directory.
"""

import html
import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sieg  # noqa: E402
from sieg import Fehler, log, normal, warte  # noqa: E402

NAME = "Ohrenzeuge"


class Ohr:
    """What Orca said, read from speech-dispatcher's log at level 5.

    Two kinds of line count: a message queued ("Queueing message |text| with
    priority n"), which is what Orca said, word for word; and a message sent
    to the synthesizer, followed by its end ("702 END" or "703 STOP"), which
    is when it was heard. Orca sends SSML: index marks around the words."""

    GESAGT = re.compile(r"Queueing message \|(.*)\| with priority")
    GESENDET = re.compile(r"Command sent to output module: \|(<speak>.*?</speak>)")
    ZU_ENDE = re.compile(r"Event from output module while speaking: \|70[23] (END|STOP)")

    def __init__(self, pfad):
        self.pfad = pfad
        self.rest = b""
        self.gelesen = 0
        self.gehoert = []      # every utterance so far
        self.marke = 0         # utterances before this one are used up
        self.gesprochen = []   # [text as spoken, ended]
        self.gesprochen_ab = 0  # only these are waited for

    @staticmethod
    def text(ssml):
        return normal(html.unescape(re.sub(r"<[^>]*>", "", ssml)))

    def lies(self):
        if not os.path.exists(self.pfad):
            return
        with open(self.pfad, "rb") as f:
            f.seek(self.gelesen)
            neu = f.read()
        self.gelesen += len(neu)
        zeilen = (self.rest + neu).split(b"\n")
        self.rest = zeilen.pop()
        for roh in zeilen:
            z = roh.decode("utf-8", "replace")
            m = self.GESAGT.search(z)
            if m:
                text = self.text(m.group(1))
                self.gehoert.append(text)
                log(f"  Orca: {text}")
                continue
            m = self.GESENDET.search(z)
            if m:
                self.gesprochen.append([self.text(m.group(1)), False])
                continue
            if self.ZU_ENDE.search(z):
                for g in self.gesprochen:
                    if not g[1]:
                        g[1] = True
                        break

    def hoere(self, muster, sekunden, was):
        """Waits for an utterance after the mark that matches `muster` (a
        regular expression, searched); moves the mark past it and returns the
        match."""
        rx = re.compile(muster)

        def gefunden():
            self.lies()
            for i in range(self.marke, len(self.gehoert)):
                m = rx.search(self.gehoert[i])
                if m:
                    self.marke = i + 1
                    return m
            return None
        try:
            return warte(gefunden, sekunden, "")
        except Fehler:
            zuletzt = " | ".join(self.gehoert[-12:])
            raise Fehler(f"nicht gehört: {was} (/{muster}/); zuletzt gehört: {zuletzt}")

    def ausgesprochen(self, muster, sekunden, was):
        """Waits until the last message spoken so far that matches `muster`
        has been spoken to its end: the moment a listener has heard it."""
        rx = re.compile(muster)

        def zu_ende():
            self.lies()
            passend = [g for g in self.gesprochen[self.gesprochen_ab:] if rx.search(g[0])]
            return bool(passend) and passend[-1][1]
        try:
            warte(zu_ende, sekunden, "")
        except Fehler:
            raise Fehler(f"nicht zu Ende gesprochen: {was} (/{muster}/)")

    def taste_gedrueckt(self):
        """From a key on, only what is said after it counts."""
        self.lies()
        self.marke = len(self.gehoert)
        self.gesprochen_ab = len(self.gesprochen)


class Hoersitzung(sieg.Sitzung):
    """sieg.Sitzung with a sound server, speech-dispatcher and Orca."""

    def __init__(self, programm, fotos):
        super().__init__(programm, fotos)
        self.heim = os.path.join(self.arbeit, "heim")
        lauf = os.path.join(self.arbeit, "lauf")
        for d in (self.heim, lauf, os.path.join(self.arbeit, "pulse"), os.path.join(self.arbeit, "log")):
            os.makedirs(d, mode=0o700, exist_ok=True)
        self.env.update({
            "HOME": self.heim,
            "XDG_RUNTIME_DIR": lauf,
            "XDG_CONFIG_HOME": os.path.join(self.heim, ".config"),
            "XDG_DATA_HOME": os.path.join(self.heim, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.heim, ".cache"),
            "PULSE_RUNTIME_PATH": os.path.join(self.arbeit, "pulse"),
            "PULSE_SERVER": "unix:" + os.path.join(self.arbeit, "pulse", "native"),
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(lauf, "speechd.sock"),
        })
        self.env.pop("SPEECHD_HOST", None)
        self.logs = os.path.join(self.arbeit, "log")
        self.ohr = Ohr(os.path.join(self.logs, "speech-dispatcher.log"))
        self.orca_log = os.path.join(self.logs, "orca-debug.out")

    def tonserver(self):
        # speech-dispatcher stalls after a few utterances when nothing plays its sound.
        pulse = os.path.join(self.arbeit, "pulse", "native")
        self.starte_hintergrund(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                 "--use-pid-file=no", "--disallow-exit",
                                 "-L", "module-null-sink sink_name=stumm",
                                 "-L", f"module-native-protocol-unix auth-anonymous=1 socket={pulse}"])

        def bereit():
            return subprocess.run(["pactl", "info"], env=self.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL).returncode == 0
        warte(bereit, 20, "der Tonserver läuft nicht an")

    def sprachausgabe(self):
        sock = self.env["SPEECHD_ADDRESS"].split(":", 1)[1]
        self.starte_hintergrund(["speech-dispatcher", "-s", "-l", "5", "-L", self.logs, "-S", sock,
                                 "-c", "unix_socket", "-t", "0"])

        def bereit():
            self.ohr.lies()
            if not os.path.exists(self.ohr.pfad):
                return False
            with open(self.ohr.pfad, "rb") as f:
                return b"waiting for clients" in f.read()
        warte(bereit, 30, "speech-dispatcher läuft nicht an")

    def orca(self):
        self.starte_hintergrund(["orca", "--replace", "--debug-file", self.orca_log])
        # Orca greets once its speech is up.
        self.ohr.hoere(r"Screen reader on|Bildschirmleser", 60, "Orca meldet sich")

    def ende(self):
        if os.path.isdir(self.logs):
            os.makedirs(self.fotos, exist_ok=True)
            for name in os.listdir(self.logs):
                shutil.copy(os.path.join(self.logs, name), os.path.join(self.fotos, name))
        if self.spiel is not None:
            self.ausgabe.flush()
            shutil.copy(os.path.join(self.arbeit, "ausgabe.log"), os.path.join(self.fotos, "spiel.log"))
        super().ende()


def taste(s, *tasten):
    s.ohr.taste_gedrueckt()
    subprocess.run(["xdotool", "key", "--delay", "60", *tasten], env=s.env, check=True)


SPRUECHE = (
    "Tja das Quiz ist wohl zu schwer für dich",
    "Du wirst das Grübelturm nie schaffen, aber versuch es ruhig",
    "Sind die Fragen zu schwer oder bist du zu dumm?",
    "Wissolant ist zu schwer für dich, oder?",
    "Nicht so einfach wie du gedacht hast, nicht wahr?",
)
ZEITMELDUNG = "Du warst zu langsam und hast damit verloren. 30 Sekunden sind wohl zu wenig für dich."


def antworten_gehoert(text):
    """{number key: answer} from "1: Paris. 2: Rom? 3: ..."."""
    stellen = list(re.finditer(r"(?:^|(?<= ))([1-8]): ", text))
    antworten = {}
    for i, m in enumerate(stellen):
        ende = stellen[i + 1].start() if i + 1 < len(stellen) else len(text)
        antworten[int(m.group(1))] = text[m.end():ende].strip()
    return antworten


def woerter(text):
    """The words of a text as a listener takes them: Orca reads some
    punctuation out ("..." as "dot dot dot") and leaves other out, and a
    full stop may end what was written without one."""
    return re.findall(r"\w+", text.replace("dot dot dot", " ").casefold())


def gleich(gehoert, antwort):
    return woerter(gehoert) == woerter(antwort)


def frage_hoeren(s, katalog, aufgabe):
    """The question of task `aufgabe` and its answers, as spoken; returns the
    bank entry and {key: answer}."""
    fragen = {f: eintraege for (k, f), eintraege in katalog.items() if k == aufgabe}

    def frage_gesagt(t):
        # The longest: one question may begin with another.
        w = woerter(t)
        treffer = [f for f in fragen if woerter(f) and w[:len(woerter(f))] == woerter(f)]
        return max(treffer, key=len) if treffer else None
    frist = time.monotonic() + 20
    frage = None
    while frage is None:
        for i in range(s.ohr.marke, len(s.ohr.gehoert)):
            frage = frage_gesagt(s.ohr.gehoert[i])
            if frage:
                s.ohr.marke = i + 1
                break
        if frage is None:
            if time.monotonic() > frist:
                raise Fehler(f"Aufgabe {aufgabe}: keine Frage des Katalogs gehört; zuletzt: "
                             + " | ".join(s.ohr.gehoert[-8:]))
            time.sleep(0.05)
            s.ohr.lies()
    liste = s.ohr.hoere(r"(?:^|\s)1: ", 10, f"Aufgabe {aufgabe}: die Antworten").string
    gehoert = antworten_gehoert(liste)
    passend = [e for e in fragen[frage]
               if len(e["antworten"]) == len(gehoert)
               and all(any(gleich(g, a) for g in gehoert.values()) for a in e["antworten"].values())]
    if len(passend) != 1:
        raise Fehler(f"Aufgabe {aufgabe}: {len(passend)} Einträge im Katalog passen zu {frage!r} "
                     f"mit den Antworten {gehoert}")
    return passend[0], gehoert


def taste_fuer(eintrag, gehoert, richtig=True):
    ziel = eintrag["antworten"][eintrag["richtig"]]
    for ziffer, text in sorted(gehoert.items()):
        if gleich(text, ziel) == richtig:
            return ziffer
    raise Fehler(f"keine Taste für {ziel!r} in {gehoert}")


def bis_zur_frage(s, katalog, aufgabe, name=None):
    """From the start screen (or the next task) through the panels to the
    question of `aufgabe`: name and bonus for task 1."""
    if aufgabe == 1:
        s.ohr.hoere(r"Bitte geben sie ihren Namen ein\. Weiter mit Return\.", 10, "die Frage nach dem Namen")
        if name:
            subprocess.run(["xdotool", "type", "--delay", "40", name], env=s.env, check=True)
        taste(s, "Return")
        s.ohr.hoere(r"Bonus-Chance\. Du kannst nun 100, 110 oder 120 Punkte gewinnen\..*Wähle mit 1, 2 oder 3\.",
                    10, "die Bonus-Chance und ihre Regeln")
        ab = s.ohr.marke
        taste(s, "1")
        bonus = int(s.ohr.hoere(r"(\d+) Punkte hast du gewonnen\.", 10, "der Bonus").group(1))
        nicht_beim_fenster(s, ab, "nach der Wahl des Bonus")
        if bonus not in (100, 110, 120):
            raise Fehler(f"Bonus {bonus}")
    # The panel names its task as it takes the focus, Orca reads what it
    # says, and the stake follows.
    ab = s.ohr.marke
    s.ohr.hoere(rf"^{aufgabe}\. Aufgabe: ", 15, f"die {aufgabe}. Aufgabe")
    erklaerung = s.ohr.hoere(r"^(?!weiter\b|notification\b)(\w+\W+){3}", 10, f"Aufgabe {aufgabe}: die Erklärung").string
    einsatz = int(s.ohr.hoere(r"Du spielst um (\d+) Punkte\.", 10, f"Aufgabe {aufgabe}: der Einsatz").group(1))
    nicht_beim_fenster(s, ab, f"Aufgabe {aufgabe}: beim Öffnen der Einführung")
    s.ohr.hoere(r"^weiter\b", 10, f"Aufgabe {aufgabe}: 'weiter'")
    taste(s, "Return")
    eintrag, gehoert = frage_hoeren(s, katalog, aufgabe)
    return einsatz, erklaerung, eintrag, gehoert


def nicht_beim_fenster(s, ab, wann):
    """The focus fell onto the bare window if Orca named it alone."""
    bloss = [t for t in s.ohr.gehoert[ab:s.ohr.marke] if re.fullmatch(r"Wissolant\.?( frame\.?)?", t)]
    if bloss:
        raise Fehler(f"{wann}: der Fokus fiel auf das Fenster ({bloss})")


def highscore(s, punkte):
    """From a result screen: Tab to 'Highscore', hear the record, back, and
    Tab on to 'neuer Versuch'."""
    for _ in range(6):
        taste(s, "Tab")
        m = s.ohr.hoere(r"^(Highscore|neuer Versuch|Ende|Infos)\b", 5, "ein Bild nach Tab")
        if m.group(1) == "Highscore":
            break
    else:
        raise Fehler("'Highscore' mit Tab nicht erreicht")
    ab = s.ohr.marke
    taste(s, "Return")
    m = s.ohr.hoere(r"Der Beste\. (\d+) Punkte, von (.+)\. Zurück mit Return\.", 10, "die Highscore")
    if int(m.group(1)) != punkte or m.group(2) != NAME:
        raise Fehler(f"Highscore gehört: {m.group(0)!r}, erwartet {punkte} von {NAME}")
    s.ohr.hoere(r"^zurück\b", 10, "'zurück' im Highscore-Panel")
    nicht_beim_fenster(s, ab, "beim Öffnen der Highscore")
    log(f"Highscore gehört: {m.group(0)}")
    s.foto("02_highscore")
    taste(s, "Return")
    s.ohr.hoere(r"^Highscore\b", 10, "zurück bei 'Highscore'")
    for _ in range(6):
        taste(s, "Tab")
        if s.ohr.hoere(r"^(Highscore|neuer Versuch|Ende|Infos)\b", 5, "ein Bild nach Tab").group(1) == "neuer Versuch":
            s.ohr.ausgesprochen(r"neuer Versuch", 60, "'neuer Versuch' nach der Highscore")
            return
    raise Fehler("'neuer Versuch' mit Tab nicht wieder erreicht")


def spiele(s, katalog):
    # Orca names the window as it comes up, or the picture that has the focus.
    s.ohr.hoere(r"Wissolant – Vorspann|^zum Spiel\b", 40, "der Vorspann")
    taste(s, "Return")
    s.ohr.hoere(r"Willkommen bei dem Grübelturm\. Start mit Return\.", 20, "der Willkommensgruß")
    taste(s, "Return")

    # A whole game to victory.
    punkte = None
    for aufgabe in range(1, 16):
        einsatz, erklaerung, eintrag, gehoert = bis_zur_frage(s, katalog, aufgabe, NAME)
        ziffer = taste_fuer(eintrag, gehoert)
        log(f"Aufgabe {aufgabe} ({einsatz} Punkte; {erklaerung[:40]}...): Taste {ziffer} = {gehoert[ziffer]}")
        taste(s, str(ziffer))
        if aufgabe < 15:
            m = s.ohr.hoere(r"Richtig! (\d+) Punkte gewonnen\. Punktestand: (\d+)\.", 10,
                            f"Aufgabe {aufgabe}: das Urteil")
            if int(m.group(1)) != einsatz:
                raise Fehler(f"Aufgabe {aufgabe}: {m.group(1)} Punkte gewonnen, um {einsatz} gespielt")
            if punkte is not None and int(m.group(2)) != punkte + einsatz:
                raise Fehler(f"Aufgabe {aufgabe}: Punktestand {m.group(2)}, erwartet {punkte + einsatz}")
            punkte = int(m.group(2))
            s.ohr.hoere(r"^nächste Aufgabe\b", 10, f"Aufgabe {aufgabe}: 'nächste Aufgabe'")
            taste(s, "Return")
    m = s.ohr.hoere(r"UNGLAUBLICH\. Du hast es wirklich geschafft, das Grübelturm\. GRATULATION du bist der Champ\. "
                    r"(\d+) Versuche hast du gebraucht, um das Spiel durchzuspielen\. Punktestand: (\d+)\.", 10,
                    "der Sieg")
    if int(m.group(2)) != punkte + einsatz:
        raise Fehler(f"Siegpunkte {m.group(2)}, erwartet {punkte + einsatz}")
    s.foto("01_sieg")
    log(f"Sieg gehört: {m.group(0)}")

    # A wrong answer.
    s.ohr.hoere(r"^neuer Versuch\b", 10, "'neuer Versuch' nach dem Sieg")
    s.ohr.ausgesprochen(r"neuer Versuch", 60, "'neuer Versuch' nach dem Sieg")
    taste(s, "Return")
    s.ohr.hoere(r"Der nächste Versuch\. Start mit Return\.", 10, "der nächste Versuch")
    taste(s, "Return")
    _, _, eintrag, gehoert = bis_zur_frage(s, katalog, 1)
    ziffer = taste_fuer(eintrag, gehoert, richtig=False)
    log(f"falsch mit Taste {ziffer} = {gehoert[ziffer]}")
    taste(s, str(ziffer))
    m = s.ohr.hoere(r"Falsch\. (.*) Verloren\. Punktestand: (\d+)\.", 10, "die Niederlage")
    if m.group(1).rstrip(".") not in [t.rstrip(".") for t in SPRUECHE]:
        raise Fehler(f"kein Spruch der Niederlage: {m.group(1)!r}")
    s.foto("02_niederlage")
    log(f"Niederlage gehört: {m.group(0)}")

    # The time runs out.
    s.ohr.hoere(r"^neuer Versuch\b", 10, "'neuer Versuch' nach der Niederlage")
    s.ohr.ausgesprochen(r"neuer Versuch", 60, "'neuer Versuch' nach der Niederlage")
    highscore(s, punkte + einsatz)
    taste(s, "Return")
    s.ohr.hoere(r"Der nächste Versuch\. Start mit Return\.", 10, "der nächste Versuch")
    taste(s, "Return")
    bis_zur_frage(s, katalog, 1)
    beginn = time.monotonic()
    ab = s.ohr.marke
    s.ohr.hoere(r"Noch 10 Sekunden\.$", 40, "die Warnung bei 10 Sekunden")
    s.ohr.hoere(r"Noch 5 Sekunden\.$", 10, "die Warnung bei 5 Sekunden")
    m = s.ohr.hoere(re.escape(ZEITMELDUNG) + r" Verloren\. Punktestand: (\d+)\.", 10, "die Zeit ist um")
    dauer = time.monotonic() - beginn
    waehrenddessen = s.ohr.gehoert[ab:s.ohr.marke]
    log(f"Zeit um gehört nach {dauer:.1f} s: {m.group(0)}")
    # Two warnings, and nothing else the game said while the time ran.
    if len(waehrenddessen) != 3 or "Falsch" in m.group(0):
        raise Fehler(f"während der Countdown lief, gehört: {waehrenddessen}")
    s.foto("03_zeit_um")

    s.ohr.hoere(r"^neuer Versuch\b", 10, "'neuer Versuch' nach der Zeit")
    s.ohr.ausgesprochen(r"neuer Versuch", 60, "'neuer Versuch' nach der Zeit")
    taste(s, "Escape")
    sieg.endet_sauber(s, "Escape nach der Niederlage beendet das Spiel nicht")


def lauf_mit_ohr(spielzug, standard_ab, titel):
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    programm, fotos, katalog_pfad = sys.argv[1:4]
    ab = int(sys.argv[4]) if len(sys.argv) == 5 else standard_ab
    katalog = sieg.lies_katalog(katalog_pfad)
    s = Hoersitzung(os.path.abspath(programm), os.path.abspath(fotos))
    try:
        s.x_server(ab)
        s.fenstermanager()
        s.dbus_und_zugang()
        s.tonserver()
        s.sprachausgabe()
        s.orca()
        s.starte_spiel()
        spielzug(s, katalog)
        log(f"{titel} bestanden; Bilder und Protokolle in {fotos}")
        return 0
    except Fehler as f:
        s.foto("fehler")
        print(f"{titel.upper()} FEHLER: {f}", file=sys.stderr)
        return 1
    finally:
        s.ende()


def main():
    return lauf_mit_ohr(spiele, 160, "E2E zum Hören")


if __name__ == "__main__":
    sys.exit(main())
