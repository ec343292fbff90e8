// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hauptfenster.h"

#include "Aufgabenbuch.h"
#include "Aussehen.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "CheatKonsole.h"
#include "Cheats.h"
#include "Festhalten.h"
#include "Fokuswaechter.h"
#include "HauptfensterZugang.h"
#include "Gestaltung.h"
#include "Info.h"
#include "Knopf.h"
#include "KnopfHover.h"
#include "KnopfLayout.h"
#include "Linie.h"
#include "Namensanzeige.h"
#include "Namensfeld.h"
#include "Rahmen.h"
#include "Spielregeln.h"
#include "Tastensteuerung.h"
#include "Textfeld.h"
#include "Twips.h"
#include "Vorleser.h"
#include "Zentrieren.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

// Answers are shown letter for letter; a '&' must not turn into an access key.
QString alsBeschriftung(const QString &antwort)
{
    QString t = antwort;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool imZweitenPanel(int aufgabe)
{
    return aufgabenbuch::aufgabe(aufgabe).panel == aufgabenbuch::Panel::AbNeun;
}

std::array<Aufgabenbild, aufgabenbuch::Aufgaben> aufgabenbildPlaetze()
{
    std::array<Aufgabenbild, aufgabenbuch::Aufgaben> p;
    for (int k = 1; k <= aufgabenbuch::Aufgaben; ++k)
        p[k - 1] = {aussehen::aufgabe(k).bild, imZweitenPanel(k)};
    return p;
}

template <typename Liste>
void verstecke(const Liste &liste)
{
    for (QWidget *w : liste)
        w->hide();
}
void verstecke(std::initializer_list<QWidget *> liste)
{
    verstecke<std::initializer_list<QWidget *>>(liste);
}

} // namespace

Hauptfenster::Hauptfenster(const QString &einstellungsDatei, Zufall &zufall, Taktgeber *taktgeber, QWidget *parent)
    : QWidget(parent)
    , m_rekordbuch(einstellungsDatei)
{
    if (!taktgeber) {
        m_eigeneUhren = std::make_unique<QtTaktgeber>();
        taktgeber = m_eigeneUhren.get();
    }
    m_spiel = std::make_unique<Spiel>(zufall, m_rekordbuch, *taktgeber);
    // Before anything else listens to the game: what it says of the screen
    // is up to date when the window hears of the game's step.
    m_anzeige = std::make_unique<Anzeige>(*m_spiel);

    ui.setupUi(this, aufgabenbildPlaetze());
    m_konsole = new CheatKonsole({ui.konsole,
                                  ui.weihnachtsDeko,
                                  ui.geisterDeko,
                                  ui.meldung, ui.status, ui.spielerAnzeige, ui.punkteAnzeige},
                                 *m_spiel, this);
    setWindowTitle(QStringLiteral("Wissolant"));
    setWindowIcon(Bilder::symbol());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Breite, Hoehe);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(farbeAusBgr(gestaltung::Schwarz)));
    pal.setColor(QPalette::WindowText, QColor(farbeAusBgr(gestaltung::Grau)));
    setPalette(pal);
    setMouseTracking(true);
    // Keys typed while no control has the focus reach the window itself.
    setFocusPolicy(Qt::StrongFocus);

    new Namensfeld(ui.namensfeld, Rekordbuch::unbekannt());
    new KnopfHover({ui.antworten, ui.meldung,
                    {ui.richtigBild, ui.falschBild, ui.naechsteBisAcht, ui.naechsteAbNeun}, ui.namePanel},
                   this);
    eingabenVerbinden();
    anzeigenVerbinden();
    // Keyboard and screen reader; the focus guard takes the controls' focus
    // settings as the two before have left them.
    hauptfensterZugang::einrichten(ui);
    m_tasten = new Tastensteuerung({ui.highscorePanel,
                         ui.zurueckBild,
                         ui.endeBild,
                         {ui.weiterBisAcht, ui.weiterAbNeun, ui.nameWeiterBild, ui.naechsteBisAcht, ui.naechsteAbNeun,
                          ui.neuerVersuchBild, ui.startBild},
                         ui.bonusBilder,
                         ui.antworten},
                        *m_spiel, this);
    // The keys follow the buttons wherever a layout has put them.
    connect(m_spiel.get(), &Spiel::anordnungGeaendert, m_tasten, &Tastensteuerung::nummeriere);
    connect(m_spiel.get(), &Spiel::anordnungAussenGeaendert, m_tasten, &Tastensteuerung::nummeriere);
    connect(m_anzeige.get(), &Anzeige::knoepfeGeaendert, m_tasten, &Tastensteuerung::nummeriere);
    new Fokuswaechter(this);
    // After the focus guard: the focus it leaves on the window when a panel
    // closes goes on to the next control from here.
    new Vorleser(ui, *m_spiel, *m_anzeige, this);
    zeigeAnfang();

    zentriere(this);
    festhalten(this);
}

