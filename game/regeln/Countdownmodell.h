// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The 30-second countdown as numbers: the bar's right end in twips, which
// shrinks by 20 a tick from full to empty, and the colour it turns on the
// way. The bar on screen only shows this.
class Countdownmodell
{
public:
    static constexpr int Voll = 8000; // X2 of the full bar
    static constexpr int Leer = 2000; // X2 of the empty bar; X1 never moves
    static constexpr int Schritt = 20;
    static constexpr unsigned Gelb = 0x0000FFFF; // 0x00BBGGRR, like every colour of the design

    struct Tick
    {
        int x2;
        std::optional<unsigned> farbe; // set on the ticks that change it
        bool abgelaufen;               // the time is up with this tick
    };

    int x2() const { return m_x2; }
    Tick tick();
    // Full again; the colour that goes with it is Gelb.
    void setzeZurueck() { m_x2 = Voll; }

private:
    int m_x2 = Voll;
};
