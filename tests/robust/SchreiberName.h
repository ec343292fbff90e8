// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A holder name long enough that a write takes more than one block, ending
// in a mark that a cut-off copy would lack.
inline QString schreiberName(qint64 n)
{
    return QStringLiteral("Spieler %1 ").arg(n) + QString(900, u'z') + QStringLiteral(" Ende");
}
