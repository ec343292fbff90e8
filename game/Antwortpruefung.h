// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Form1Ui;
struct Spielstand;

// Hands a click on an answer button to the verdict, shows it, then takes
// the buttons out of play until the next task.
class Antwortpruefung
{
public:
    Antwortpruefung(Form1Ui &ui, Spielstand &stand);

    // `index` 0..7 = Commanda..Commandh.
    void klick(int index);

private:
    Form1Ui &m_ui;
    Spielstand &m_stand;
};
