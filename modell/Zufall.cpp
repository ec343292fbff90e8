// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Zufall.h"

#include <chrono>

namespace {

// splitmix64: spreads clock and counter over all bits of the seed.
std::uint64_t mische(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

} // namespace

UhrZufall::UhrZufall()
{
    reseed();
}

void UhrZufall::reseed()
{
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_gen.seed(mische(static_cast<std::uint64_t>(jetzt) ^ mische(++m_zaehler)));
}

double UhrZufall::next()
{
    // 53 random bits scaled into [0, 1): never 1.0, unlike generate_canonical on some libraries.
    return static_cast<double>(m_gen() >> 11) * 0x1.0p-53;
}
