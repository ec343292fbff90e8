// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Aufgabenfolge;
class Bild;
class CheatKonsole;
class Countdown;
class Zufall;
struct Form1Ui;
struct Spielstand;

// Prepares each task: the stake, the button layout and the question, drawn
// from the task's ranges, then the question presented behind the task's
// still open intro panel.
class Fragenziehung
{
public:
    Fragenziehung(Form1Ui &ui, Spielstand &stand, Zufall &zufall, CheatKonsole &konsole, Aufgabenfolge &aufgaben,
                  Countdown &countdown);

    // Draws Punkte of task k and copies it into the stake display.
    void zieheEinsatz(int k);

    // Click on Image42 or Image43: prepares the task that Fragen holds.
    void naechsteAufgabe(Bild *geklickt);
    // Last step of the bonus chance: the question of task 1.
    void ersteFrage();

    // Writes the record of task k with id n; a missing record writes nothing.
    static void praesentiere(Form1Ui &ui, int k, int n);

private:
    void setzeSichtbarkeit(int k);

    Form1Ui &m_ui;
    Spielstand &m_stand;
    Zufall &m_zufall;
    CheatKonsole &m_konsole;
    Aufgabenfolge &m_aufgaben;
    Countdown &m_countdown;
};
