// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Klangspieler.h"

#include <QString>

#include <functional>

// Sound through the PulseAudio server (also what PipeWire offers desktops
// under that name), by its "simple" client library. The library is opened at
// run time, on first use and from the calling thread: a machine without it
// still runs the game, silently, and a program that never plays loads none
// of it. The library stays loaded once opened.
//
// bibliothek names the library file to open; the default is the one the
// libpulse0 package installs.
// Where a PulseAudio client would find its server, looked up the way the
// library itself looks: the PULSE_SERVER and PULSE_CLIENTCONFIG variables, a
// server named in a client.conf, the socket of a running server (the user's
// own or the system-wide one), a remote X display that may name one, or a
// server the library would start by itself (never for root).
struct Tonserversuche
{
    std::function<QString(const char *)> umgebung; // an environment variable, empty if unset
    QString wurzel;                                 // put before every absolute path
    bool root = false;
    unsigned uid = 0;
};
Tonserversuche tonserversucheHier();
// Whether a server can be there to answer. When none can, the library and
// the dozen it pulls in (some 1.5 MiB, and on a machine without a session
// bus even a bus daemon it starts) are not loaded at all.
bool tonserverDenkbar(const Tonserversuche &suche);

Ausgabefabrik pulseAusgabe(const char *bibliothek = "libpulse-simple.so.0",
                           Tonserversuche suche = tonserversucheHier());
