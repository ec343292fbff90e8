// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// How long the splash's dissolves and the closing window's rays take. The
// drawing itself takes microseconds, far too fast to be seen, so it is
// spread over these times; each dissolve ends well before the splash's next
// step (the gaps are 3, 4 and 2 seconds). All zero draws everything at once,
// for tests and measurements.
struct Tempo
{
    std::chrono::milliseconds stil5{1500};     // the maker's logo, from the middle outward
    std::chrono::milliseconds stil2{2500};     // 'Present', column by column
    std::chrono::milliseconds stil4{1500};     // the title phrase, random blocks
    std::chrono::milliseconds strahlen{2000};  // the closing window's rays
    std::chrono::milliseconds halten{1000};    // the finished closing picture, before the end

    static Tempo ungebremst() { return {{}, {}, {}, {}, {}}; }
};
