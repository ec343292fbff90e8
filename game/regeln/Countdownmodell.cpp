// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Countdownmodell.h"

namespace {

struct Farbstufe
{
    int x2;
    unsigned farbe;
};

// Each stage starts on the tick whose X2 it names: ticks 100, 150, 200, 250.
constexpr Farbstufe Stufen[] = {
    {6000, 0x0080FFFF}, // light yellow
    {5000, 0x0080C0FF}, // light orange
    {4000, 0x008080FF}, // light red
    {3000, 0x000000FF}, // red
};

} // namespace

Countdownmodell::Tick Countdownmodell::tick()
{
    m_x2 -= Schritt;
    Tick t{m_x2, std::nullopt, m_x2 == Leer};
    for (const Farbstufe &s : Stufen) {
        if (m_x2 == s.x2)
            t.farbe = s.farbe;
    }
    return t;
}
