// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielregeln.h"

#include "Aufgabenbuch.h"
#include "Fenster.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Takte.h"
#include "Zentrieren.h"

#include <iterator>

namespace {

// The points table: a line a task, eight to a column; each line as wide as
// its text needs.
constexpr int PunktezeilenJeSpalte = 8;
// Two columns at 120 and 3840 twips. Task i (from 0) goes into column i / 8, so tasks 1 to 8 fill
// the left one and tasks 9 to 15 the right one.
constexpr int PunktespalteLinks[] = {120, 3840};
// The first line sits at 1680, just under the explanation, which ends at 600 + 975 = 1575 inside
// the panel.
constexpr int PunkteOben = 1680;
// Line top = 1680 + (i % 8) * 360. The eighth left line starts at 4200 and runs beside the back
// link at 3240, because it ends at 120 + 2535 = 2655. The right column's seventh and last line
// ends at 3840 + 255 = 4095, above that link.
constexpr int PunkteZeilenhoehe = 360;
// One width per task, indexed by task and not by column, so the ninth task keeps 2535 although it
// opens the right column.
constexpr int Punktebreite[] = {2535, 2535, 2535, 2535, 2535, 2535, 2535, 2535,
                                2535, 2655, 2655, 2655, 2655, 2775, 2895};
// Adding a task without adding its width here stops the build. The array's fifteen entries also
// fix the task count at 15.
static_assert(std::size(Punktebreite) == aufgabenbuch::Aufgaben, "a line of the points table for every task");
// Two columns of eight give 16 places for the 15 tasks; a sixteenth task would still fit, a
// seventeenth would not.
static_assert(std::size(PunktespalteLinks) * PunktezeilenJeSpalte >= aufgabenbuch::Aufgaben,
              "room for every task in the points table");

// "1. Aufgabe      5-15 Punkte": the blanks line the ranges up under each other.
QString punktezeile(int aufgabe)
{
    // The task's range of points: a is its lower end and letzter() its upper one.
    const aufgabenbuch::Bereich einsatz = aufgabenbuch::aufgabe(aufgabe).einsatz;
    // leftJustified(16) pads with blanks up to 16 characters without cutting, so "10. Aufgabe" (11
    // characters) gets five blanks where "1. Aufgabe" gets six.
    return QStringLiteral("%1. Aufgabe").arg(aufgabe).leftJustified(16)
        + QStringLiteral("%1-%2 Punkte").arg(einsatz.a).arg(einsatz.letzter());
}

// A panel comes up below the title and covers the rest of the main page,
// the links and the back button included; a hidden one keeps its place.
void zeigePanel(Rahmen *panel)
{
    // Both panels land at (120, 1560), the same top as the idea text. With the 6855 x 4695 size
    // set in panel() they reach down to 6255 and so cover the back button, which ends at 5640 +
    // 495 = 6135.
    panel->show();
    // The left given in panel() is overridden here, so the 3120 of the other-infos panel never
    // shows.
    twips::setzeOben(panel, 1560);
    // Left 120 + width 6855 = 6975 twips, at 15 twips a pixel the 465 px in the header.
    twips::setzeLinks(panel, 120);
}

// Creates an empty panel of fixed size as a child of `fenster`, with `name` as its object name;
// `links` sets only where it waits out of sight.
Rahmen *panel(QWidget *fenster, const char *name, int links)
{
    // Being a child of `fenster`, the panel is deleted with the window.
    auto *p = new Rahmen(fenster);
    p->setObjectName(QLatin1String(name));
    // Out of sight below the window until a link shows it.
    twips::setze(p, links, 6000, 6855, 4695);
    return p;
}

} // namespace

