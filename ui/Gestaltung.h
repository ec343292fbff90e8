// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QString>
#include <QWidget>

// The design's numbers in one place: timer intervals, where the main
// window's panels open and where they are put away, and the colours the
// flow sets while a game runs (0x00BBGGRR, as the design writes them).
namespace gestaltung {

// Timer intervals of the main window, in milliseconds.
constexpr int IntervallPanel = 1000;    // Timer1, Timer2: intro panel seconds
constexpr int IntervallCountdown = 100; // Timer3: one step of the bar
constexpr int IntervallBonus = 500;     // Timer4: bonus ticks
constexpr int IntervallSieg = 2000;     // Timer5: 'Richtig' stays up after a victory

// The panels Frame1..Frame5 open at one place over the game and are put away
// far below the window while closed.
constexpr int PanelLinks = 120;
constexpr int PanelOben = 2280;
constexpr int PanelWeg = 10000;

constexpr unsigned Schwarz = 0x00000000;
constexpr unsigned Grau = 0x00808080;
constexpr unsigned Gelb = 0x0000FFFF;
constexpr unsigned Rot = 0x000000FF;
constexpr unsigned Cyan = 0x00FFFF00;

// The bonus panel's explanation, on load and again for every new attempt.
inline const QString &bonusText()
{
    static const QString t = QStringLiteral(
        "Du kannst nun 100, 110 oder 120 Punkte gewinnen. Hinter jeder Zahl steckt ein Betrag den du "
        "dazu bekommst. Wenn du Glück hast 120, wenn du Pech hast 100 Punkte");
    return t;
}

inline void panelOeffnen(QWidget *panel)
{
    twips::bewege(panel, PanelLinks, PanelOben);
    panel->show();
}

inline void panelSchliessen(QWidget *panel)
{
    panel->hide();
    twips::setzeOben(panel, PanelWeg);
}

} // namespace gestaltung
