// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// The clock bench_start starts its children by and they report their first
// picture on: one clock for all, the steady one, in nanoseconds.
inline long long uhrNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
