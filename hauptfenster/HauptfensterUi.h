// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KnopfLayout.h"

#include <array>

class Beschriftung;
class Bild;
class Knopf;
class Linie;
class QWidget;
class Rahmen;
class Textfeld;

// A picture's place in twips, and whether it is stretched to fill it.
struct Bildplatz
{
    int l, o, b, h;
    bool gestreckt;
};

// A task's title picture: its place, and whether it lies in the second introduction panel.
struct Aufgabenbild
{
    Bildplatz platz;
    bool zweitesPanel;
};

// Every control of the main window, laid out in twips. Built once; the
// game only changes properties afterwards.
struct HauptfensterUi
{
    // Task k's title picture is aufgabenPlaetze[k - 1]; the window's own
    // texts and colours come afterwards, from the game.
    void setupUi(QWidget *fenster, const std::array<Aufgabenbild, 15> &aufgabenPlaetze);

    // Title, message and status lines and the countdown bar.
    Bild *logo = nullptr;
    Beschriftung *meldung = nullptr;
    Beschriftung *status = nullptr;
    Linie *countdownBalken = nullptr;

    // Score and stake, shown while a game runs.
    Beschriftung *spielerAnzeige = nullptr, *punkteAnzeige = nullptr;
    Beschriftung *einsatzUeberschrift = nullptr, *einsatzAnzeige = nullptr, *einsatzEinheit = nullptr;

    // A to H.
    KnopfLayout::Antworten antworten{};

    // The verdict, the way to the next task and the end screens.
    Bild *richtigBild = nullptr, *falschBild = nullptr;
    Bild *naechsteBisAcht = nullptr, *naechsteAbNeun = nullptr;
    Bild *neuerVersuchBild = nullptr, *winnerBild = nullptr;
    Textfeld *versucheAnzeige = nullptr;
    // The photographs of task 4's questions.
    std::array<Bild *, 20> fotos{};

    // The start screen and the way out.
    Bild *startBild = nullptr, *spielInfosBild = nullptr, *highscoreBild = nullptr, *infosBild = nullptr;
    Bild *cheatsBild = nullptr, *endeBild = nullptr;

    // The cheat console and the decorations of its themes.
    Textfeld *konsole = nullptr;
    std::array<Bild *, 4> weihnachtsDeko{};
    std::array<Bild *, 4> geisterDeko{};

    // The introduction panels of tasks 1-8 and 9-15; task k's picture is aufgabenBilder[k - 1].
    Rahmen *einfuehrungBisAcht = nullptr, *einfuehrungAbNeun = nullptr;
    std::array<Bild *, 15> aufgabenBilder{};
    Bild *weiterBisAcht = nullptr, *weiterAbNeun = nullptr;
    Beschriftung *titelBisAcht = nullptr, *erklaerungBisAcht = nullptr;
    Beschriftung *titelAbNeun = nullptr, *erklaerungAbNeun = nullptr;

    // The highscore panel.
    Rahmen *highscorePanel = nullptr;
    Bild *derBesteBild = nullptr, *zurueckBild = nullptr;
    Beschriftung *nameUeberschrift = nullptr, *punkteUeberschrift = nullptr;
    Textfeld *rekordhalterAnzeige = nullptr, *rekordAnzeige = nullptr;

    // The name panel.
    Rahmen *namePanel = nullptr;
    Bild *nameWeiterBild = nullptr;
    Beschriftung *nameAufforderung = nullptr;
    Textfeld *namensfeld = nullptr;

    // The bonus panel.
    Rahmen *bonusPanel = nullptr;
    Bild *bonusChanceBild = nullptr;
    std::array<Bild *, 3> bonusBilder{};
    Beschriftung *bonusErklaerung = nullptr, *bonusGewinn = nullptr, *bonusKomma = nullptr, *bonusOder = nullptr;
};
