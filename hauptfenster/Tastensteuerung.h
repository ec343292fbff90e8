// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Hauptfensterteile.h"

#include <QObject>

#include <array>

class Bild;
class Knopf;
class Spiel;
class QKeyEvent;
class QWidget;

// The main window's keys for playing without a mouse: what a key means on
// the screen at hand comes from the key table (Tastentabelle.h), and this
// does it. Return takes the one obvious next step (Start, "weiter",
// "nächste Aufgabe", "neuer Versuch"), 1 to 8 answer with the buttons as
// they stand on the screen (1 top left, then left to right and top to
// bottom), Tab goes through the controls in the same order, the arrow keys
// to the nearest control that way. Every key acts only on a control that a
// click could reach at that moment; Q and the cheat console are the
// console's. Once the player has used a key, the answer buttons show theirs.
class Tastensteuerung : public QObject
{
    Q_OBJECT
public:
    Tastensteuerung(const Hauptfensterteile &teile, const Spiel &spiel, QWidget *fenster);

    // Gives the shown answer buttons their keys by where they stand now.
    void nummeriere();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    bool vorab(const QKeyEvent *e);
    bool taste(const QKeyEvent *e);
    bool naechsterSchritt();
    bool ziffer(int ziffer);
    bool pfeil(int taste);
    bool fokusWeiter(bool vor);
    void tastenGenutzt();

    Hauptfensterteile m_teile;
    // Return presses the one of these that can be used; at most one can at any moment.
    std::array<Bild *, 7> m_schritte;
    const Spiel &m_spiel;
    QWidget *m_fenster;
    bool m_tastenGenutzt = false;
};
