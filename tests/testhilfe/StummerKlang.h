// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Klang.h"

// A sound that never reaches a sound card, for windows that play one.
class StummerKlang final : public Klang
{
public:
    void abspielen() override {}
    void anhalten() override {}
};
