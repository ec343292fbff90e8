// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kopfzeile.h"

#include "Aussehen.h"
#include "Fenster.h"
#include "Linie.h"
#include "Namensanzeige.h"

using namespace gestaltung;
using fenster::label;

namespace {

// The bar starts full, from BalkenLinks to BalkenVoll at the one height BalkenOben, two wide, in
// the first countdown colour, and hidden until zeigeBalkenSichtbar(true).
Linie *countdownBalken(QWidget *fenster)
{
    // Full and yellow.
    auto *balken = new Linie(fenster);
    balken->setObjectName(QStringLiteral("countdownBalken"));
    balken->setBreite(2);
    balken->setFarbe(QColor(farbeAusBgr(CountdownFarben[0])));
    balken->setEnden(BalkenLinks, BalkenOben, BalkenVoll, BalkenOben);
    balken->hide();
    return balken;
}

} // namespace

// Every control is a child of fenster and placed in twips, each label with its own font size and
// colour; the initialisers run in the members' declared order.
Kopfzeile::Kopfzeile(QWidget *fenster)
    : QObject(fenster)
    , logo(fenster::bild(fenster, "logo", "logo", true, 1920, 120, 6255, 1905))
    , status(label(fenster, "status", 2160, 2280, 7815, 375, 12, StatusFarbe, QString()))
    , balken(countdownBalken(fenster))
    , spieler(label(fenster, "spielerAnzeige", 120, 480, 1695, 375, SpielerPunkt, SpielerFarbe, QString()))
    , punkte(label(fenster, "punkteAnzeige", 120, 840, 1575, 495, 21.75, PunkteFarbe, QString(), Qt::AlignHCenter))
    , einsatzUeberschrift(label(fenster, "einsatzUeberschrift", 8640, 480, 1695, 735, 14.25, Rot,
                                QStringLiteral("Du spielst um"), Qt::AlignHCenter))
    , einsatz(label(fenster, "einsatzAnzeige", 8520, 1200, 735, 375, 15.75, Orange, QString(), Qt::AlignRight))
    , einsatzEinheit(label(fenster, "einsatzEinheit", 9360, 1200, 1095, 375, 15.75, Rot, QStringLiteral("Punkte")))
{
    // Score, player and stake stay hidden until an attempt shows them.
    zeigeSpielstand(false);
}

void Kopfzeile::zeigeSpieler(const QString &name)
{
    namensanzeige::zeige(spieler, name, SpielerPunkt);
}

void Kopfzeile::zeigePunkte(int p)
{
    punkte->setText(QString::number(p));
}

void Kopfzeile::zeigeEinsatz(int p)
{
    einsatz->setText(QString::number(p));
}

void Kopfzeile::zeigeSpielstand(bool sichtbar)
{
    // Only these five labels switch; the logo, the status line and the bar keep their own
    // visibility.
    for (Beschriftung *l : {punkte, spieler, einsatzUeberschrift, einsatz, einsatzEinheit})
        l->setVisible(sichtbar);
}

void Kopfzeile::zeigeStatus(const QString &text)
{
    status->setText(text);
}

void Kopfzeile::zeigeSieg()
{
    // Only the colour changes and the text stays; nothing in this class sets the status colour
    // back.
    status->setFarbe(QColor(farbeAusBgr(Gelb)));
}

void Kopfzeile::zeigeBalken(int rest, int farbstufe)
{
    // The moving end lies rest steps of BalkenSchritt right of BalkenLinks, which
    // hauptfensterZugang::restSekunden reads back; rest 0 leaves a bar of no length. farbstufe
    // must be a valid index into CountdownFarben.
    balken->setX2(BalkenLinks + rest * aussehen::BalkenSchritt);
    balken->setFarbe(QColor(farbeAusBgr(CountdownFarben[farbstufe])));
}

void Kopfzeile::zeigeBalkenSichtbar(bool sichtbar)
{
    balken->setVisible(sichtbar);
}
