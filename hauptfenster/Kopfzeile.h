// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Beschriftung;
class Bild;
class Linie;
class QWidget;

// The top of the main window: the logo, the player and the score on the
// left, the stake on the right, the status line and the countdown bar.
class Kopfzeile : public QObject
{
    Q_OBJECT
public:
    explicit Kopfzeile(QWidget *fenster);

    void zeigeSpieler(const QString &name);
    void zeigePunkte(int punkte);
    void zeigeEinsatz(int punkte);
    // Player, score and stake stand while an attempt runs.
    void zeigeSpielstand(bool sichtbar);
    void zeigeStatus(const QString &text);
    // The status line in the victory's colour.
    void zeigeSieg();
    void zeigeBalken(int rest, int farbstufe);
    void zeigeBalkenSichtbar(bool sichtbar);

    Bild *const logo;
    Beschriftung *const status;
    Linie *const balken;
    Beschriftung *const spieler, *const punkte;
    Beschriftung *const einsatzUeberschrift, *const einsatz, *const einsatzEinheit;
};
