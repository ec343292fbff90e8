// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Abspieler.h"

#include <algorithm>

namespace {
// About one screen refresh: each slice shows as its own picture.
constexpr std::chrono::milliseconds Scheibentakt{10};
} // namespace

Abspieler::Abspieler(qsizetype anzahl, std::chrono::milliseconds dauer, Scheibe scheibe, Fensteruhr &uhr,
                     QObject *parent)
    : QObject(parent)
    , m_anzahl(anzahl)
    , m_dauer(dauer)
    , m_scheibe(std::move(scheibe))
    , m_uhr(uhr)
{
}

void Abspieler::start()
{
    m_erledigt = 0;
    m_laeuft = true;
    m_start = m_uhr.jetzt();
    // A time of zero or less never starts the slice clock, so weiter() asks for all m_anzahl steps
    // within this one call.
    if (m_dauer.count() <= 0) {
        weiter();
        return;
    }
    m_uhr.starte(Fensteruhr::Uhr::Scheiben, Scheibentakt);
}

void Abspieler::abbrechen()
{
    if (m_laeuft)
        anhalten();
}

void Abspieler::anhalten()
{
    m_uhr.stoppe(Fensteruhr::Uhr::Scheiben);
    m_laeuft = false;
}

void Abspieler::weiter()
{
    if (!m_laeuft)
        return;
    qsizetype soll = m_anzahl;
    if (m_dauer.count() > 0) {
        // Steps due by now run one ahead of the elapsed share: with 100 steps over 1000 ms, 250 ms
        // in gives 25 + 1 = 26, so the first tick already draws something, and past the end the
        // count stays at m_anzahl.
        const double anteil = static_cast<double>((m_uhr.jetzt() - m_start).count()) / static_cast<double>(m_dauer.count());
        soll = std::min(m_anzahl, static_cast<qsizetype>(anteil * static_cast<double>(m_anzahl)) + 1);
    }
    m_erledigt = m_scheibe(m_erledigt, soll);
    if (!m_laeuft)
        return; // a step closed the window
    emit fortschritt();
    // Stopping comes before fertig(), so its handlers see laeuft() as false.
    if (m_erledigt >= m_anzahl) {
        anhalten();
        emit fertig();
    }
}
