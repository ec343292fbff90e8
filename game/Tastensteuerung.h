// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>

class Bild;
class Knopf;
class Rahmen;
class Spiel;
class QKeyEvent;
class QWidget;

// The main window's keys for playing without a mouse. Return takes the one
// obvious next step (Start, "weiter", "nächste Aufgabe", "neuer Versuch"),
// 1 to 8 answer A to H, 1 to 3 pick the bonus, the arrow keys move the focus
// like Tab, and Escape or Return closes the highscore panel. Every key acts
// only on a control that a click could reach at that moment; Q and the
// cheat console are left alone.
class Tastensteuerung : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        Rahmen *highscorePanel;
        Bild *zurueck;
        // Return presses the one of these that can be used; at most one can at any moment.
        std::array<Bild *, 7> schritte;
        std::array<Bild *, 3> bonus;
        std::array<Knopf *, 8> antworten;
    };

    Tastensteuerung(const Widgets &w, const Spiel &spiel, QWidget *fenster);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    bool taste(const QKeyEvent *e);
    bool naechsterSchritt();
    bool ziffer(int index);
    bool fokusWeiter(bool vor);

    Widgets m_w;
    const Spiel &m_spiel;
    QWidget *m_fenster;
};
