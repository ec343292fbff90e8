// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hauptfenster.h"

#include "Antwortfeld.h"
#include "Aufgabenbuch.h"
#include "Aussehen.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "CheatKonsole.h"
#include "Cheats.h"
#include "Ergebnisleiste.h"
#include "Festhalten.h"
#include "Fokuswaechter.h"
#include "HauptfensterZugang.h"
#include "Info.h"
#include "Knopf.h"
#include "KnopfHover.h"
#include "Kopfzeile.h"
#include "Panels.h"
#include "Spielbetrieb.h"
#include "Spielregeln.h"
#include "Tastensteuerung.h"
#include "Vorleser.h"
#include "Zentrieren.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// The two introduction panels differ only in their tasks and in a few places.
constexpr Einfuehrungspanel::Form BisAcht{"BisAcht", 4575, 3480, 780, 1680};
constexpr Einfuehrungspanel::Form AbNeun{"AbNeun", 4335, 3600, 705, 1800};

// Gathers the picture place of every task from aussehen; tasks count from 1, so task k lands at
// index k − 1, e.g. task 1 in p[0] and the last task in p[Aufgaben − 1]. Both introduction panels
// receive this same array.
std::array<Bildplatz, aufgabenbuch::Aufgaben> aufgabenbildPlaetze()
{
    std::array<Bildplatz, aufgabenbuch::Aufgaben> p;
    for (int k = 1; k <= aufgabenbuch::Aufgaben; ++k)
        p[k - 1] = aussehen::aufgabe(k).bild;
    return p;
}

} // namespace

// The order of steps matters: the parts are built first, then layered, then filled once from the
// game's current stand, and only then wired. This way the window shows the current values without
// waiting for the next change signal.
Hauptfenster::Hauptfenster(Spielbetrieb &betrieb, QWidget *parent)
    : QWidget(parent)
    , m_betrieb(betrieb)
{
    setObjectName(QStringLiteral("Hauptfenster"));
    setFont(arial(8.25));
    setWindowTitle(QStringLiteral("Wissolant"));
    setWindowIcon(Bilder::symbol());
    // Only the listed hints give title-bar controls: title, system menu, minimize and close. With
    // CustomizeWindowHint set there is no maximize button, which suits the fixed size set next.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Breite, Hoehe);
    // Without auto-fill, the Window colour of the palette set below would not be painted as the
    // background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(farbeAusBgr(gestaltung::Schwarz)));
    pal.setColor(QPalette::WindowText, QColor(farbeAusBgr(gestaltung::Grau)));
    setPalette(pal);
    // Mouse tracking delivers move events even when no mouse button is held.
    setMouseTracking(true);
    // Keys typed while no control has the focus reach the window itself.
    setFocusPolicy(Qt::StrongFocus);

    Spiel &spiel = betrieb.spiel();
    const auto plaetze = aufgabenbildPlaetze();
    m_teile.feld = new Antwortfeld(this);
    m_teile.kopf = new Kopfzeile(this);
    m_teile.leiste = new Ergebnisleiste(this);
    // Built after the header and the answer field, because it receives both by reference.
    m_teile.konsole = new CheatKonsole(spiel, this, *m_teile.kopf, *m_teile.feld);
    m_teile.bisAcht = new Einfuehrungspanel(this, aufgabenbuch::Panel::BisAcht, BisAcht, plaetze);
    m_teile.abNeun = new Einfuehrungspanel(this, aufgabenbuch::Panel::AbNeun, AbNeun, plaetze);
    m_teile.highscore = new Highscorepanel(this);
    m_teile.name = new Namenspanel(this);
    m_teile.bonus = new Bonuspanel(this);
    // Called after every part has been created, so each of them is already a child of the window.
    bauteile::schichten(this);

    // Seeds each display with the values that the game and the display state hold now; the
    // connections made later only report changes.
    const Spiel::Stand &stand = spiel.stand();
    m_teile.highscore->zeigeRekord(stand.rekord, stand.rekordhalter);
    m_teile.leiste->zeigeVersuche(stand.versuche);
    m_teile.kopf->zeigeSpieler(stand.spieler);
    m_teile.kopf->zeigePunkte(stand.punktestand);
    m_teile.feld->zeigeMeldung(betrieb.anzeige().stand().meldung);
    m_teile.kopf->zeigeStatus(betrieb.anzeige().stand().status);

    // Mouse moves over the message label, the four verdict and next-task pictures and the name
    // panel are all routed to the hover helper, which holds the answer buttons.
    auto *hover = new KnopfHover(m_teile.feld->antworten, this);
    connect(m_teile.feld->meldung, &Beschriftung::mausBewegt, hover, &KnopfHover::ueberFlaeche);
    for (Bild *b : {m_teile.leiste->richtigBild, m_teile.leiste->falschBild, m_teile.leiste->naechsteBisAcht,
                    m_teile.leiste->naechsteAbNeun})
        connect(b, &Bild::mausBewegt, hover, &KnopfHover::ueberFlaeche);
    connect(m_teile.name, &Rahmen::mausBewegt, hover, &KnopfHover::ueberFlaeche);
    eingabenVerbinden();
    anzeigenVerbinden();
    // Keyboard and screen reader; the focus guard takes the controls' focus
    // settings as the two before have left them.
    hauptfensterZugang::einrichten(m_teile);
    // Created after both wiring steps and the access setup. Its numbering is redone whenever a
    // layout moves the buttons or the set of visible buttons changes.
    auto *tasten = new Tastensteuerung(m_teile, spiel, this);
    // The keys follow the buttons wherever a layout has put them.
    connect(&spiel, &Spiel::anordnungGeaendert, tasten, &Tastensteuerung::nummeriere);
    connect(&spiel, &Spiel::anordnungAussenGeaendert, tasten, &Tastensteuerung::nummeriere);
    connect(&betrieb.anzeige(), &Anzeige::knoepfeGeaendert, tasten, &Tastensteuerung::nummeriere);
    new Fokuswaechter(this);
    // After the focus guard: the focus it leaves on the window when a panel
    // closes goes on to the next control from here.
    new Vorleser(m_teile, spiel, betrieb.anzeige(), this);

    zentriere(this);
    festhalten(this);
}

