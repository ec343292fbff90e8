// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Taktgeber.h"

QtFensteruhr::QtFensteruhr(QObject *eltern)
    : QtUhrwerk(eltern)
{
    // A slice is about one screen refresh; a coarse timer would let every
    // twentieth one come late.
    timer(Uhr::Scheiben)->setTimerType(Qt::PreciseTimer);
}

std::chrono::milliseconds QtFensteruhr::jetzt() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}
