// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// The one source of chance. Draws take the next r (0 <= r < 1) and give
// a + int(n * r), i.e. a..a+n-1 with equal chance. Adding a before cutting
// off would round the highest r (1 - 2^-53) up to a + n for some n and a.
class Zufall
{
public:
    virtual ~Zufall() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;

    int ziehe(int n, int a) { return a + static_cast<int>(n * next()); }
};

// Seeded from a high-resolution clock mixed with a counter, so that two
// reseeds within the same clock tick still give independent sequences.
class UhrZufall final : public Zufall
{
public:
    UhrZufall();
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 m_gen;
    std::uint64_t m_zaehler = 0;
};