Hauptfenster::~Hauptfenster() = default;

// Maps the display's panel kind to its panel; Keins gives nullptr, so opening or closing it does
// nothing. The highscore panel is not reachable here; its picture opens it directly.
Panel *Hauptfenster::panel(Anzeige::Panel p) const
{
    switch (p) {
    case Anzeige::Panel::Namenseingabe:
        return m_teile.name;
    case Anzeige::Panel::Bonus:
        return m_teile.bonus;
    case Anzeige::Panel::EinfuehrungBisAcht:
        return m_teile.bisAcht;
    case Anzeige::Panel::EinfuehrungAbNeun:
        return m_teile.abNeun;
    case Anzeige::Panel::Keins:
        break;
    }
    return nullptr;
}

void Hauptfenster::oeffnePanel(Anzeige::Panel p)
{
    if (Panel *offen = panel(p))
        offen->oeffnen();
}

void Hauptfenster::schliessePanel(Anzeige::Panel p)
{
    if (Panel *zu = panel(p))
        zu->schliessen();
}

// Wires each clickable element to the game step it starts. Most clicks pass through ohneKonsole,
// which closes the cheat console with true before running the step. The exit picture closes the
// window without that step, and the cheats picture closes the console with false instead.
void Hauptfenster::eingabenVerbinden()
{
    Spiel *s = &m_betrieb.spiel();
    const Ergebnisleiste *l = m_teile.leiste;
    CheatKonsole *konsole = m_teile.konsole;
    // Whatever the player does next, a half-typed code goes with the
    // console; only the cheat list keeps it for later.
    const auto ohneKonsole = [konsole](auto schritt) {
        return [konsole, schritt] {
            konsole->schliessen(true);
            schritt();
        };
    };
    connect(l->startBild, &Bild::geklickt, this, ohneKonsole([s] { s->starte(); }));
    // QWidget::close leads to closeEvent, which tells the game to leave.
    connect(l->endeBild, &Bild::geklickt, this, &QWidget::close);
    connect(l->highscoreBild, &Bild::geklickt, this, ohneKonsole([this] { m_teile.highscore->oeffnen(); }));
    connect(l->infosBild, &Bild::geklickt, this, ohneKonsole([this] { Info::zeige(this); }));
    connect(l->spielInfosBild, &Bild::geklickt, this, ohneKonsole([this] { Spielregeln::zeige(this); }));
    connect(l->cheatsBild, &Bild::geklickt, this, [this, konsole] {
        konsole->schliessen(false);
        Cheats::zeige(this);
    });
    connect(m_teile.name, &Namenspanel::nameBestaetigt, s, &Spiel::bestaetigeName);
    connect(m_teile.bonus, &Bonuspanel::gewaehlt, s, &Spiel::waehleBonus);
    for (Einfuehrungspanel *p : {m_teile.bisAcht, m_teile.abNeun})
        connect(p->weiter, &Bild::geklickt, s, &Spiel::ueberspringe);
    for (Bild *b : {l->naechsteBisAcht, l->naechsteAbNeun})
        connect(b, &Bild::geklickt, this, ohneKonsole([s] { s->naechsteAufgabe(); }));
    connect(l->neuerVersuchBild, &Bild::geklickt, this, ohneKonsole([s] { s->neuerVersuch(); }));
    // Each answer button i, from 0 to Antwortknoepfe − 1, reports its own index; e.g. the third
    // button calls antworte(2).
    for (int i = 0; i < Spiel::Antwortknoepfe; ++i)
        connect(m_teile.feld->antworten[i], &Knopf::clicked, s, [s, i] { s->antworte(i); });
}

