// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Klangspieler.h"

// Sound through the PulseAudio server (also what PipeWire offers desktops
// under that name), by its "simple" client library. The library is opened at
// run time, on first use and from the calling thread: a machine without it
// still runs the game, silently, and a program that never plays loads none
// of it. The library stays loaded once opened.
//
// bibliothek names the library file to open; the default is the one the
// libpulse0 package installs.
Ausgabefabrik pulseAusgabe(const char *bibliothek = "libpulse-simple.so.0");
