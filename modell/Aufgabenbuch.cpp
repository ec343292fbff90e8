// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Aufgabenbuch.h"

#include "Zufall.h"

namespace aufgabenbuch {

namespace {

using Texte = std::array<QString, Aufgaben>;

// Converts one char16_t field of every row of Buch into a QString, so index i holds the text of
// task i + 1.
template <typename Feld>
Texte texte(Feld feld)
{
    Texte t;
    for (int i = 0; i < Aufgaben; ++i)
        t[i] = QString::fromUtf16(Buch[i].*feld);
    return t;
}

} // namespace

const QString &titel(int k)
{
    // Built once, on the first call; at(k - 1) throws std::out_of_range for a k outside 1..15.
    static const Texte t = texte(&Aufgabe::titel);
    return t.at(k - 1);
}

const QString &einfuehrung(int k)
{
    static const Texte t = texte(&Aufgabe::einfuehrung);
    return t.at(k - 1);
}

QString bonusBetraege()
{
    QString t;
    // With Bonuswahl {3, 1}: pick 1 gives "100", pick 2 adds ", 110", and the last pick adds "
    // oder 120".
    for (int wahl = Bonuswahl.a; wahl <= Bonuswahl.letzter(); ++wahl) {
        if (wahl > Bonuswahl.a)
            t += wahl == Bonuswahl.letzter() ? QStringLiteral(" oder ") : QStringLiteral(", ");
        t += QString::number(bonusPunkte(wahl));
    }
    return t;
}

int ziehe(Zufall &zufall, Bereich b)
{
    return zufall.ziehe(b.n, b.a);
}

} // namespace aufgabenbuch