// Wires game and display signals to the parts that show them. Where one signal has several
// receivers, Qt calls them in the order they were connected; e.g. sieg first switches the bar to
// the victory screen, then updates the header, then sets the trophy cursor.
void Hauptfenster::anzeigenVerbinden()
{
    using Bildschirm = Ergebnisleiste::Bildschirm;
    Spiel *s = &m_betrieb.spiel();
    const Anzeige *a = &m_betrieb.anzeige();
    Kopfzeile *kopf = m_teile.kopf;
    Antwortfeld *feld = m_teile.feld;
    Ergebnisleiste *leiste = m_teile.leiste;

    connect(s, &Spiel::punktestandGeaendert, kopf, &Kopfzeile::zeigePunkte);
    connect(s, &Spiel::spielerGeaendert, kopf, &Kopfzeile::zeigeSpieler);
    connect(s, &Spiel::einsatzGeaendert, kopf, &Kopfzeile::zeigeEinsatz);
    connect(a, &Anzeige::statusGeaendert, kopf, &Kopfzeile::zeigeStatus);
    connect(a, &Anzeige::balkenGeaendert, kopf, &Kopfzeile::zeigeBalken);
    connect(a, &Anzeige::balkenSichtbarGeaendert, kopf, &Kopfzeile::zeigeBalkenSichtbar);
    connect(s, &Spiel::rekordGeaendert, m_teile.highscore, &Highscorepanel::zeigeRekord);
    connect(s, &Spiel::versucheGeaendert, leiste, &Ergebnisleiste::zeigeVersuche);

    connect(a, &Anzeige::meldungGeaendert, feld, &Antwortfeld::zeigeMeldung);
    connect(s, &Spiel::frageGezeigt, feld, &Antwortfeld::zeigeFrage);
    connect(s, &Spiel::anordnungGeaendert, feld, &Antwortfeld::ordneInnen);
    connect(s, &Spiel::anordnungAussenGeaendert, feld, &Antwortfeld::ordneAussen);
    connect(a, &Anzeige::knoepfeGeaendert, feld, &Antwortfeld::zeigeKnoepfe);
    connect(a, &Anzeige::fotoGeaendert, feld, &Antwortfeld::zeigeFoto);

    // Both signals go through panel(), so panel kinds that have no panel are ignored.
    connect(a, &Anzeige::panelGeoeffnet, this, &Hauptfenster::oeffnePanel);
    connect(a, &Anzeige::panelGeschlossen, this, &Hauptfenster::schliessePanel);
    // Both introduction panels receive every aufgabeErreicht and ueberspringbarGeworden signal.
    for (Einfuehrungspanel *p : {m_teile.bisAcht, m_teile.abNeun}) {
        connect(s, &Spiel::aufgabeErreicht, p, &Einfuehrungspanel::zeigeAufgabe);
        connect(s, &Spiel::ueberspringbarGeworden, p, &Einfuehrungspanel::zeigeWeiter);
    }
    connect(a, &Anzeige::bonusWaehlbarGeaendert, m_teile.bonus, &Bonuspanel::zeigeWaehlbar);
    connect(s, &Spiel::bonusGewonnen, m_teile.bonus, &Bonuspanel::zeigeGewinn);

    connect(a, &Anzeige::urteilGeaendert, leiste, &Ergebnisleiste::zeigeUrteil);
    connect(a, &Anzeige::weiterGeaendert, leiste, &Ergebnisleiste::zeigeNaechste);
    connect(s, &Spiel::namenseingabeBegonnen, leiste, [leiste] { leiste->zeige(Bildschirm::Namenseingabe); });
    connect(s, &Spiel::aufgabenBegonnen, leiste, [leiste] { leiste->zeige(Bildschirm::Aufgaben); });
    connect(s, &Spiel::aufgabenBegonnen, kopf, [kopf] { kopf->zeigeSpielstand(true); });
    connect(s, &Spiel::niederlage, leiste, [leiste] { leiste->zeige(Bildschirm::Niederlage); });
    connect(s, &Spiel::sieg, leiste, [leiste] { leiste->zeige(Bildschirm::Sieg); });
    connect(s, &Spiel::sieg, kopf, &Kopfzeile::zeigeSieg);
    // The trophy cursor stays until neuerVersuchBegonnen unsets it.
    connect(s, &Spiel::sieg, this, [this] { setCursor(Bilder::pokal()); });
    connect(s, &Spiel::siegVollendet, leiste, [leiste] { leiste->zeige(Bildschirm::SiegGespeichert); });
    connect(s, &Spiel::neuerVersuchBegonnen, leiste, [leiste] { leiste->zeige(Bildschirm::NeuerVersuch); });
    connect(s, &Spiel::neuerVersuchBegonnen, kopf, [kopf] { kopf->zeigeSpielstand(false); });
    // A new attempt resets the bonus panel and clears the cursor that was set on victory.
    connect(s, &Spiel::neuerVersuchBegonnen, m_teile.bonus, &Bonuspanel::zuruecksetzen);
    connect(s, &Spiel::neuerVersuchBegonnen, this, &QWidget::unsetCursor);
}

// The cheat console gets the first look at every key that reaches the window; only keys it does
// not take go on to the base class.
void Hauptfenster::keyPressEvent(QKeyEvent *e)
{
    if (!m_teile.konsole->tasteImFenster(e))
        QWidget::keyPressEvent(e);
}

// The flag makes sure that leaving the game and emitting the verlassen signal happen only once,
// even if the close event arrives again. The event is accepted every time, so the window always
// closes.
void Hauptfenster::closeEvent(QCloseEvent *e)
{
    if (!m_verlassen) {
        m_verlassen = true;
        // Nothing of a running task may go on once the window is gone.
        m_betrieb.spiel().verlasse();
        emit verlassen();
    }
    e->accept();
}
