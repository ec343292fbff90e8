// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Beschriftung;
class Textfeld;

// A player's name on one line of a display: the type shrinks from its
// normal size until the name fits, down to a size still read with ease;
// what is longer still ends in an ellipsis, with the whole name in the
// tooltip and for the screen reader.
namespace namensanzeige {

// The smallest type, as a share of the normal size.
constexpr double KleinsteGroesse = 0.6;

void zeige(Beschriftung *anzeige, const QString &name, double punkt);
void zeige(Textfeld *anzeige, const QString &name, double punkt);

} // namespace namensanzeige
