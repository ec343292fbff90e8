// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spiel.h"

#include <QObject>

#include <array>

class Beschriftung;
class Bild;
class QKeyEvent;
class QWidget;
class Textfeld;

// The hidden console of the main window: Q shows it, every change of its
// text goes to the game, and the look the game switches to is shown here:
// the four decorations of a theme and the colours of four lines.
class CheatKonsole : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        Textfeld *konsole;
        std::array<Bild *, 4> weihnachtsDeko;
        std::array<Bild *, 4> geisterDeko;
        Beschriftung *meldung, *status, *spieler, *punkte;
    };

    // `fenster` is the main window that holds the widgets; it and `spiel` must outlive this.
    CheatKonsole(const Widgets &w, Spiel &spiel, QWidget *fenster);

    // Key-down of the main window. Returns whether the key was taken.
    bool tasteImFenster(QKeyEvent *e);
    // Hides the console; `leeren` also discards what was typed.
    void schliessen(bool leeren);

private:
    void zeigeThema(Spiel::Thema thema);

    Widgets m_w;
    QWidget *m_fenster;
};
