// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CheatKonsole.h"

#include "Antwortfeld.h"
#include "Bauteile.h"
#include "Beschriftung.h"
#include "Fenster.h"
#include "Kopfzeile.h"
#include "Bild.h"
#include "Gestaltung.h"
#include "Tastentabelle.h"
#include "Textfeld.h"

#include <QKeyEvent>

using fenster::bild;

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

CheatKonsole::CheatKonsole(Spiel &spiel, QWidget *fenster, Kopfzeile &kopf, Antwortfeld &feld)
    : QObject(fenster)
    , m_fenster(fenster)
    , m_kopf(kopf)
    , m_feld(feld)
    , m_weihnachtsDeko{bild(fenster, "weihnachtsmann", "weihnachtsmann", false, 600, 1680, 480, 495),
                       bild(fenster, "schneemann", "schneemann", false, 9360, 1680, 480, 480),
                       bild(fenster, "zuckerstange", "zuckerstange", false, 1320, 3120, 480, 480),
                       bild(fenster, "geschenk", "geschenk", false, 8640, 3120, 480, 480)}
    , m_geisterDeko{bild(fenster, "kuerbis", "kuerbis", false, 600, 1680, 480, 495),
                    bild(fenster, "mond", "mond", false, 9360, 1680, 480, 495),
                    bild(fenster, "gespenst", "gespenst", false, 1320, 3120, 480, 480),
                    bild(fenster, "totenkopf", "totenkopf", false, 8640, 3120, 480, 480)}
    , m_konsole(bauteile::textfeld(fenster, "konsole", 120, 120, 1695, 285, 11.25, gestaltung::Weiss,
                                   gestaltung::Blau, false))
{
    for (Bild *b : m_weihnachtsDeko)
        b->hide();
    for (Bild *b : m_geisterDeko)
        b->hide();
    m_konsole->hide();
    m_konsole->setAccessibleName(QStringLiteral("Konsole"));
    connect(m_konsole, &QLineEdit::textChanged, &spiel, &Spiel::cheat);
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
    m_konsole->show();
    e->accept();
    return true;
}

void CheatKonsole::zeigeThema(Spiel::Thema thema)
{
    for (Bild *b : m_weihnachtsDeko)
        b->setVisible(thema == Spiel::Thema::Weihnachten);
    for (Bild *b : m_geisterDeko)
        b->setVisible(thema == Spiel::Thema::Geister);
    const Farben f = farbenVon(thema);
    m_feld.meldung->setFarbe(QColor(farbeAusBgr(f.meldung)));
    m_kopf.status->setFarbe(QColor(farbeAusBgr(f.status)));
    m_kopf.spieler->setFarbe(QColor(farbeAusBgr(f.spieler)));
    m_kopf.punkte->setFarbe(QColor(farbeAusBgr(f.punkte)));
    // Emptying the console is a change too; no code matches the empty text.
    schliessen(true);
}

void CheatKonsole::schliessen(bool leeren)
{
    m_konsole->hide();
    if (leeren)
        m_konsole->setText(QString());
}
