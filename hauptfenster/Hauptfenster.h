// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Anzeige.h"
#include "HauptfensterUi.h"
#include "Rekordbuch.h"
#include "Spiel.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CheatKonsole;
class Tastensteuerung;
class Rahmen;
class QtTaktgeber;
class Taktgeber;
class Zufall;

// The game's main window. It shows what the game says and hands it what
// the player does; the game itself decides everything.
class Hauptfenster : public QWidget
{
    Q_OBJECT
public:
    // `einstellungsDatei` is the full path of "Wissolant.wso"; `zufall` is
    // the source of every draw, `taktgeber` the game's clocks (by default
    // the window's own timers); both must outlive the window.
    Hauptfenster(const QString &einstellungsDatei, Zufall &zufall, Taktgeber *taktgeber = nullptr,
          QWidget *parent = nullptr);
    ~Hauptfenster() override;

    HauptfensterUi &widgets() { return ui; }
    Spiel &spiel() { return *m_spiel; }
    const Anzeige &anzeige() const { return *m_anzeige; }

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
    void zeigeAnfang();
    void eingabenVerbinden();
    void anzeigenVerbinden();
    void konsoleSchliessen(bool leeren);
    Rahmen *panel(Anzeige::Panel p) const;

    HauptfensterUi ui;
    Rekordbuch m_rekordbuch;
    std::unique_ptr<QtTaktgeber> m_eigeneUhren;
    std::unique_ptr<Spiel> m_spiel;
    std::unique_ptr<Anzeige> m_anzeige;
    bool m_verlassen = false;
    CheatKonsole *m_konsole = nullptr;
    Tastensteuerung *m_tasten = nullptr;
    // What had the focus when the highscore panel opened; it gets it back.
    QPointer<QWidget> m_highscoreOeffner;
};
