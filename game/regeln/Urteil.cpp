// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Urteil.h"

#include "Fragenkatalog.h"
#include "Ziehung.h"

namespace urteil {

bool richtig(int aufgabe, int kennung, int knopf)
{
    const Quizfrage *frage = Fragenkatalog::finde(aufgabe, kennung);
    return frage && knopf >= 0 && knopf == frage->richtig;
}

Weiter weiter(int fragen, int verloren)
{
    if (verloren != 0 || fragen > ziehung::Aufgaben)
        return Weiter::Keins;
    return fragen <= 8 ? Weiter::BisAcht : Weiter::AbNeun;
}

} // namespace urteil
