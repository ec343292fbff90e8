// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Anzeige.h"
#include "Rekordbuch.h"
#include "Spiel.h"
#include "Taktgeber.h"

#include <memory>

class Zufall;

// One game as the program runs it: its settings file, its clocks, the game
// and the state of the screen it makes. The screen state is built right
// after the game, before anything else can listen, so that whatever hears
// of a step of the game finds the screen state up to date.
class Spielbetrieb
{
public:
    // `einstellungsDatei` is the full path of "Wissolant.wso"; `zufall` is
    // the source of every draw, `taktgeber` the game's clocks (by default
    // timers of its own); both must outlive the game.
    Spielbetrieb(const QString &einstellungsDatei, Zufall &zufall, Taktgeber *taktgeber = nullptr);
    ~Spielbetrieb();
    Q_DISABLE_COPY_MOVE(Spielbetrieb)

    Spiel &spiel() { return *m_spiel; }
    const Spiel &spiel() const { return *m_spiel; }
    const Anzeige &anzeige() const { return *m_anzeige; }

private:
    Rekordbuch m_rekordbuch;
    std::unique_ptr<QtTaktgeber> m_eigeneUhren;
    std::unique_ptr<Spiel> m_spiel;
    std::unique_ptr<Anzeige> m_anzeige;
};
