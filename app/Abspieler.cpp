// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Abspieler.h"

#include <algorithm>

namespace {
// About one screen refresh: each slice shows as its own picture.
constexpr int Scheibentakt = 10;
} // namespace

// Stores the step count, the total duration, the slice callback and the clock, and sets a precise
// 10 ms timer that calls weiter on each tick until the run ends.
Abspieler::Abspieler(qsizetype anzahl, std::chrono::milliseconds dauer, Scheibe scheibe, Tempo::Uhr uhr,
                     QObject *parent)
    : QObject(parent)
    , m_anzahl(anzahl)
    , m_dauer(dauer)
    , m_scheibe(std::move(scheibe))
    , m_uhr(std::move(uhr))
{
    // Without a clock the steady clock is used in milliseconds; only differences from m_start are
    // used, so its epoch does not matter.
    if (!m_uhr) {
        m_uhr = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
        };
    }
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(Scheibentakt);
    connect(&m_timer, &QTimer::timeout, this, &Abspieler::weiter);
}

void Abspieler::start()
{
    m_erledigt = 0;
    m_laeuft = true;
    m_start = m_uhr();
    // A zero or negative duration needs no timer: a single weiter call targets all m_anzahl steps
    // at once.
    if (m_dauer.count() <= 0) {
        weiter();
        return;
    }
    m_timer.start();
}

void Abspieler::abbrechen()
{
    m_timer.stop();
    m_laeuft = false;
}

void Abspieler::weiter()
{
    if (!m_laeuft)
        return;
    qsizetype soll = m_anzahl;
    if (m_dauer.count() > 0) {
        // Elapsed share of the duration, e.g. 500 ms of 2000 ms gives 0.25; with 100 steps the
        // target is 25 + 1 = 26, so even the first tick does work, capped at m_anzahl.
        const double anteil = static_cast<double>((m_uhr() - m_start).count()) / static_cast<double>(m_dauer.count());
        soll = std::min(m_anzahl, static_cast<qsizetype>(anteil * static_cast<double>(m_anzahl)) + 1);
    }
    // The slice returns how many steps are now done, which may pass soll, and the next tick
    // continues from there.
    m_erledigt = m_scheibe(m_erledigt, soll);
    if (!m_laeuft)
        return; // a step closed the window
    emit fortschritt();
    if (m_erledigt >= m_anzahl) {
        m_timer.stop();
        m_laeuft = false;
        emit fertig();
    }
}
