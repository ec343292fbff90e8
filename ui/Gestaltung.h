// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QString>
#include <QWidget>

// The look in one place: where the main window's panels open, and the
// colours of all windows.
namespace gestaltung {

// The main window's panels open at one place over the game.
constexpr int PanelLinks = 120;
constexpr int PanelOben = 2280;

// The countdown bar: its right end runs from full to its left end, a step
// each tick of the countdown.
constexpr int BalkenLinks = 2000;
constexpr int BalkenVoll = 8000;
constexpr int BalkenOben = 2160;

// The type of the player's name and of the highscore holder's, before a long
// name makes it smaller.
constexpr double SpielerPunkt = 15.75;
constexpr double RekordhalterPunkt = 24;

// Every colour of the windows, 0x00BBGGRR as the design writes them.
constexpr unsigned Schwarz = 0x00000000;
constexpr unsigned Weiss = 0x00FFFFFF;
constexpr unsigned Grau = 0x00808080;
constexpr unsigned Hellgrau = 0x00E0E0E0;
constexpr unsigned Rot = 0x000000FF;
constexpr unsigned Dunkelrot = 0x000000C0;
constexpr unsigned Hellrot = 0x008080FF;
constexpr unsigned Orange = 0x000080FF;
constexpr unsigned Hellorange = 0x0080C0FF;
constexpr unsigned Gelb = 0x0000FFFF;
constexpr unsigned Hellgelb = 0x0080FFFF;
constexpr unsigned Olivgelb = 0x0000C0C0;
constexpr unsigned Gruen = 0x0000FF00;
constexpr unsigned Mittelgruen = 0x0000C000;
constexpr unsigned Dunkelgruen = 0x00008000;
constexpr unsigned Hellgruen = 0x0080FF80;
constexpr unsigned Blassgruen = 0x00C0FFC0;
constexpr unsigned Blau = 0x00FF0000;
constexpr unsigned Hellblau = 0x00FF8080;
constexpr unsigned Cyan = 0x00FFFF00;
constexpr unsigned Hellcyan = 0x00FFFF80;
constexpr unsigned Magenta = 0x00FF00FF;

// The main window's lines in their design colours, the plain look.
constexpr unsigned MeldungFarbe = Gruen;
constexpr unsigned StatusFarbe = Hellgruen;
constexpr unsigned SpielerFarbe = Dunkelgruen;
constexpr unsigned PunkteFarbe = Mittelgruen;

// The countdown bar, full and then warmer step by step as time runs out.
constexpr unsigned CountdownFarben[] = {Gelb, Hellgelb, Hellorange, Hellrot, Rot};

} // namespace gestaltung
