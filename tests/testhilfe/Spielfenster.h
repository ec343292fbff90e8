// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Hauptfenster.h"
#include "Spielbetrieb.h"

// A main window together with the game it shows, handed over as the
// program's start does; the game goes after the window.
struct SpielbetriebTraeger
{
    Spielbetrieb betrieb;
};

class Spielfenster : private SpielbetriebTraeger, public Hauptfenster
{
public:
    Spielfenster(const QString &einstellungsDatei, Zufall &zufall, Taktgeber *taktgeber = nullptr)
        : SpielbetriebTraeger{Spielbetrieb(einstellungsDatei, zufall, taktgeber)}
        , Hauptfenster(betrieb)
    {
    }

    Spiel &spiel() { return betrieb.spiel(); }
    const Anzeige &anzeige() const { return betrieb.anzeige(); }
};
