// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Anzeige.h"
#include "Hauptfensterteile.h"

#include <QWidget>

class Panel;
class Spielbetrieb;

// The game's main window. It shows what the game says and hands it what
// the player does; the game itself decides everything.
class Hauptfenster : public QWidget
{
    Q_OBJECT
public:
    // `betrieb` must outlive the window.
    explicit Hauptfenster(Spielbetrieb &betrieb, QWidget *parent = nullptr);
    ~Hauptfenster() override;

    // Client area: the controls reach 697 px to the right and 468 px down.
    static constexpr int Breite = 700;
    static constexpr int Hoehe = 476;

signals:
    // The window is being left (exit picture, close button, system menu):
    // time to show the closing window.
    void verlassen();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void eingabenVerbinden();
    void anzeigenVerbinden();
    void oeffnePanel(Anzeige::Panel p);
    void schliessePanel(Anzeige::Panel p);
    Panel *panel(Anzeige::Panel p) const;

    Spielbetrieb &m_betrieb;
    Hauptfensterteile m_teile;
    bool m_verlassen = false;
};
