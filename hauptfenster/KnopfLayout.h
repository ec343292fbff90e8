// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

class Knopf;

// Where the answer buttons stand. A layout pick moves the buttons, so that a
// letter is not tied to one spot on the screen.
namespace KnopfLayout {

struct Platz
{
    int links = -1; // twips; -1: the button stays where it is
    int oben = -1;
    constexpr bool bleibt() const { return links < 0; }
};

// A to H, as many as the task book allows a task (checked beside the main window).
using Antworten = std::array<Knopf *, 8>;

// A..D for the picks 1..8 (index 0 = pick 1).
extern const std::array<std::array<Platz, 4>, 8> Innen;
// E..H for the picks 1..6; 1 and 2 serve task 14, 3..6 task 15.
extern const std::array<std::array<Platz, 4>, 6> Aussen;

// The two layout picks move the answer buttons; other values leave them alone.
void ordneInnen(const Antworten &antworten, int wahl);
void ordneAussen(const Antworten &antworten, int wahl);

} // namespace KnopfLayout
