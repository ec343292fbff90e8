// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

// The game's timings: how often each clock ticks, and on which tick of the
// introduction panels (one a second), of the bonus chance (one every half
// second) and of the countdown (ten a second) something happens, counted
// from the opening, the pick or the start.
namespace takte {

namespace intervall {
constexpr std::chrono::milliseconds Einfuehrung{1000};
constexpr std::chrono::milliseconds Countdown{100};
constexpr std::chrono::milliseconds Bonus{500};
// 'Richtig' stays on the victory screen this long; then the highscore is checked again.
constexpr std::chrono::milliseconds Siegpause{2000};
// A result screen ignores the step key this long: the key that went on to
// the next task came 0.7 s after the answer, and the same habit must not
// throw the winner or defeat screen away unseen. Twice that gap and more is
// still shorter than the victory pause, so a player who means to go on
// hardly waits.
constexpr std::chrono::milliseconds Ergebnisruhe{1500};
} // namespace intervall

// The skip picture appears; the panel closes itself and the countdown starts.
constexpr int WeiterAb = 3;
constexpr int SchliesstBei = 7;

// The points won replace the explanation; the bonus panel closes and task 1 begins.
constexpr int GewinnBei = 1;
constexpr int BonusEndetBei = 5;

// Thirty seconds of countdown; the bar turns warmer with 200, 150, 100 and
// 50 ticks left.
constexpr int CountdownTakte = 300;
constexpr int CountdownSekunden = std::chrono::duration_cast<std::chrono::seconds>(intervall::Countdown * CountdownTakte).count();
constexpr int FarbstufenAb[] = {200, 150, 100, 50};

} // namespace takte
