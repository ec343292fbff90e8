#pragma once

#include "Spielkontext.h"

#include <QString>

// The 30-second bar under the logo: 300 ticks of Timer3, shrinking by 20
// twips a tick and turning from yellow to red. Running out loses the task.
class Countdown
{
public:
    explicit Countdown(Spielkontext &k);

    static constexpr int Start = 8000; // X2 of the full bar, twips
    static constexpr int Ende = 2000;  // X2 of the empty bar; X1 never moves
    static constexpr int Schritt = 20;
    static constexpr unsigned Gelb = 0x0000FFFF;

    static const QString &Zeitmeldung();

    // Timer3.
    void tick();
    // Only the closing of an intro panel starts it.
    void starte();
    // Full and yellow again; the bar stays hidden.
    void setzeZurueck();

private:
    Spielkontext &m_k;
};
