// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the text form of the bank (fragenkatalog.txt). Kept apart from the
// public header so the game sees only finished records; the tests use it to
// check what an editor writes and the line numbers it is reported with.
#include "Fragenkatalog.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace Fragenkatalog {

struct Eintrag {
    Quizfrage frage;
    int zeile = 0;            // line of the header, for messages
};

// Parses the whole text. Every malformed block is skipped and described in
// *fehler (with its line number) so an editor finds the mistake quickly.
std::vector<Eintrag> lies(const QString& text, QStringList* fehler);

// The bank's text as built into the program.
QString eingebauterText();

}