// The main page is built first and the panels after it, so that every control a panel holds exists
// before the signals below are connected.
Spielregeln::Spielregeln(QWidget *parent)
    : QWidget(parent)
{
    // Breite and Hoehe come from the header in pixels: 467 x 417.
    fenster::grundform(this, Qt::Window, "regeln", QStringLiteral("Spiel-Infos"), Breite, Hoehe);
    baueHauptseite();
    bauePunkte();
    baueAndereInfos();
    // The panels lie over everything, the other rules over the points.
    m_punkte.panel->raise();
    m_andereInfos.panel->raise();

    // A panel's back link only hides it. The main page stays under it all the time, so nothing has
    // to be shown again.
    connect(m_hauptseite.punkteLink, &Beschriftung::geklickt, this, [this] { zeigePanel(m_punkte.panel); });
    connect(m_hauptseite.andereInfosLink, &Beschriftung::geklickt, this,
            [this] { zeigePanel(m_andereInfos.panel); });
    connect(m_punkte.zurueck, &Beschriftung::geklickt, m_punkte.panel, &QWidget::hide);
    connect(m_andereInfos.zurueck, &Beschriftung::geklickt, m_andereInfos.panel, &QWidget::hide);

    // Every opening starts on the main page alone.
    m_punkte.panel->hide();
    // The panels are hidden only after being built and raised; a hidden panel keeps its place and
    // stacking for zeigePanel.
    m_andereInfos.panel->hide();

    // Centring comes last, once the size from grundform is final.
    zentriere(this);
}

void Spielregeln::baueHauptseite()
{
    using namespace fenster;
    // All main-page positions are in twips (left, top, width, height), the unit used by the
    // panels.
    Hauptseite &s = m_hauptseite;

    s.titelband = bild(this, "titelband", "spiel_infos_band", false, 1200, 120, 4515, 1200);
    s.spielname = bild(this, "spielname", "spielname", true, 4200, 4680, 2640, 1485);

    s.idee = label(this, "idee", 120, 1560, 6855, 1140, 12, gestaltung::Cyan,
                   QStringLiteral("Wissolant ist das Grübelturm und ist so gut wie unmöglich zu schaffen. Es  werden "
                                  "ihnen 15 Aufgaben gestellt, die sie zu lösen haben. Schaffen sie eine Aufgabe "
                                  "nicht, so sind sie sofort raus. Zum Schluss warten auf sie noch 2 Knüller."));
    s.ausblick = label(this, "ausblick", 120, 2880, 6735, 855, 11.25, gestaltung::Hellblau,
                       QStringLiteral("Sollten sie aber wirklich alle Aufgaben richtig lösen, dann warten auf sie "
                                      "einige Überraschungen und sie können von sich sagen, dass sie das Grübelturm "
                                      "geschafft haben."),
                       Qt::AlignHCenter);
    // Both links sit at top 4200, inside the area a shown panel covers.
    s.punkteLink = link(this, "punkteLink", 1440, 4200, 975, 375, QStringLiteral("Punkte"));
    s.andereInfosLink = link(this, "andereInfosLink", 3960, 4200, 1695, 375, QStringLiteral("andere Infos"));
    s.vielGlueck = label(this, "vielGlueck", 2280, 5040, 1695, 375, 14.25, gestaltung::Cyan,
                         QStringLiteral("Viel Glück !!!"));

    s.zurueck = fenster::zurueck(this, 960, 5640, 1935, 495, gestaltung::Hellblau, QStringLiteral("&Zurück"));
    // The back button gets its font after creation, which fenster::zurueck does not set.
    s.zurueck->setFont(arial(12));
}

