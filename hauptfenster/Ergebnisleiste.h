// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Anzeige.h"

#include <QObject>

class Bild;
class QWidget;
class Textfeld;

// The verdict on an answer and the ways on: to the next task, to a new
// attempt or out, and the start screen's pictures, each screen with its own
// set of them in their places.
class Ergebnisleiste : public QObject
{
    Q_OBJECT
public:
    enum class Bildschirm { Anfang, Namenseingabe, Aufgaben, Niederlage, Sieg, SiegGespeichert, NeuerVersuch };

    explicit Ergebnisleiste(QWidget *fenster);

    void zeigeUrteil(bool richtig, bool falsch);
    // The next-task picture of the panel the next task opens in; none for Keins.
    void zeigeNaechste(Anzeige::Panel panel);
    void zeigeVersuche(int versuche);
    void zeige(Bildschirm b);

    Bild *richtigBild, *falschBild;
    Bild *naechsteBisAcht, *naechsteAbNeun;
    Bild *neuerVersuchBild, *winnerBild;
    Bild *startBild, *spielInfosBild, *highscoreBild, *infosBild;
    Bild *cheatsBild, *endeBild;
    Textfeld *versucheAnzeige;
};
