// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aufgabenbuch.h"
#include "Gestaltung.h"
#include "Bauteile.h"
#include "KnopfLayout.h"
#include "Takte.h"

#include <iterator>

// How the main window shows the tasks. Each task has a row, in the order of
// the task book: the colour of its explanation in the introduction panel,
// the place of its title picture there, and what that picture says to a
// screen reader (its lettering).
namespace aussehen {

struct Aussehen
{
    unsigned erklaerungsfarbe;
    Bildplatz bild;
    const char *beschriftung; // UTF-8, as it reads on the picture
};

using namespace gestaltung;

constexpr Aussehen Aufgaben[] = {
    {Rot, {1320, 480, 7365, 2745, false}, "Ganz Normale Frage"},
    {Magenta, {1440, 240, 7170, 3060, true}, "Der Partner"},
    {Hellgruen, {1800, 240, 6360, 2925, false}, "Guinness Rekord"},
    {Hellgrau, {1800, 240, 6360, 2925, false}, "Fotoaction"},
    {Gelb, {2040, 360, 6360, 2925, false}, "ABCXYZ"},
    {Hellblau, {1800, 240, 7050, 2925, false}, "Computer@Frage"},
    {Rot, {1920, 240, 7095, 2985, true}, "Jeopardy"},
    {Orange, {1800, 240, 7050, 2925, false}, "Werbung"},
    {Hellblau, {1680, 240, 7050, 2925, false}, "Tierworld"},
    {Dunkelgruen, {2040, 240, 6360, 2925, false}, "Tipptime"},
    {Olivgelb, {1800, 240, 6690, 2940, true}, "Sport ist Mord"},
    {Magenta, {1800, 240, 7050, 2925, false}, "Reimtime"},
    {Hellblau, {2160, 240, 6360, 2925, false}, "What's wrong"},
    {Cyan, {1800, 240, 7170, 2940, true}, "Die unmögliche Frage"},
    {Dunkelrot, {1800, 240, 7050, 2940, true}, "Die unmögliche Frage"},
};
static_assert(std::size(Aufgaben) == aufgabenbuch::Aufgaben, "one look for every task of the task book");
static_assert(std::tuple_size_v<KnopfLayout::Antworten> == aufgabenbuch::Antwortknoepfe,
              "one answer button for every button a task of the task book can use");
static_assert(std::tuple_size_v<decltype(KnopfLayout::Innen)> == aufgabenbuch::Anordnungen.n,
              "places for A..D in every layout the task book draws");

constexpr const Aussehen &aufgabe(int k) { return Aufgaben[k - 1]; }

// The countdown bar's right end moves this far a tick: it runs from full to
// its left end in exactly the countdown.
constexpr int BalkenSchritt = (gestaltung::BalkenVoll - gestaltung::BalkenLinks) / takte::CountdownTakte;
static_assert(BalkenSchritt * takte::CountdownTakte == gestaltung::BalkenVoll - gestaltung::BalkenLinks);

// The bonus panel's explanation, on load and again for every new attempt.
inline const QString &bonusText()
{
    static const QString t =
        QStringLiteral("Du kannst nun %1 Punkte gewinnen. Hinter jeder Zahl steckt ein Betrag den du dazu "
                       "bekommst. Wenn du Glück hast %2, wenn du Pech hast %3 Punkte")
            .arg(aufgabenbuch::bonusBetraege())
            .arg(aufgabenbuch::bonusPunkte(aufgabenbuch::Bonuswahl.letzter()))
            .arg(aufgabenbuch::bonusPunkte(aufgabenbuch::Bonuswahl.a));
    return t;
}

} // namespace aussehen
