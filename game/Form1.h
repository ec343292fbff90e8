// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form1Ui.h"
#include "Rekordbuch.h"
#include "Spielstand.h"

#include <QWidget>

#include <memory>

class Anmeldung;
class Antwortpruefung;
class Aufgabenfolge;
class Countdown;
class Fragenziehung;
class KnopfHover;
class Versuch;
class CheatKonsole;
class Zufall;

// The game's main window. It owns the form, the game state and the timers,
// and wires the events to the classes that carry the game.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    // `einstellungsDatei` is the full path of "Wissolant.wso"; `zufall` is
    // the source of every draw and must outlive the window.
    Form1(const QString &einstellungsDatei, Zufall &zufall, QWidget *parent = nullptr);
    ~Form1() override;

    Form1Ui &form() { return ui; }
    Spielstand &stand() { return m_stand; }
    const Rekordbuch &rekordbuch() const { return m_rekordbuch; }

    // Client area: the controls reach 697 px to the right and 468 px down.
    static constexpr int Breite = 700;
    static constexpr int Hoehe = 476;

    // Start screen.
    void Image37_Click();
    void Image45_Click();
    void Image47_Click();
    void Image48_Click();
    void Image49_Click();
    void Image55_Click();
    void Image64_Click();

    // Hides the cheat console; `leeren` also discards what was typed.
    void konsoleSchliessen(bool leeren);

    // Name entry and bonus chance.
    void Text12_KeyPress();
    void Image50_Click();
    void Image51_Click();
    void Image52_Click();
    void Image53_Click();
    void Timer4_Timer();

    // Intro panels and countdown.
    void Timer1_Timer();
    void Timer2_Timer();
    void Image38_Click();
    void Image39_Click();
    void Timer3_Timer();

    // Next task and answers.
    void Image42_Click();
    void Image43_Click();
    void Commanda_Click();
    void Commandb_Click();
    void Commandc_Click();
    void Commandd_Click();
    void Commande_Click();
    void Commandf_Click();
    void Commandg_Click();
    void Commandh_Click();

    // End of an attempt.
    void UpdateRekord();
    void Timer5_Timer();
    void Image44_Click();

signals:
    // The window is being left (exit picture, close button, system menu):
    // time to show the closing window.
    void verlassen();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &typ, void *nachricht, qintptr *ergebnis) override;
#endif

private:
    void laden();
    void verbinden();
    void spielAufbauen();
    void spielVerbinden();

    Form1Ui ui;
    Spielstand m_stand;
    Rekordbuch m_rekordbuch;
    Zufall &m_zufall;
    bool m_verlassen = false;
    CheatKonsole *m_konsole = nullptr;

    // The quiz flow, one concern each; built once the form exists.
    std::unique_ptr<Countdown> m_countdown;
    std::unique_ptr<Aufgabenfolge> m_aufgaben;
    std::unique_ptr<Fragenziehung> m_ziehung;
    std::unique_ptr<Antwortpruefung> m_pruefung;
    std::unique_ptr<Versuch> m_versuch;
    std::unique_ptr<Anmeldung> m_anmeldung;
    KnopfHover *m_hover = nullptr;
};
