// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KnopfLayout.h"

#include "Knopf.h"
#include "Twips.h"

namespace KnopfLayout {

namespace {

// The inner 2 x 2 grid for A..D.
constexpr Platz ObenLinks{2640, 4320}, ObenRechts{5400, 4320};
constexpr Platz UntenLinks{2640, 5400}, UntenRechts{5400, 5400};
// The outer columns for E..H.
constexpr Platz MitteAussenLinks{120, 4800}, MitteAussenRechts{7920, 4800};
constexpr Platz AussenObenLinks{120, 4320}, AussenObenRechts{7920, 4320};
constexpr Platz AussenUntenLinks{120, 5400}, AussenUntenRechts{7920, 5400};
// An all-default place has links -1, so bleibt() holds and setze leaves that button where it
// stands; E..H picks 1 and 2 use it for G and H.
constexpr Platz Bleibt{};

// Row entry i belongs to button erster + i: erster 0 reaches A..D, erster 4 reaches E..H.
void setze(const Antworten &antworten, int erster, const std::array<Platz, 4> &zeile)
{
    for (int i = 0; i < 4; ++i) {
        if (!zeile[i].bleibt())
            twips::bewege(antworten[erster + i], zeile[i].links, zeile[i].oben);
    }
}

} // namespace

// Each row lists the places of A, B, C and D in that order; pick 2, for example, puts A at 5400,
// 4320 and B at 2640, 4320, swapping the top pair while C and D keep the bottom row.
const std::array<std::array<Platz, 4>, 8> Innen = {{
    {ObenLinks, ObenRechts, UntenLinks, UntenRechts},
    {ObenRechts, ObenLinks, UntenLinks, UntenRechts},
    {UntenLinks, ObenRechts, ObenLinks, UntenRechts},
    {UntenRechts, ObenRechts, UntenLinks, ObenLinks},
    {ObenLinks, ObenRechts, UntenRechts, UntenLinks},
    {ObenLinks, UntenLinks, ObenRechts, UntenRechts},
    {ObenRechts, ObenLinks, UntenRechts, UntenLinks},
    {UntenLinks, UntenRechts, ObenLinks, ObenRechts},
}};

// Picks 1 and 2 only swap E and F between the two mid-height outer spots; picks 3..6 spread all
// four over the outer corners.
const std::array<std::array<Platz, 4>, 6> Aussen = {{
    {MitteAussenLinks, MitteAussenRechts, Bleibt, Bleibt},
    {MitteAussenRechts, MitteAussenLinks, Bleibt, Bleibt},
    {AussenObenRechts, AussenUntenRechts, AussenObenLinks, AussenUntenLinks},
    {AussenUntenRechts, AussenObenRechts, AussenUntenLinks, AussenObenLinks},
    {AussenObenLinks, AussenUntenRechts, AussenObenRechts, AussenUntenLinks},
    {AussenUntenLinks, AussenUntenRechts, AussenObenLinks, AussenObenRechts},
}};

void ordneInnen(const Antworten &antworten, int wahl)
{
    // The pick is counted from 1, so pick 3 reads Innen[2].
    if (wahl >= 1 && wahl <= int(Innen.size()))
        setze(antworten, 0, Innen[wahl - 1]);
}

void ordneAussen(const Antworten &antworten, int wahl)
{
    // Pick 1 reads Aussen[0], and the offset 4 aims the row at antworten[4..7].
    if (wahl >= 1 && wahl <= int(Aussen.size()))
        setze(antworten, 4, Aussen[wahl - 1]);
}

} // namespace KnopfLayout
