// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Antwortfeld;
class Bonuspanel;
class CheatKonsole;
class Einfuehrungspanel;
class Ergebnisleiste;
class Highscorepanel;
class Kopfzeile;
class Namenspanel;

// The parts of the main window, for what serves all of them: the keys, the
// screen reader and its names.
struct Hauptfensterteile
{
    Antwortfeld *feld;
    Kopfzeile *kopf;
    Ergebnisleiste *leiste;
    CheatKonsole *konsole;
    Einfuehrungspanel *bisAcht, *abNeun;
    Highscorepanel *highscore;
    Namenspanel *name;
    Bonuspanel *bonus;
};
