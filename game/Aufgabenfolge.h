// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Bild;
struct Form1Ui;
class Beschriftung;
class Countdown;
class QTimer;
class Rahmen;
template <typename T> class Feld;

// The intro panels that come before every task: what each task's panel
// shows, its one-second ticks, the skip picture and the closing that hands
// the task over to the countdown.
class Aufgabenfolge
{
public:
    // `takt1`, `takt2`: the seconds of the two panels, counted in the game state.
    Aufgabenfolge(Form1Ui &ui, Feld<int> &takt1, Feld<int> &takt2, Countdown &countdown);

    struct Aufgabe
    {
        int bild; // ImageN inside the panel
        QString titel;
        QString erklaerung;
        unsigned farbe; // of the explanation, 0x00BBGGRR
    };
    // Tasks 1..15 (index 0 = task 1).
    static const Aufgabe &aufgabe(int nummer);

    // Reaction of Fragen for 1..15: fills the still closed panel of task n.
    void schreibePanel(int n);
    // Shows task n's panel where panels open and starts its timer.
    void oeffnePanel(int n);

    // Timer1 / Timer2 and the skip pictures; `zweites` = the panel of 9..15.
    void tick(bool zweites);
    void schliesse(bool zweites);

private:
    struct Panel
    {
        Rahmen *rahmen;
        QTimer *timer;
        Feld<int> &takt;
        Bild *weiter;
        int erstesBild, letztesBild;
        Beschriftung *titel, *erklaerung;
    };
    Panel panel(bool zweites) const;

    Form1Ui &m_ui;
    Feld<int> &m_takt1;
    Feld<int> &m_takt2;
    Countdown &m_countdown;
};
