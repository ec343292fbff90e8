// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CheatKonsole.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Gestaltung.h"
#include "Tastentabelle.h"
#include "Textfeld.h"

#include <QKeyEvent>

namespace {

// Colours of the message line, the status line, the player's name and the score.
struct Farben
{
    unsigned meldung, status, spieler, punkte;
};

Farben farbenVon(Spiel::Thema thema)
{
    using namespace gestaltung;
    switch (thema) {
    case Spiel::Thema::Weihnachten:
        return {Rot, Weiss, Weiss, Weiss};
    case Spiel::Thema::Geister:
        return {Orange, Rot, Dunkelgruen, Mittelgruen};
    case Spiel::Thema::Alltag:
        break;
    }
    // The plain look is the window's own design colours.
    return {MeldungFarbe, StatusFarbe, SpielerFarbe, PunkteFarbe};
}

} // namespace

CheatKonsole::CheatKonsole(const Widgets &w, Spiel &spiel, QWidget *fenster)
    : QObject(fenster)
    , m_w(w)
    , m_fenster(fenster)
{
    connect(m_w.konsole, &QLineEdit::textChanged, &spiel, &Spiel::cheat);
    connect(&spiel, &Spiel::themaGewechselt, this, &CheatKonsole::zeigeThema);
}

bool CheatKonsole::tasteImFenster(QKeyEvent *e)
{
    // A key that a focused control passed on is not the window's own key:
    // it counts only while no control of the window holds the focus.
    const QWidget *fokus = m_fenster->focusWidget();
    if (fokus && fokus != m_fenster)
        return false;
    if (tasten::aktion(tasten::Ort::Fensterfokus, *e) != tasten::Aktion::Konsole)
        return false;
    m_w.konsole->show();
    e->accept();
    return true;
}

void CheatKonsole::zeigeThema(Spiel::Thema thema)
{
    for (Bild *b : m_w.weihnachtsDeko)
        b->setVisible(thema == Spiel::Thema::Weihnachten);
    for (Bild *b : m_w.geisterDeko)
        b->setVisible(thema == Spiel::Thema::Geister);
    const Farben f = farbenVon(thema);
    m_w.meldung->setFarbe(QColor(farbeAusBgr(f.meldung)));
    m_w.status->setFarbe(QColor(farbeAusBgr(f.status)));
    m_w.spieler->setFarbe(QColor(farbeAusBgr(f.spieler)));
    m_w.punkte->setFarbe(QColor(farbeAusBgr(f.punkte)));
    // Emptying the console is a change too; no code matches the empty text.
    schliessen(true);
}

void CheatKonsole::schliessen(bool leeren)
{
    m_w.konsole->hide();
    if (leeren)
        m_w.konsole->setText(QString());
}
