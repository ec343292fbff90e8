// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Countdownmodell.h"
#include "Feld.h"

#include <QString>

class Beschriftung;
class Linie;
class QTimer;

// The bar under the logo shows the countdown model: its right end and its
// colour. Timer3 drives the model; running out loses the task.
class Countdown
{
public:
    Countdown(Linie *balken, QTimer *timer, Beschriftung *meldung, Feld<int> &verloren);

    static const QString &Zeitmeldung();

    // Timer3.
    void tick();
    // Only the closing of an intro panel starts it.
    void starte();
    // Full and yellow again; the bar stays hidden.
    void setzeZurueck();

    const Countdownmodell &modell() const { return m_modell; }

private:
    Countdownmodell m_modell;
    Linie *m_balken;
    QTimer *m_timer;
    Beschriftung *m_meldung;
    Feld<int> &m_verloren;
};
