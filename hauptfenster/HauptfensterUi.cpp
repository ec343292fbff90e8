// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HauptfensterUi.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Fenster.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "Twips.h"

using namespace gestaltung;

namespace {

// Stacking: pictures lie lowest, labels and lines above them, buttons and
// text fields above those, and the panels over all, so a panel hides the
// task behind it and text stays readable on the pictures.

Textfeld *textfeld(QWidget *eltern, const char *name, int l, int o, int b, int h, qreal pt, unsigned schrift,
                   unsigned hintergrund, bool nurLesen, Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    // Creates a text field at a place given in twips, in Arial at pt points, with the two colours
    // given as BGR values. The vertical alignment is always centred on top of the given horizontal
    // one. Read-only fields also lose the focus, so the keyboard passes over them.
    auto *w = new Textfeld(eltern);
    w->setObjectName(QLatin1String(name));
    twips::setze(w, l, o, b, h);
    w->setFont(arial(pt));
    w->setFarben(QColor(farbeAusBgr(schrift)), QColor(farbeAusBgr(hintergrund)));
    w->setReadOnly(nurLesen);
    w->setAlignment(ausrichtung | Qt::AlignVCenter);
    if (nurLesen)
        w->setFocusPolicy(Qt::NoFocus);
    return w;
}

// Every panel is placed at the same corner, PanelLinks and PanelOben; only width and height vary.
// Each panel starts hidden and is shown later.
Rahmen *rahmen(QWidget *eltern, const char *name, int b, int h)
{
    auto *w = new Rahmen(eltern);
    w->setObjectName(QLatin1String(name));
    twips::setze(w, PanelLinks, PanelOben, b, h);
    w->hide();
    return w;
}

// The photographs, shown at their own size.
constexpr Bildplatz Fotos[] = {
    {7920, 3720, 2250, 3075, false}, {7800, 3600, 2580, 3225, false}, {7800, 3840, 2400, 2895, false},
    {8040, 3720, 1995, 3060, false}, {8160, 4080, 1800, 2205, false}, {8160, 4080, 1860, 2235, false},
    {8160, 3720, 1845, 3090, false}, {8040, 3840, 2070, 2610, false}, {8040, 3960, 2235, 2430, false},
    {7920, 3840, 2400, 2490, false}, {8040, 3840, 2175, 2760, false}, {7800, 3840, 2610, 2775, false},
    {7800, 3600, 2625, 3090, false}, {8160, 3840, 2010, 2505, false}, {7920, 3720, 1785, 3045, false},
    {8160, 3840, 2040, 2565, false}, {8160, 3840, 2130, 2595, false}, {8160, 3840, 2040, 2535, false},
    {8520, 4080, 1500, 1950, false}, {8040, 3960, 2205, 2340, false},
};

// Top-left corner of an answer button in twips; all buttons share one size.
struct Antwortplatz
{
    int l, o;
};

// Design places; the layout picks move them before they are first shown.
constexpr Antwortplatz Antwortplaetze[] = {
    {1560, 4320}, {4320, 4320}, {1920, 5400}, {4320, 5400},
    {120, 4800},  {7920, 4800}, {120, 4320},  {120, 5400},
};

// `name` followed by the number `n`, and the file name `datei` followed by `n` in two digits.
Bild *nummeriertesBild(QWidget *eltern, const char *name, const char *datei, int n, const Bildplatz &p)
{
    // E.g. name "foto", datei "foto" and n 3 give the object "foto3" and the file "foto03"; n 12
    // gives "foto12" for both. A three-digit number keeps all three digits, since rightJustified
    // only pads.
    const QByteArray objekt = name + QByteArray::number(n);
    const QByteArray bild = datei + QByteArray::number(n).rightJustified(2, '0');
    return fenster::bild(eltern, objekt.constData(), bild.constData(), p.gestreckt, p.l, p.o, p.b, p.h);
}

// The two introduction panels differ only in their tasks and in a few places.
struct Einfuehrung
{
    const char *teil; // ends the name of each of its controls
    bool zweites;     // holds the tasks whose pictures say so
    // Height of the panel in twips; the width is 10335 for both panels.
    int hoehe;
    // Top and height of the weiter picture; its left edge and width are the same on both panels.
    int weiterOben, weiterHoehe;
    // Left edge of the explanation label; its top and size are the same on both panels.
    int erklaerungLinks;
};
constexpr Einfuehrung BisAcht{"BisAcht", false, 4575, 3480, 780, 1680};
constexpr Einfuehrung AbNeun{"AbNeun", true, 4335, 3600, 705, 1800};

// Builds one introduction panel and fills the out parameters with its controls. Of the 15 task
// pictures it creates only those whose zweitesPanel flag equals e.zweites, as children of this
// panel, and leaves the other slots of aufgabenBilder untouched. Calling it once with BisAcht and
// once with AbNeun therefore fills every slot exactly once.
Rahmen *einfuehrung(QWidget *fenster, const Einfuehrung &e, const std::array<Aufgabenbild, 15> &plaetze,
                    std::array<Bild *, 15> &aufgabenBilder, Bild *&weiter, Beschriftung *&titel,
                    Beschriftung *&erklaerung)
{
    // E.g. "weiter" with BisAcht gives "weiterBisAcht".
    const auto name = [&e](const char *was) { return QByteArray(was) + e.teil; };
    Rahmen *panel = rahmen(fenster, name("einfuehrung").constData(), 10335, e.hoehe);
    for (int i = 0; i < int(plaetze.size()); ++i) {
        // Task i + 1 goes into slot i, so slot 0 loads the file aufgabe01.
        if (plaetze[i].zweitesPanel == e.zweites)
            aufgabenBilder[i] = nummeriertesBild(panel, "aufgabenBild", "aufgabe", i + 1, plaetze[i].platz);
    }
    weiter = fenster::bild(panel, name("weiter").constData(), "weiter", true, 8880, e.weiterOben, 1530,
                           e.weiterHoehe);
    titel = fenster::label(panel, name("titel").constData(), 120, 120, 1695, 375, 14.25, Blau, QString());
    erklaerung = fenster::label(panel, name("erklaerung").constData(), e.erklaerungLinks, 3240, 6855, 1095, 12, Rot,
                                QString(), Qt::AlignHCenter);
    return panel;
}

} // namespace

