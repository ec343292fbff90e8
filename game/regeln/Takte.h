// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What happens on the ticks of the intro panels (one a second) and of the
// bonus chance (one every half second), counted from the opening or the pick.
namespace takte {

struct Panel
{
    bool weiterZeigen; // the skip picture appears
    bool schliessen;   // the panel closes itself and the countdown starts
};
constexpr int WeiterAb = 3;
constexpr int SchliesstBei = 7;
constexpr Panel panel(int takt) { return {takt == WeiterAb, takt == SchliesstBei}; }

struct Bonus
{
    bool gewinnZeigen; // the points won replace the explanation
    bool beenden;      // the bonus panel closes and task 1 begins
};
constexpr int GewinnBei = 1;
constexpr int BonusEndetBei = 5;
constexpr Bonus bonus(int takt) { return {takt == GewinnBei, takt == BonusEndetBei}; }

} // namespace takte
