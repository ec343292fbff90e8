// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Urteil.h"

#include "Fragenkatalog.h"
#include "Ziehung.h"

#include <QChar>

namespace urteil {

bool richtig(int kennung, int knopf)
{
    if (knopf < 0 || knopf > 7)
        return false;
    return Fragenkatalog::Loesungen(kennung) == QChar(u'A' + knopf);
}

Weiter weiter(int fragen, int verloren)
{
    if (verloren != 0 || fragen > ziehung::Aufgaben)
        return Weiter::Keins;
    return fragen <= 8 ? Weiter::BisAcht : Weiter::AbNeun;
}

} // namespace urteil
