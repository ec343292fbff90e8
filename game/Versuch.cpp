// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Versuch.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "CheatKonsole.h"
#include "Countdown.h"
#include "Form1Ui.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rekordbuch.h"
#include "Spielstand.h"
#include "Textfeld.h"
#include "Twips.h"
#include "Ziehung.h"
#include "Zufall.h"

#include <QTimer>

#include <array>

namespace {

// The victory message, built once on first use and returned by reference so every caller shares
// the same string.
const QString &siegText()
{
    static const QString t = QStringLiteral(
        "UNGLAUBLICH. Du hast es wirklich geschafft, das Grübelturm. GRATULATION du bist der Champ.");
    return t;
}

const QString &versucheText()
{
    static const QString t = QStringLiteral("Versuche hast du gebraucht, um das Spiel durchzuspielen.");
    return t;
}

// Hides the eight answer buttons by index 0..7; both the defeat and the victory screen call it.
void versteckeAntworten(const Form1Ui &ui)
{
    for (int i = 0; i < 8; ++i)
        ui.antwort(i)->hide();
}

} // namespace

Versuch::Versuch(QWidget &fenster, Form1Ui &ui, Spielstand &stand, Zufall &zufall, const Rekordbuch &rekordbuch,
                 CheatKonsole &konsole, Countdown &countdown)
    : m_fenster(fenster)
    , m_ui(ui)
    , m_stand(stand)
    , m_zufall(zufall)
    , m_rekordbuch(rekordbuch)
    , m_konsole(konsole)
    , m_countdown(countdown)
{
}

// `nummer` must be 1..5, since the index is nummer - 1: 1 gives the first taunt, and 0 or 6 make
// at() throw std::out_of_range.
const QString &Versuch::spruch(int nummer)
{
    static const std::array<QString, 5> sprueche = {
        QStringLiteral("Tja das Quiz ist wohl zu schwer für dich"),
        QStringLiteral("Du wirst das Grübelturm nie schaffen, aber versuch es ruhig"),
        QStringLiteral("Sind die Fragen zu schwer oder bist du zu dumm?"),
        QStringLiteral("Wissolant ist zu schwer für dich, oder?"),
        QStringLiteral("Nicht so einfach wie du gedacht hast, nicht wahr?"),
    };
    return sprueche.at(nummer - 1);
}

void Versuch::UpdateRekord()
{
    Spielstand &s = m_stand;
    // Nothing changes unless Rekordbuch::schlaegt finds that the current score beats the stored
    // highscore.
    if (!Rekordbuch::schlaegt(s.Punktestand.wert(), s.Rekord.wert()))
        return;
    // The highscore is kept as decimal text, so the score is converted first, and the book
    // receives exactly the string the field now holds.
    s.Rekord.setze(QString::number(s.Punktestand.wert()));
    m_rekordbuch.speichereRekord(s.Rekord.wert());
    // The holder changes only together with the highscore: the current player's name replaces it.
    s.Rekordhalter.setze(s.Spieler.wert());
    m_rekordbuch.speichereRekordhalter(s.Rekordhalter.wert());
}

void Versuch::zaehle()
{
    Feld<int> &versuche = m_stand.Versuche;
    // The count stops rising at Rekordbuch::MaxVersuche but is stored on every call, so at the cap
    // the same value is written again.
    if (versuche.wert() < Rekordbuch::MaxVersuche)
        versuche.erhoehe();
    m_rekordbuch.speichereVersuche(versuche.wert());
}

// Checks the highscore before the screen changes, then reseeds and draws a taunt number into
// Spruch through ziehung::spruch, and shows its text from spruch().
void Versuch::niederlage()
{
    Form1Ui &ui = m_ui;
    UpdateRekord();
    versteckeAntworten(ui);
    ui.Line1->hide();
    m_zufall.reseed();
    m_stand.Spruch.setze(ziehung::ziehe(m_zufall, ziehung::spruch()));
    ui.Label1->setText(spruch(m_stand.Spruch.wert()));
    // Positions in twips: Image47 goes to 3120 and Image49 to 5880 from the left, each before it
    // is shown.
    twips::setzeLinks(ui.Image47, 3120);
    ui.Image47->show();
    twips::setzeLinks(ui.Image49, 5880);
    ui.Image49->show();
    ui.Label2->setText(QStringLiteral("Verloren"));
    ui.Image44->show();
    ui.Image45->show();
    // Pictures 1..20 are reached by number through ui.bild(n), and all of them are hidden on a
    // defeat.
    for (int n = 1; n <= 20; ++n)
        ui.bild(n)->hide();
    ui.Image42->hide();
    ui.Image43->hide();
}

void Versuch::sieg()
{
    Form1Ui &ui = m_ui;
    UpdateRekord();
    versteckeAntworten(ui);
    // The trophy cursor stays on the window until neuerVersuch unsets it.
    m_fenster.setCursor(Bilder::pokal());
    ui.Label1->setText(siegText());
    ui.Label2->setFarbe(QColor(farbeAusBgr(gestaltung::Gelb)));
    // Only the stored count starts again; the screen still shows how many it took.
    m_rekordbuch.loescheVersuche();
    ui.Text9->show();
    ui.Line1->hide();
    ui.Label2->setText(versucheText());
    ui.Image42->hide();
    ui.Image43->hide();
    ui.Image44->show();
    twips::setzeLinks(ui.Image47, 4560);
    ui.Image45->show();
    ui.Image64->show();
    ui.Image65->show();
    // Timer5 leads to nachDemSieg, which checks the highscore a second time.
    ui.Timer5->start();
}

void Versuch::nachDemSieg()
{
    Form1Ui &ui = m_ui;
    ui.Image40->hide();
    // Stopping Timer5 here makes the after-victory step run once for each start.
    ui.Timer5->stop();
    // Now with the stake of task 15, or 0 if a new attempt has already begun.
    UpdateRekord();
    ui.Image47->show();
}

void Versuch::neuerVersuch()
{
    Form1Ui &ui = m_ui;
    Spielstand &s = m_stand;
    // Closes the cheat console, puts Image55 back at 4320/4680 twips and enables the three bonus
    // pictures again.
    m_konsole.schliessen(true);
    ui.Text9->hide();
    ui.Image65->hide();
    ui.Image55->show();
    twips::bewege(ui.Image55, 4320, 4680);
    for (Bild *b : {ui.Image51, ui.Image52, ui.Image53})
        b->setEnabled(true);
    ui.Image37->show();
    for (Bild *b : {ui.Image41, ui.Image44, ui.Image45, ui.Image64})
        b->hide();
    for (Beschriftung *l : {ui.Label14, ui.Label19, ui.Label20, ui.Label22, ui.Label25, ui.Label24})
        l->hide();
    twips::setzeLinks(ui.Image47, 240);
    twips::setzeLinks(ui.Image49, 8640);
    ui.Image49->show();
    ui.Line1->hide();
    // The countdown is reset and Fragen, ZufallFrage, Verloren and BonusTakt go back to 0.
    // Versuche, Punktestand and Rekord are not touched here.
    m_countdown.setzeZurueck();
    s.Fragen.setze(0);
    s.ZufallFrage.setze(0);
    s.Verloren.setze(0);
    s.BonusTakt.setze(0);
    ui.Label1->setText(QStringLiteral("Der nächste Versuch"));
    ui.Label2->setText(QString());
    ui.Label18->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui.Label18->setText(gestaltung::bonusText());
    // Removes the trophy cursor that sieg set on the window.
    m_fenster.unsetCursor();
}
