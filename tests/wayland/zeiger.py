# SPDX-FileCopyrightText: 2026 Wissolant contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mouse for a headless wlroots compositor (sway).

A headless compositor has no input devices, so no program is ever told of a
pointer. This client adds one through the compositor's virtual-pointer
protocol (zwlr_virtual_pointer_manager_v1): to the compositor, and so to the
game, it is a mouse like any other, and its clicks reach the window through
the compositor's own hit-testing and focus.

Speaks the Wayland wire protocol directly; the few messages it needs do not
warrant a binding library.
"""

import os
import socket
import struct
import time

_BTN_LEFT = 0x110


def _zeichenkette(text):
    daten = text.encode() + b"\0"
    return struct.pack("<I", len(daten)) + daten + b"\0" * (-len(daten) % 4)


class Zeiger:
    def __init__(self, breite, hoehe, anzeige=None, laufzeit=None):
        anzeige = anzeige or os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        laufzeit = laufzeit or os.environ["XDG_RUNTIME_DIR"]
        self._breite, self._hoehe = breite, hoehe
        self._sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self._sock.connect(anzeige if anzeige.startswith("/") else os.path.join(laufzeit, anzeige))
        self._puffer = b""
        self._naechste_id = 2
        registry = self._neu()
        self._senden(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
        globale = self._rundreise(registry)
        name = next((n for n, (schnittstelle, _) in globale.items()
                     if schnittstelle == "zwlr_virtual_pointer_manager_v1"), None)
        if name is None:
            raise RuntimeError("der Compositor bietet kein zwlr_virtual_pointer_manager_v1")
        verwalter = self._neu()
        self._senden(registry, 0, struct.pack("<I", name) + _zeichenkette("zwlr_virtual_pointer_manager_v1")
                     + struct.pack("<II", 1, verwalter))  # wl_registry.bind
        self._zeiger = self._neu()
        # create_virtual_pointer(seat: null = the default seat, id)
        self._senden(verwalter, 0, struct.pack("<II", 0, self._zeiger))
        self._rundreise(registry)

    def _neu(self):
        self._naechste_id += 1
        return self._naechste_id - 1

    def _senden(self, objekt, opcode, nutzlast=b""):
        self._sock.sendall(struct.pack("<II", objekt, (8 + len(nutzlast)) << 16 | opcode) + nutzlast)

    def _rundreise(self, registry):
        """Sends wl_display.sync and reads until its callback is done; returns the globals seen."""
        rueckruf = self._neu()
        self._senden(1, 0, struct.pack("<I", rueckruf))
        globale = {}
        while True:
            while len(self._puffer) < 8:
                teil = self._sock.recv(4096)
                if not teil:
                    raise RuntimeError("der Compositor hat die Verbindung getrennt")
                self._puffer += teil
            objekt, groesse_op = struct.unpack_from("<II", self._puffer)
            groesse, opcode = groesse_op >> 16, groesse_op & 0xFFFF
            while len(self._puffer) < groesse:
                self._puffer += self._sock.recv(4096)
            nutzlast, self._puffer = self._puffer[8:groesse], self._puffer[groesse:]
            if objekt == 1 and opcode == 0:  # wl_display.error
                _, code = struct.unpack_from("<II", nutzlast)
                raise RuntimeError(f"Wayland-Fehler {code}: {nutzlast[12:].split(b'0')[0]!r}")
            if objekt == registry and opcode == 0:  # wl_registry.global
                name, laenge = struct.unpack_from("<II", nutzlast)
                schnittstelle = nutzlast[8:8 + laenge - 1].decode()
                globale[name] = (schnittstelle, nutzlast[8 + laenge + (-laenge % 4):])
            if objekt == rueckruf and opcode == 0:  # wl_callback.done
                return globale

    @staticmethod
    def _zeit():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def _rahmen(self):
        self._senden(self._zeiger, 4)  # frame

    def bewege(self, x, y):
        """Moves the pointer to (x, y) of the compositor's layout."""
        # motion_absolute(time, x, y, x_extent, y_extent)
        self._senden(self._zeiger, 1, struct.pack("<IIIII", self._zeit(), x, y, self._breite, self._hoehe))
        self._rahmen()

    def _taste(self, zustand):
        self._senden(self._zeiger, 2, struct.pack("<III", self._zeit(), _BTN_LEFT, zustand))
        self._rahmen()

    def klick(self, x, y):
        self.bewege(x, y)
        self._taste(1)  # pressed
        self._taste(0)  # released

    def ziehe(self, von, nach, schritte=10):
        """Presses the left button at `von`, moves in steps to `nach`, lets go."""
        self.bewege(*von)
        self._taste(1)
        for i in range(1, schritte + 1):
            time.sleep(0.02)
            self.bewege(von[0] + (nach[0] - von[0]) * i // schritte, von[1] + (nach[1] - von[1]) * i // schritte)
        self._taste(0)

    def schliessen(self):
        self._senden(self._zeiger, 8)  # destroy
        self._sock.close()
