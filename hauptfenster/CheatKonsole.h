// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spiel.h"

#include <QObject>

#include <array>

class Beschriftung;
class Bild;
class QKeyEvent;
class Antwortfeld;
class Kopfzeile;
class QWidget;
class Textfeld;

// The hidden console of the main window: Q shows it, every change of its
// text goes to the game, and the look the game switches to is shown here:
// the four decorations of a theme and the colours of four lines.
class CheatKonsole : public QObject
{
    Q_OBJECT
public:
    // Builds the console and the decorations on `fenster`, the main window;
    // the theme colours the lines of `kopf` and `feld`. All must outlive this.
    CheatKonsole(Spiel &spiel, QWidget *fenster, Kopfzeile &kopf, Antwortfeld &feld);

    // Key-down of the main window. Returns whether the key was taken.
    bool tasteImFenster(QKeyEvent *e);
    // Hides the console; `leeren` also discards what was typed.
    void schliessen(bool leeren);

private:
    void zeigeThema(Spiel::Thema thema);

    QWidget *m_fenster;
    Kopfzeile &m_kopf;
    Antwortfeld &m_feld;
    std::array<Bild *, 4> m_weihnachtsDeko;
    std::array<Bild *, 4> m_geisterDeko;
    Textfeld *m_konsole;
};
