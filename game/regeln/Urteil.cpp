// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Urteil.h"

#include "Fragenkatalog.h"

#include <QChar>

namespace urteil {

bool richtig(int kennung, int knopf)
{
    if (knopf < 0 || knopf > 7)
        return false;
    return Fragenkatalog::Loesungen(kennung) == QChar(u'A' + knopf);
}

} // namespace urteil