Hauptfenster::~Hauptfenster() = default;

void Hauptfenster::zeigeAnfang()
{
    const Spiel &s = *m_spiel;
    ui.konsole->hide();
    for (QWidget *w : {ui.einsatzUeberschrift, ui.bonusGewinn, ui.einsatzAnzeige, ui.einsatzEinheit, ui.punkteAnzeige, ui.spielerAnzeige})
        w->hide();
    ui.rekordAnzeige->setText(s.stand().rekord);
    ui.versucheAnzeige->setText(QString::number(s.stand().versuche));
    namensanzeige::zeige(ui.rekordhalterAnzeige, s.stand().rekordhalter, gestaltung::RekordhalterPunkt);
    namensanzeige::zeige(ui.spielerAnzeige, s.stand().spieler, gestaltung::SpielerPunkt);
    ui.punkteAnzeige->setText(QString::number(s.stand().punktestand));

    ui.countdownBalken->hide();
    for (Rahmen *r : {ui.einfuehrungBisAcht, ui.einfuehrungAbNeun, ui.highscorePanel, ui.namePanel, ui.bonusPanel})
        gestaltung::panelSchliessen(r);
    ui.bonusErklaerung->setText(aussehen::bonusText());
    ui.meldung->setText(m_anzeige->stand().meldung);
    ui.status->setText(m_anzeige->stand().status);

    for (int i = 0; i < Spiel::Antwortknoepfe; ++i) {
        ui.antworten[i]->hide();
        ui.antworten[i]->setEnabled(false);
    }
    verstecke(ui.fotos);
    verstecke(ui.aufgabenBilder);
    verstecke({ui.weiterBisAcht, ui.weiterAbNeun, ui.richtigBild, ui.falschBild, ui.naechsteBisAcht,
               ui.naechsteAbNeun, ui.neuerVersuchBild, ui.endeBild});
    verstecke(ui.weihnachtsDeko);
    verstecke(ui.geisterDeko);
    verstecke({ui.cheatsBild, ui.winnerBild});
}

Rahmen *Hauptfenster::panel(Anzeige::Panel p) const
{
    switch (p) {
    case Anzeige::Panel::Namenseingabe:
        return ui.namePanel;
    case Anzeige::Panel::Bonus:
        return ui.bonusPanel;
    case Anzeige::Panel::EinfuehrungBisAcht:
        return ui.einfuehrungBisAcht;
    case Anzeige::Panel::EinfuehrungAbNeun:
        return ui.einfuehrungAbNeun;
    case Anzeige::Panel::Keins:
        break;
    }
    return nullptr;
}

void Hauptfenster::konsoleSchliessen(bool leeren)
{
    m_konsole->schliessen(leeren);
}

void Hauptfenster::eingabenVerbinden()
{
    Spiel *s = m_spiel.get();
    connect(ui.startBild, &Bild::geklickt, this, [this, s] {
        konsoleSchliessen(true);
        s->starte();
    });
    connect(ui.endeBild, &Bild::geklickt, this, &QWidget::close);
    connect(ui.highscoreBild, &Bild::geklickt, this, [this] {
        konsoleSchliessen(true);
        m_highscoreOeffner = focusWidget();
        gestaltung::panelOeffnen(ui.highscorePanel);
    });
    connect(ui.zurueckBild, &Bild::geklickt, this, [this] {
        gestaltung::panelSchliessen(ui.highscorePanel);
        if (m_highscoreOeffner && m_highscoreOeffner->isVisible())
            m_highscoreOeffner->setFocus(Qt::OtherFocusReason);
    });
    connect(ui.infosBild, &Bild::geklickt, this, [this] {
        konsoleSchliessen(true);
        Info::zeige(this);
    });
    connect(ui.spielInfosBild, &Bild::geklickt, this, [this] {
        konsoleSchliessen(true);
        Spielregeln::zeige(this);
    });
    connect(ui.cheatsBild, &Bild::geklickt, this, [this] {
        // A half-typed code stays for later.
        konsoleSchliessen(false);
        Cheats::zeige(this);
    });
    connect(ui.nameWeiterBild, &Bild::geklickt, this, [this, s] { s->bestaetigeName(ui.namensfeld->text()); });
    for (Bild *b : ui.bonusBilder)
        connect(b, &Bild::geklickt, s, &Spiel::waehleBonus);
    for (Bild *b : {ui.weiterBisAcht, ui.weiterAbNeun})
        connect(b, &Bild::geklickt, s, &Spiel::ueberspringe);
    for (Bild *b : {ui.naechsteBisAcht, ui.naechsteAbNeun}) {
        connect(b, &Bild::geklickt, this, [this, s] {
            konsoleSchliessen(true);
            s->naechsteAufgabe();
        });
    }
    connect(ui.neuerVersuchBild, &Bild::geklickt, this, [this, s] {
        konsoleSchliessen(true);
        s->neuerVersuch();
    });
    for (int i = 0; i < Spiel::Antwortknoepfe; ++i)
        connect(ui.antworten[i], &Knopf::clicked, s, [s, i] { s->antworte(i); });
}

