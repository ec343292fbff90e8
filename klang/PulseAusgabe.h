// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Klangspieler.h"

// Sound through a PulseAudio server, or through PipeWire's, which most
// desktops run under the same name, by libpulse's asynchronous API on a main
// loop that the player's own thread turns. A server that stops answering
// (frozen, held up by a suspend, gone over the network) never holds that
// thread: each of its waits ends as soon as the player stops, and closing
// the connection needs no answer.
//
// The library is opened at run time, on first use and from the player's own
// thread: a machine without it still runs the game, silently, and the two
// dozen libraries it pulls in (sound file codecs, D-Bus, systemd) are not
// loaded and linked before the splash's first picture. Once opened it stays
// loaded until the program ends; the player's thread ends before that.
//
// Which server to use is left to libpulse, which looks where every other
// program's sound looks (PULSE_SERVER, client.conf and client.conf.d, the
// runtime directory, a server announced on the X display), with one
// exception: it is never allowed to start a server of its own.
//
// bibliothek names the library file to open; the default is the one the
// libpulse0 package installs.
Ausgabefabrik pulseAusgabe(const char *bibliothek = "libpulse.so.0");
