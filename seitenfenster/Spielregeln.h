// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Aufgabenbuch.h"
#include "Seitenfenster.h"

#include <QWidget>

#include <array>

class Beschriftung;
class Bild;
class Knopf;
class Rahmen;

// The rules window: the idea of the game on its main page, and two panels,
// the points per task and the rules on time, highscore and bonus.
class Spielregeln : public QWidget, public Seitenfenster<Spielregeln>
{
    Q_OBJECT
public:
    explicit Spielregeln(QWidget *parent = nullptr);

    // Client area: the panels reach 465 px to the right and 417 px down.
    static constexpr int Breite = 467;
    static constexpr int Hoehe = 417;

    // The main page: the idea of the game, the links to the two panels and
    // the button that closes the window.
    struct Hauptseite
    {
        Bild *titelband, *spielname;
        Beschriftung *idee, *ausblick, *vielGlueck;
        Beschriftung *punkteLink, *andereInfosLink;
        Knopf *zurueck;
    };
    // The points each task can bring.
    struct Punkte
    {
        Rahmen *panel;
        Beschriftung *ueberschrift, *erklaerung;
        // Task k's line is zeilen[k - 1].
        std::array<Beschriftung *, aufgabenbuch::Aufgaben> zeilen;
        Beschriftung *zurueck;
    };
    // The rules on time, highscore and bonus, each under its heading.
    struct AndereInfos
    {
        Rahmen *panel;
        Beschriftung *zeitUeberschrift, *zeit;
        Beschriftung *highscoreUeberschrift, *highscore;
        Beschriftung *bonusUeberschrift, *bonus;
        Beschriftung *zurueck;
    };

    const Hauptseite &hauptseite() const { return m_hauptseite; }
    const Punkte &punkte() const { return m_punkte; }
    const AndereInfos &andereInfos() const { return m_andereInfos; }

private:
    void baueHauptseite();
    void bauePunkte();
    void baueAndereInfos();

    Hauptseite m_hauptseite{};
    Punkte m_punkte{};
    AndereInfos m_andereInfos{};
};
