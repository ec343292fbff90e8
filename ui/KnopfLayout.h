// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

struct Form1Ui;

// Where the answer buttons stand. A layout pick moves the buttons, so that a
// letter is not tied to one spot on the screen.
namespace KnopfLayout {

struct Platz
{
    int links = -1; // twips; -1: the button stays where it is
    int oben = -1;
    constexpr bool bleibt() const { return links < 0; }
};

// Commanda..Commandd for the picks 1..8 (index 0 = pick 1).
extern const std::array<std::array<Platz, 4>, 8> Buttons;
// Commande..Commandh for the picks 1..6; 1 and 2 serve task 14, 3..6 task 15.
extern const std::array<std::array<Platz, 4>, 6> Buttons2;

// Reactions of the two layout picks; other values leave the buttons alone.
void setzeButtons(const Form1Ui &ui, int wahl);
void setzeButtons2(const Form1Ui &ui, int wahl);

} // namespace KnopfLayout
