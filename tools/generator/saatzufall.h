// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtCore/QString>

#include <cstdint>

// Fixed-seed generator: the same name always yields the same pictures, so a
// regenerated file is byte for byte the committed one.
class Zufall
{
public:
    explicit Zufall(std::uint64_t saat) : zustand(saat ^ 0x9E3779B97F4A7C15ull) {}
    explicit Zufall(const QString &name) : Zufall(hash(name)) {}

    std::uint64_t roh()
    {
        // splitmix64
        std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= r < 1
    double eins() { return double(roh() >> 11) * (1.0 / 9007199254740992.0); }
    double zwischen(double a, double b) { return a + (b - a) * eins(); }
    int ganz(int n) { return int(eins() * n); }

    static std::uint64_t hash(const QString &text)
    {
        std::uint64_t h = 1469598103934665603ull; // FNV-1a
        for (QChar c : text) {
            h ^= c.unicode();
            h *= 1099511628211ull;
        }
        return h;
    }

private:
    std::uint64_t zustand;
};
