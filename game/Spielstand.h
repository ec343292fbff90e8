// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Feld.h"

#include <QString>

// Everything a game remembers. Owned by the main window, which attaches the
// reactions and bound displays once when it loads.
struct Spielstand
{
    Feld<int> Fragen{0};       // current task; 16 = all fifteen answered
    Feld<int> ZufallFrage{0};  // id of the question on show
    Feld<int> Buttons{0};      // layout pick for A..D, 1..8
    Feld<int> Buttons2{0};     // layout pick for E..H, 1..6
    Feld<int> Verloren{0};     // failures in this attempt; the first one ends it
    Feld<int> Takt1{0};        // seconds the intro panel of tasks 1-8 has been open
    Feld<int> Takt2{0};        // the same for tasks 9-15
    Feld<int> Spruch{0};       // taunt shown on defeat, 1..5
    Feld<int> Versuche{0};     // attempts since the last victory ("Nr")
    Feld<int> Punkte{0};       // points at stake on the current task
    Feld<QString> Rekord{QStringLiteral("0")};              // highscore ("Nr1"), decimal digits
    Feld<QString> Rekordhalter{QStringLiteral("unbekannt")}; // its holder ("Nr2")
    Feld<int> BonusWahl{0};    // bonus draw, 1..3 for 100/110/120
    Feld<int> BonusTakt{0};    // half-second ticks since the bonus pick
    Feld<int> Punktestand{0};  // score of this attempt
    Feld<QString> Spieler{QStringLiteral("Spieler1")};
};
