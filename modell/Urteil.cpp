// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Urteil.h"

#include "Fragenkatalog.h"

namespace urteil {

bool richtig(int aufgabe, int kennung, int knopf)
{
    const Quizfrage *frage = Fragenkatalog::finde(aufgabe, kennung);
    return frage && knopf >= 0 && knopf == frage->richtig;
}

} // namespace urteil