void Spielregeln::bauePunkte()
{
    using namespace fenster;
    Punkte &p = m_punkte;

    // The points panel waits at left 120 and is shown at 120 as well.
    p.panel = panel(this, "punktePanel", 120);
    p.ueberschrift = label(p.panel, "punkteUeberschrift", 2040, 120, 2175, 495, 20.25, gestaltung::Gruen,
                           QStringLiteral("Die Punkte"));
    p.erklaerung = label(p.panel, "punkteErklaerung", 120, 600, 6615, 975, 9.75, gestaltung::Hellgruen,
                         QStringLiteral("Hier sind die Punkte aufgelistet, die sie für die richtige Antwort der "
                                        "jeweiligen Frage bekommen. Die Punkte werden per Zufallsgenerator, aus dem "
                                        "Bereich der unten angezeigten Punkte ausgewählt. Um wieviel Punkte sie "
                                        "gerade spielen, steht oben rechts am Bildschirm."));
    // i counts from 0; the task number shown and used in the name is i + 1.
    for (int i = 0; i < aufgabenbuch::Aufgaben; ++i) {
        // Each line as wide as its text needs.
        const int spalte = i / PunktezeilenJeSpalte;
        const int zeile = i % PunktezeilenJeSpalte;
        // Object names run "punktezeile1" to "punktezeile15", matching the task numbers.
        const QByteArray name = "punktezeile" + QByteArray::number(i + 1);
        p.zeilen[i] = label(p.panel, name.constData(), PunktespalteLinks[spalte], PunkteOben + zeile * PunkteZeilenhoehe,
                            Punktebreite[i], 255, 9.75, gestaltung::Weiss, punktezeile(i + 1));
        // One line each; the blanks must not turn into a line break.
        p.zeilen[i]->setWordWrap(false);
    }
    // The back link's coordinates are relative to the panel, not to the window.
    p.zurueck = link(p.panel, "punkteZurueck", 3240, 4200, 975, 375, QStringLiteral("zurück"));
}

void Spielregeln::baueAndereInfos()
{
    using namespace fenster;
    AndereInfos &a = m_andereInfos;

    // Created at left 3120; zeigePanel moves it to 120.
    a.panel = panel(this, "andereInfosPanel", 3120);
    a.zeitUeberschrift = label(a.panel, "zeitUeberschrift", 120, 240, 615, 375, 14.25, gestaltung::Gruen,
                               QStringLiteral("Zeit:"));
    // The seconds come from takte::CountdownSekunden, so the text follows the countdown's length.
    a.zeit = label(a.panel, "zeit", 840, 240, 6015, 1335, 11.25, gestaltung::Hellgruen,
                   QStringLiteral("Sie haben %1 Sekunden zeit die jeweilige Aufgabe zu beantworten. Dies wird ihnen "
                                  "durch eine Linie dargestellt, die immer kürzer wird. Ist sie ganz verschwunden, "
                                  "dann ist die Zeit um. Schaffen sie also eine Aufgabe nicht in der vorgegebenen "
                                  "Zeit dann ist das Spiel vorbei.")
                       .arg(takte::CountdownSekunden));
    a.highscoreUeberschrift = label(a.panel, "highscoreUeberschrift", 0, 1680, 1455, 375, 14.25, gestaltung::Gruen,
                                    QStringLiteral("Highscore:"));
    // Five lines in this font: level with its heading, like the other two
    // rules, so that they end above the bonus rule.
    a.highscore = label(a.panel, "highscore", 1560, 1680, 5295, 1350, 11.25, gestaltung::Hellgruen,
                        QStringLiteral("Ihre höchste Punktzahl wird mit ihrem Namen im Highscoreteil gespeichert. "
                                       "Sollten sie oder ein anderer diese Punktzahl übertreffen, dann wird die alte "
                                       "Highscore gelöscht und die neue wird dort eingefügt."));
    a.bonusUeberschrift = label(a.panel, "bonusUeberschrift", 0, 3120, 975, 375, 14.25, gestaltung::Gruen,
                                QStringLiteral("Bonus:"));
    // The amounts in the bonus text come from the task book and are not written out here.
    a.bonus = label(a.panel, "bonus", 1080, 3120, 5775, 975, 11.25, gestaltung::Hellgruen,
                    QStringLiteral("Vor jedem Spiel, gibt es einen Bonus-Chance, bei der sie %1 "
                                   "Punkte gewinnen können. Anschließend beginnt dann das richtige Spiel.")
                        .arg(aufgabenbuch::bonusBetraege()));
    a.zurueck = link(a.panel, "andereInfosZurueck", 3240, 4200, 975, 375, QStringLiteral("zurück"));
}
