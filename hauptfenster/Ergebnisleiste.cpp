// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ergebnisleiste.h"

#include "Bauteile.h"
#include "Fenster.h"
#include "Textfeld.h"

#include <array>

using namespace gestaltung;
using fenster::bild;

namespace {

// What a screen does with one of the pictures: shows it, hides it or
// leaves it as it is, and where it puts it (-1 leaves that coordinate).
struct Auftritt
{
    enum Sicht { Bleibt, Zeigen, Verstecken } sicht = Bleibt;
    int links = -1, oben = -1;
};
constexpr Auftritt bleibt{};
constexpr Auftritt an{Auftritt::Zeigen};
constexpr Auftritt aus{Auftritt::Verstecken};
constexpr Auftritt an_(int links, int oben = -1) { return {Auftritt::Zeigen, links, oben}; }
constexpr Auftritt nach(int links) { return {Auftritt::Bleibt, links, -1}; }

enum Spalte { Start, SpielInfos, Highscore, Infos, NeuerVersuch, Ende, Cheats, Winner, Versuche, Spalten };

using Zeile = std::array<Auftritt, Spalten>;

// A row a screen, in the order of Ergebnisleiste::Bildschirm.
constexpr Zeile Bildschirme[] = {
    //  Start   Spiel-Infos      Highscore    Infos        neuer V.  Ende    Cheats  Winner  Versuche
    {an, an, an, an, aus, aus, aus, aus, aus},                                    // Anfang
    {bleibt, aus, bleibt, bleibt, bleibt, bleibt, bleibt, bleibt, bleibt},       // Namenseingabe
    {aus, bleibt, aus, aus, bleibt, bleibt, bleibt, bleibt, bleibt},             // Aufgaben
    {bleibt, bleibt, an_(3120), an_(5880), an, an, bleibt, bleibt, bleibt},      // Niederlage
    {bleibt, bleibt, nach(4560), bleibt, an, an, an, an, an},                    // Sieg: 'Highscore' once stored
    {bleibt, bleibt, an, bleibt, bleibt, bleibt, bleibt, bleibt, bleibt},        // SiegGespeichert
    {an, an_(4320, 4680), nach(240), an_(8640), aus, aus, aus, aus, aus},        // NeuerVersuch
};
static_assert(std::size(Bildschirme) == int(Ergebnisleiste::Bildschirm::NeuerVersuch) + 1);

struct Leistenbild
{
    Bild *Ergebnisleiste::*feld;
    const char *name, *datei;
    Bildplatz platz;
};

// In the order they lie on each other, the lowest first.
constexpr Leistenbild Leistenbilder[] = {
    {&Ergebnisleiste::richtigBild, "richtigBild", "richtig", {1920, 2040, 6495, 2400, true}},
    {&Ergebnisleiste::falschBild, "falschBild", "falsch", {1920, 3720, 6255, 2400, true}},
    {&Ergebnisleiste::naechsteBisAcht, "naechsteBisAcht", "naechste_aufgabe", {240, 4920, 1785, 975, true}},
    {&Ergebnisleiste::naechsteAbNeun, "naechsteAbNeun", "naechste_aufgabe", {120, 4800, 1905, 975, true}},
    {&Ergebnisleiste::neuerVersuchBild, "neuerVersuchBild", "neuer_versuch", {8280, 5880, 2130, 1065, true}},
    {&Ergebnisleiste::winnerBild, "winnerBild", "winner", {2400, 4200, 5865, 1710, false}},
    {&Ergebnisleiste::startBild, "startBild", "start", {4320, 5760, 2250, 1140, true}},
    {&Ergebnisleiste::spielInfosBild, "spielInfosBild", "spiel_infos_knopf", {4320, 4680, 2160, 585, false}},
    {&Ergebnisleiste::highscoreBild, "highscoreBild", "highscore", {360, 6360, 1890, 585, true}},
    {&Ergebnisleiste::infosBild, "infosBild", "infos", {8640, 6360, 1575, 585, true}},
    {&Ergebnisleiste::cheatsBild, "cheatsBild", "cheats_knopf", {120, 4800, 1995, 495, true}},
    {&Ergebnisleiste::endeBild, "endeBild", "ende", {240, 5880, 2130, 1140, true}},
};

} // namespace

Ergebnisleiste::Ergebnisleiste(QWidget *fenster)
    : QObject(fenster)
{
    for (const Leistenbild &b : Leistenbilder)
        this->*b.feld = bild(fenster, b.name, b.datei, b.platz.gestreckt, b.platz.l, b.platz.o, b.platz.b, b.platz.h);
    versucheAnzeige = bauteile::textfeld(fenster, "versucheAnzeige", 1320, 2160, 855, 375, 18, Gelb, Schwarz, true,
                                         Qt::AlignRight);
    for (Bild *b : {startBild, naechsteBisAcht, naechsteAbNeun})
        b->setCursor(Bilder::blauerPfeil());
    // Opaque, they cover the status and message lines (the victory text
    // comes out when the pause after a victory hides 'Richtig'), but not the
    // answer buttons; the black foot of 'Richtig' must not cut into 'Winner'
    // in the two seconds both are shown.
    for (Bild *b : {richtigBild, falschBild, winnerBild})
        bauteile::setzeDeckend(b);
    for (Bild *b : {richtigBild, falschBild, naechsteBisAcht, naechsteAbNeun})
        b->hide();
    zeige(Bildschirm::Anfang);
}

void Ergebnisleiste::zeigeUrteil(bool richtig, bool falsch)
{
    richtigBild->setVisible(richtig);
    falschBild->setVisible(falsch);
}

void Ergebnisleiste::zeigeNaechste(Anzeige::Panel panel)
{
    naechsteBisAcht->setVisible(panel == Anzeige::Panel::EinfuehrungBisAcht);
    naechsteAbNeun->setVisible(panel == Anzeige::Panel::EinfuehrungAbNeun);
}

void Ergebnisleiste::zeigeVersuche(int versuche)
{
    versucheAnzeige->setText(QString::number(versuche));
}

void Ergebnisleiste::zeige(Bildschirm b)
{
    const std::array<QWidget *, Spalten> teile = {startBild, spielInfosBild, highscoreBild, infosBild,
                                                   neuerVersuchBild, endeBild, cheatsBild, winnerBild,
                                                   versucheAnzeige};
    const Zeile &zeile = Bildschirme[int(b)];
    // What comes, comes first: a picture that goes with the focus hands it
    // on along the window's order to a picture of the new screen (after
    // 'neuer Versuch', to 'Start'), not to one that is about to go too.
    for (int i = 0; i < Spalten; ++i) {
        if (zeile[i].links >= 0)
            twips::setzeLinks(teile[i], zeile[i].links);
        if (zeile[i].oben >= 0)
            twips::setzeOben(teile[i], zeile[i].oben);
        if (zeile[i].sicht == Auftritt::Zeigen)
            teile[i]->show();
    }
    for (int i = 0; i < Spalten; ++i) {
        if (zeile[i].sicht == Auftritt::Verstecken)
            teile[i]->hide();
    }
}
