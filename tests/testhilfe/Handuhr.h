// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Taktgeber.h"

#include <array>
#include <chrono>

// Clocks whose time passes only when a test says so: `vergehe` runs every
// tick that falls due on the way, in the order of their times, so that
// seconds of a game take no time at all.
template <class Uhren>
class HanduhrFuer final : public Uhren
{
public:
    using ms = std::chrono::milliseconds;
    using Uhr = typename Uhren::Uhr;

    void starte(Uhr uhr, ms intervall) override
    {
        Zeiger &z = m_zeiger[static_cast<int>(uhr)];
        z.laeuft = true;
        z.intervall = intervall;
        z.faellig = m_jetzt + intervall;
        z.reihe = ++m_reihe;
    }
    void stoppe(Uhr uhr) override { m_zeiger[static_cast<int>(uhr)].laeuft = false; }

    bool laeuft(Uhr uhr) const { return m_zeiger[static_cast<int>(uhr)].laeuft; }
    ms intervall(Uhr uhr) const { return m_zeiger[static_cast<int>(uhr)].intervall; }
    // For the windows' clocks also the time their drawings are paced by.
    ms jetzt() const { return m_jetzt; }

    void vergehe(ms dauer)
    {
        const ms ende = m_jetzt + dauer;
        for (;;) {
            Zeiger *naechster = nullptr;
            for (Zeiger &z : m_zeiger) {
                if (z.laeuft && z.faellig <= ende
                    && (!naechster || z.faellig < naechster->faellig
                        || (z.faellig == naechster->faellig && z.reihe < naechster->reihe)))
                    naechster = &z;
            }
            if (!naechster)
                break;
            m_jetzt = naechster->faellig;
            naechster->faellig += naechster->intervall;
            if (this->tickt)
                this->tickt(static_cast<Uhr>(naechster - m_zeiger.data()));
        }
        m_jetzt = ende;
    }

    // Time up to the next `anzahl` ticks of `uhr`; the other clocks tick on the way.
    void tick(Uhr uhr, int anzahl = 1)
    {
        for (int i = 0; i < anzahl && laeuft(uhr); ++i)
            vergehe(m_zeiger[static_cast<int>(uhr)].faellig - m_jetzt);
    }

private:
    struct Zeiger
    {
        bool laeuft = false;
        ms intervall{0};
        ms faellig{0};
        long reihe = 0;
    };
    std::array<Zeiger, Uhren::Anzahl> m_zeiger{};
    ms m_jetzt{0};
    long m_reihe = 0;
};

// The game's clocks, by hand.
using Handuhr = HanduhrFuer<Taktgeber>;

// The splash's and the closing window's clocks, by hand; `jetzt`, which
// their drawings are paced by, is the hand-moved time.
using FensterHanduhr = HanduhrFuer<Fensteruhr>;