// Builds every control of the window in one pass. Qt stacks a child above the siblings created
// before it, so the order of creation here sets the layering described in the opening note. The
// explicit stackUnder and raise calls adjust that order where creation order is not enough.
void HauptfensterUi::setupUi(QWidget *fenster, const std::array<Aufgabenbild, 15> &aufgabenPlaetze)
{
    using fenster::bild;
    using fenster::label;
    fenster->setObjectName(QStringLiteral("Hauptfenster"));
    fenster->setFont(arial(8.25));

    // Pictures on the window itself.
    for (int i = 0; i < 20; ++i)
        fotos[i] = nummeriertesBild(fenster, "foto", "foto", i + 1, Fotos[i]);

    logo = bild(fenster, "logo", "logo", true, 1920, 120, 6255, 1905);
    richtigBild = bild(fenster, "richtigBild", "richtig", true, 1920, 2040, 6495, 2400);
    falschBild = bild(fenster, "falschBild", "falsch", true, 1920, 3720, 6255, 2400);
    naechsteBisAcht = bild(fenster, "naechsteBisAcht", "naechste_aufgabe", true, 240, 4920, 1785, 975);
    naechsteAbNeun = bild(fenster, "naechsteAbNeun", "naechste_aufgabe", true, 120, 4800, 1905, 975);
    neuerVersuchBild = bild(fenster, "neuerVersuchBild", "neuer_versuch", true, 8280, 5880, 2130, 1065);
    winnerBild = bild(fenster, "winnerBild", "winner", false, 2400, 4200, 5865, 1710);
    // The Christmas and ghost decorations share the same four places, index by index; e.g.
    // weihnachtsmann and kuerbis both sit at 600, 1680.
    weihnachtsDeko[0] = bild(fenster, "weihnachtsmann", "weihnachtsmann", false, 600, 1680, 480, 495);
    weihnachtsDeko[1] = bild(fenster, "schneemann", "schneemann", false, 9360, 1680, 480, 480);
    weihnachtsDeko[2] = bild(fenster, "zuckerstange", "zuckerstange", false, 1320, 3120, 480, 480);
    weihnachtsDeko[3] = bild(fenster, "geschenk", "geschenk", false, 8640, 3120, 480, 480);
    geisterDeko[0] = bild(fenster, "kuerbis", "kuerbis", false, 600, 1680, 480, 495);
    geisterDeko[1] = bild(fenster, "mond", "mond", false, 9360, 1680, 480, 495);
    geisterDeko[2] = bild(fenster, "gespenst", "gespenst", false, 1320, 3120, 480, 480);
    geisterDeko[3] = bild(fenster, "totenkopf", "totenkopf", false, 8640, 3120, 480, 480);
    startBild = bild(fenster, "startBild", "start", true, 4320, 5760, 2250, 1140);
    spielInfosBild = bild(fenster, "spielInfosBild", "spiel_infos_knopf", false, 4320, 4680, 2160, 585);
    highscoreBild = bild(fenster, "highscoreBild", "highscore", true, 360, 6360, 1890, 585);
    infosBild = bild(fenster, "infosBild", "infos", true, 8640, 6360, 1575, 585);
    cheatsBild = bild(fenster, "cheatsBild", "cheats_knopf", true, 120, 4800, 1995, 495);
    endeBild = bild(fenster, "endeBild", "ende", true, 240, 5880, 2130, 1140);
    for (Bild *b : {startBild, naechsteBisAcht, naechsteAbNeun})
        b->setCursor(Bilder::blauerPfeil());

    // The countdown bar, full and yellow.
    countdownBalken = new Linie(fenster);
    countdownBalken->setObjectName(QStringLiteral("countdownBalken"));
    countdownBalken->setBreite(2);
    countdownBalken->setFarbe(QColor(farbeAusBgr(CountdownFarben[0])));
    // Both ends lie at BalkenOben, so the bar is a horizontal line from BalkenLinks to BalkenVoll.
    countdownBalken->setEnden(BalkenLinks, BalkenOben, BalkenVoll, BalkenOben);

    meldung = label(fenster, "meldung", 1920, 2640, 6375, 1575, 15.75, MeldungFarbe, QString(), Qt::AlignHCenter);
    status = label(fenster, "status", 2160, 2280, 7815, 375, 12, StatusFarbe, QString());
    spielerAnzeige = label(fenster, "spielerAnzeige", 120, 480, 1695, 375, SpielerPunkt, SpielerFarbe, QString());
    punkteAnzeige = label(fenster, "punkteAnzeige", 120, 840, 1575, 495, 21.75, PunkteFarbe, QString(),
                          Qt::AlignHCenter);
    einsatzUeberschrift = label(fenster, "einsatzUeberschrift", 8640, 480, 1695, 735, 14.25, Rot,
                                QStringLiteral("Du spielst um"), Qt::AlignHCenter);
    einsatzAnzeige = label(fenster, "einsatzAnzeige", 8520, 1200, 735, 375, 15.75, Orange, QString(), Qt::AlignRight);
    einsatzEinheit = label(fenster, "einsatzEinheit", 9360, 1200, 1095, 375, 15.75, Rot, QStringLiteral("Punkte"));

    // Answer buttons A..H.
    for (int i = 0; i < int(antworten.size()); ++i) {
        auto *k = new Knopf(fenster);
        // 'A' + i names the buttons in order: index 0 is antwortA with the text "A:", and index 7
        // is antwortH.
        k->setObjectName(QStringLiteral("antwort%1").arg(QLatin1Char(char('A' + i))));
        // Antwortplaetze holds eight places, one per index; every button gets the same size, 2295
        // × 615 twips.
        twips::setze(k, Antwortplaetze[i].l, Antwortplaetze[i].o, 2295, 615);
        k->setFont(arial(9.75));
        k->setFarbe(QColor(farbeAusBgr(Cyan)));
        k->setText(QStringLiteral("%1:").arg(QLatin1Char(char('A' + i))));
        antworten[i] = k;
    }

    // The verdict pictures are opaque and must cover the status and message
    // lines (the victory text comes out when the pause after a victory
    // hides 'Richtig'), but not the answer buttons; the black foot of
    // 'Richtig' must not cut into 'Winner' in the two seconds both are shown.
    richtigBild->stackUnder(antworten[0]);
    falschBild->stackUnder(antworten[0]);
    winnerBild->stackUnder(antworten[0]);

    versucheAnzeige = textfeld(fenster, "versucheAnzeige", 1320, 2160, 855, 375, 18, Gelb, Schwarz, true,
                               Qt::AlignRight);
    versucheAnzeige->hide(); // shown only on the victory screen
    // The console is the only editable field created on the window itself, so textfeld leaves its
    // focus policy as it is.
    konsole = textfeld(fenster, "konsole", 120, 120, 1695, 285, 11.25, Weiss, Blau, false);

    // The two calls share aufgabenBilder; each call fills only the slots of its own panel.
    einfuehrungBisAcht = einfuehrung(fenster, BisAcht, aufgabenPlaetze, aufgabenBilder, weiterBisAcht, titelBisAcht, erklaerungBisAcht);
    einfuehrungAbNeun = einfuehrung(fenster, AbNeun, aufgabenPlaetze, aufgabenBilder, weiterAbNeun, titelAbNeun, erklaerungAbNeun);

    // Highscore panel.
    highscorePanel = rahmen(fenster, "highscorePanel", 10335, 4935);
    derBesteBild = bild(highscorePanel, "derBesteBild", "der_beste", false, 2160, 360, 6150, 1830);
    zurueckBild = bild(highscorePanel, "zurueckBild", "zurueck", true, 3600, 3960, 2835, 840);
    nameUeberschrift = label(highscorePanel, "nameUeberschrift", 240, 2280, 1335, 495, 21.75, Cyan,
                             QStringLiteral("Name"));
    punkteUeberschrift = label(highscorePanel, "punkteUeberschrift", 4920, 2280, 1575, 495, 21.75, Blau,
                               QStringLiteral("Punkte"));
    rekordhalterAnzeige = textfeld(highscorePanel, "rekordhalterAnzeige", 240, 3120, 4455, 615, RekordhalterPunkt, Cyan, Schwarz,
                                   true);
    // Read-only like rekordhalterAnzeige, so neither field takes the focus.
    rekordAnzeige = textfeld(highscorePanel, "rekordAnzeige", 4800, 2880, 5055, 990, 48, Blau, Schwarz, true);

    // Name entry.
    namePanel = rahmen(fenster, "namePanel", 10335, 4935);
    nameWeiterBild = bild(namePanel, "nameWeiterBild", "weiter", true, 3480, 3840, 2130, 900);
    nameAufforderung = label(namePanel, "nameAufforderung", 1080, 360, 7335, 735, 24, Gruen,
                             QStringLiteral("Bitte geben sie ihren Namen ein"));
    // Editable, unlike the highscore fields, so this field keeps its focus.
    namensfeld = textfeld(namePanel, "namensfeld", 1320, 2280, 6735, 615, 24, Schwarz, Blassgruen, false,
                          Qt::AlignHCenter);

    // Bonus chance.
    bonusPanel = rahmen(fenster, "bonusPanel", 10335, 4935);
    bonusChanceBild = bild(bonusPanel, "bonusChanceBild", "bonus_chance", false, 2640, 120, 4515, 1200);
    bonusBilder[0] = bild(bonusPanel, "bonusBild1", "bonus1", false, 1560, 2880, 1245, 1200);
    bonusBilder[1] = bild(bonusPanel, "bonusBild2", "bonus2", false, 4320, 2880, 1245, 1200);
    bonusBilder[2] = bild(bonusPanel, "bonusBild3", "bonus3", false, 7560, 2880, 1245, 1200);
    bonusErklaerung = label(bonusPanel, "bonusErklaerung", 720, 1560, 8655, 975, 14.25, Cyan, QString(),
                            Qt::AlignHCenter);
    bonusGewinn = label(bonusPanel, "bonusGewinn", 120, 1560, 495, 375, 14.25, Rot, QString());
    // Only bonusGewinn starts hidden; the other bonus labels are visible as soon as the panel is
    // shown.
    bonusGewinn->hide();
    bonusKomma = label(bonusPanel, "bonusKomma", 3360, 3240, 255, 615, 24, Gruen, QStringLiteral(","));
    bonusOder = label(bonusPanel, "bonusOder", 6000, 3240, 1215, 615, 24, Gruen, QStringLiteral("oder"));

    // Raising the panels in this sequence lifts every one of them above all other children of the
    // window. Since all panels share one corner, bonusPanel ends on top where they overlap.
    for (Rahmen *r : {einfuehrungBisAcht, einfuehrungAbNeun, highscorePanel, namePanel, bonusPanel})
        r->raise();
}
