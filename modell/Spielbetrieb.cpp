// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielbetrieb.h"

Spielbetrieb::Spielbetrieb(const QString &einstellungsDatei, Zufall &zufall, Taktgeber *taktgeber)
    : m_rekordbuch(einstellungsDatei)
{
    if (!taktgeber) {
        // No clock given: the game gets timers of its own, owned here.
        m_eigeneUhren = std::make_unique<QtTaktgeber>();
        taktgeber = m_eigeneUhren.get();
    }
    m_spiel = std::make_unique<Spiel>(zufall, m_rekordbuch, *taktgeber);
    m_anzeige = std::make_unique<Anzeige>(*m_spiel);
}

// Members go in reverse order: screen state, then the game, which stops its clocks while its own
// timers still exist.
Spielbetrieb::~Spielbetrieb() = default;
