// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class CheatKonsole;
class Countdown;
class QWidget;
class Rekordbuch;
class Zufall;
struct Form1Ui;
struct Spielstand;

// One attempt from its count to its end: the highscore and attempt records,
// the defeat and victory screens, and the way back to a start screen.
class Versuch
{
public:
    // `fenster` carries the trophy pointer after a victory.
    Versuch(QWidget &fenster, Form1Ui &ui, Spielstand &stand, Zufall &zufall, const Rekordbuch &rekordbuch,
            CheatKonsole &konsole, Countdown &countdown);

    static const QString &spruch(int nummer); // taunts 1..5

    // Replaces highscore and holder when the score beats the highscore.
    void UpdateRekord();
    // Counted when the bonus chance ends, so a broken-off attempt counts too.
    void zaehle();

    // Reactions: Verloren reaching 1, Fragen reaching 16.
    void niederlage();
    void sieg();
    // Timer5, once, 2000 ms after a victory.
    void nachDemSieg();
    // Image44.
    void neuerVersuch();

private:
    QWidget &m_fenster;
    Form1Ui &m_ui;
    Spielstand &m_stand;
    Zufall &m_zufall;
    const Rekordbuch &m_rekordbuch;
    CheatKonsole &m_konsole;
    Countdown &m_countdown;
};