void Hauptfenster::anzeigenVerbinden()
{
    Spiel *s = m_spiel.get();
    Anzeige *a = m_anzeige.get();
    connect(s, &Spiel::punktestandGeaendert, this, [this](int p) { ui.punkteAnzeige->setText(QString::number(p)); });
    connect(s, &Spiel::spielerGeaendert, this, [this](const QString &name) {
        namensanzeige::zeige(ui.spielerAnzeige, name, gestaltung::SpielerPunkt);
    });
    connect(s, &Spiel::rekordGeaendert, this, [this](const QString &punkte, const QString &halter) {
        ui.rekordAnzeige->setText(punkte);
        namensanzeige::zeige(ui.rekordhalterAnzeige, halter, gestaltung::RekordhalterPunkt);
    });
    connect(s, &Spiel::versucheGeaendert, this, [this](int v) { ui.versucheAnzeige->setText(QString::number(v)); });
    connect(s, &Spiel::einsatzGeaendert, this, [this](int p) { ui.einsatzAnzeige->setText(QString::number(p)); });
    connect(a, &Anzeige::meldungGeaendert, ui.meldung, &Beschriftung::setText);
    connect(a, &Anzeige::statusGeaendert, ui.status, &Beschriftung::setText);
    connect(a, &Anzeige::balkenGeaendert, this, [this](int rest, int stufe) {
        ui.countdownBalken->setX2(gestaltung::BalkenLinks + rest * aussehen::BalkenSchritt);
        ui.countdownBalken->setFarbe(QColor(farbeAusBgr(gestaltung::CountdownFarben[stufe])));
    });
    connect(a, &Anzeige::balkenSichtbarGeaendert, ui.countdownBalken, &QWidget::setVisible);

    connect(a, &Anzeige::panelGeoeffnet, this, [this](Anzeige::Panel p) { gestaltung::panelOeffnen(panel(p)); });
    connect(a, &Anzeige::panelGeschlossen, this, [this](Anzeige::Panel p) {
        gestaltung::panelSchliessen(panel(p));
        if (p != Anzeige::Panel::EinfuehrungBisAcht && p != Anzeige::Panel::EinfuehrungAbNeun)
            return;
        // An introduction panel shows nothing of its task once closed.
        const bool zweites = p == Anzeige::Panel::EinfuehrungAbNeun;
        (zweites ? ui.weiterAbNeun : ui.weiterBisAcht)->hide();
        for (int k = 1; k <= Spiel::Aufgaben; ++k) {
            if (imZweitenPanel(k) == zweites)
                ui.aufgabenBilder[k - 1]->hide();
        }
    });
    connect(s, &Spiel::aufgabeErreicht, this, [this](int k) {
        const bool zweites = imZweitenPanel(k);
        ui.aufgabenBilder[k - 1]->show();
        (zweites ? ui.titelAbNeun : ui.titelBisAcht)->setText(QStringLiteral("%1. Aufgabe").arg(k));
        (zweites ? ui.einfuehrungAbNeun : ui.einfuehrungBisAcht)->setAccessibleName(aufgabenbuch::titel(k));
        Beschriftung *erklaerung = zweites ? ui.erklaerungAbNeun : ui.erklaerungBisAcht;
        erklaerung->setText(aufgabenbuch::einfuehrung(k));
        erklaerung->setFarbe(QColor(farbeAusBgr(aussehen::aufgabe(k).erklaerungsfarbe)));
    });
    connect(s, &Spiel::ueberspringbarGeworden, this, [this, s] {
        (imZweitenPanel(s->stand().aufgabe) ? ui.weiterAbNeun : ui.weiterBisAcht)->show();
    });

    connect(a, &Anzeige::bonusWaehlbarGeaendert, this, [this](bool waehlbar) {
        // The picked picture goes out of use: the focus it held stays in the
        // panel rather than falling onto the bare window.
        if (!waehlbar && ui.bonusPanel->isAncestorOf(focusWidget()))
            ui.bonusPanel->setFocus(Qt::OtherFocusReason);
        for (Bild *b : ui.bonusBilder)
            b->setEnabled(waehlbar);
    });
    connect(s, &Spiel::bonusGewonnen, this, [this](int punkte) {
        ui.bonusErklaerung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui.bonusErklaerung->setText(QStringLiteral("Punkte hast du gewonnen"));
        ui.bonusGewinn->setText(QString::number(punkte));
        ui.bonusGewinn->show();
    });

    connect(s, &Spiel::anordnungGeaendert, this, [this](int wahl) { KnopfLayout::ordneInnen(ui.antworten, wahl); });
    connect(s, &Spiel::anordnungAussenGeaendert, this, [this](int wahl) { KnopfLayout::ordneAussen(ui.antworten, wahl); });
    connect(a, &Anzeige::knoepfeGeaendert, this, [this](int sichtbar, int bedienbar) {
        for (int i = 0; i < Spiel::Antwortknoepfe; ++i) {
            ui.antworten[i]->setVisible(sichtbar & (1 << i));
            ui.antworten[i]->setEnabled(bedienbar & (1 << i));
        }
    });
    connect(s, &Spiel::frageGezeigt, this, [this](const QString &frage, const QStringList &antworten) {
        ui.meldung->setText(frage);
        for (int i = 0; i < antworten.size(); ++i)
            ui.antworten[i]->setText(alsBeschriftung(antworten.at(i)));
    });
    connect(a, &Anzeige::fotoGeaendert, this, [this](int foto) {
        for (int n = 1; n <= int(ui.fotos.size()); ++n)
            ui.fotos[n - 1]->setVisible(n == foto);
    });
    connect(a, &Anzeige::urteilGeaendert, this, [this](bool richtig, bool falsch) {
        ui.richtigBild->setVisible(richtig);
        ui.falschBild->setVisible(falsch);
    });
    connect(a, &Anzeige::weiterGeaendert, this, [this](Anzeige::Panel p) {
        ui.naechsteBisAcht->setVisible(p == Anzeige::Panel::EinfuehrungBisAcht);
        ui.naechsteAbNeun->setVisible(p == Anzeige::Panel::EinfuehrungAbNeun);
    });

    connect(s, &Spiel::namenseingabeBegonnen, ui.spielInfosBild, &QWidget::hide);
    connect(s, &Spiel::aufgabenBegonnen, this, [this] {
        for (Beschriftung *l : {ui.punkteAnzeige, ui.spielerAnzeige, ui.einsatzUeberschrift, ui.einsatzAnzeige, ui.einsatzEinheit})
            l->show();
        for (Bild *b : {ui.startBild, ui.highscoreBild, ui.infosBild})
            b->hide();
    });
    connect(s, &Spiel::niederlage, this, [this] {
        twips::setzeLinks(ui.highscoreBild, 3120);
        ui.highscoreBild->show();
        twips::setzeLinks(ui.infosBild, 5880);
        ui.infosBild->show();
        ui.neuerVersuchBild->show();
        ui.endeBild->show();
    });
    connect(s, &Spiel::sieg, this, [this] {
        setCursor(Bilder::pokal());
        ui.status->setFarbe(QColor(farbeAusBgr(gestaltung::Gelb)));
        ui.versucheAnzeige->show();
        ui.neuerVersuchBild->show();
        // 'Highscore' comes back once the final score is stored.
        twips::setzeLinks(ui.highscoreBild, 4560);
        for (Bild *b : {ui.endeBild, ui.cheatsBild, ui.winnerBild})
            b->show();
    });
    connect(s, &Spiel::siegVollendet, ui.highscoreBild, &QWidget::show);
    connect(s, &Spiel::neuerVersuchBegonnen, this, [this] {
        ui.versucheAnzeige->hide();
        ui.winnerBild->hide();
        ui.spielInfosBild->show();
        twips::bewege(ui.spielInfosBild, 4320, 4680);
        ui.startBild->show();
        for (Bild *b : {ui.neuerVersuchBild, ui.endeBild, ui.cheatsBild})
            b->hide();
        for (Beschriftung *l : {ui.einsatzUeberschrift, ui.bonusGewinn, ui.einsatzAnzeige, ui.einsatzEinheit, ui.punkteAnzeige, ui.spielerAnzeige})
            l->hide();
        twips::setzeLinks(ui.highscoreBild, 240);
        twips::setzeLinks(ui.infosBild, 8640);
        ui.infosBild->show();
        ui.bonusErklaerung->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        ui.bonusErklaerung->setText(aussehen::bonusText());
        unsetCursor();
    });
}

void Hauptfenster::keyPressEvent(QKeyEvent *e)
{
    if (!m_konsole->tasteImFenster(e))
        QWidget::keyPressEvent(e);
}

void Hauptfenster::closeEvent(QCloseEvent *e)
{
    if (!m_verlassen) {
        m_verlassen = true;
        // Nothing of a running task may go on once the window is gone.
        m_spiel->verlasse();
        emit verlassen();
    }
    e->accept();
}
