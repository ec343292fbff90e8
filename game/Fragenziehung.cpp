// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fragenziehung.h"

#include "Aufgabenfolge.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "CheatKonsole.h"
#include "Countdown.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Knopf.h"
#include "Linie.h"
#include "Spielstand.h"
#include "Ziehung.h"
#include "Zufall.h"

namespace {

// Answers are shown letter for letter; a '&' must not turn into an access key.
QString alsBeschriftung(const QString &antwort)
{
    // Works on a copy and doubles every '&', so an answer like "A&B" shows as written instead of
    // underlining B as an access key.
    QString t = antwort;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

Fragenziehung::Fragenziehung(Form1Ui &ui, Spielstand &stand, Zufall &zufall, CheatKonsole &konsole,
                             Aufgabenfolge &aufgaben, Countdown &countdown)
    : m_ui(ui)
    , m_stand(stand)
    , m_zufall(zufall)
    , m_konsole(konsole)
    , m_aufgaben(aufgaben)
    , m_countdown(countdown)
{
}

// The display is filled from the field after it is set, so it shows exactly the value stored.
void Fragenziehung::zieheEinsatz(int k)
{
    m_stand.Punkte.setze(ziehung::ziehe(m_zufall, ziehung::einsatz(k)));
    m_ui.Label20->setText(QString::number(m_stand.Punkte.wert()));
}

void Fragenziehung::naechsteAufgabe(Bild *geklickt)
{
    Form1Ui &ui = m_ui;
    Spielstand &s = m_stand;
    const int k = s.Fragen.wert();
    // Fragen of 0 (no task yet) or 16 (all answered) leaves the click without effect.
    if (k < 1 || k > 15)
        return;

    m_konsole.schliessen(true);
    ui.Line1->hide();
    // Stake and layout share one reseed, the question gets its own.
    m_zufall.reseed();
    zieheEinsatz(k);
    s.Buttons.setze(ziehung::ziehe(m_zufall, ziehung::buttons()));
    // Tasks whose E..H range is empty keep the previous Buttons2 value.
    if (ziehung::buttons2(k).n > 0)
        s.Buttons2.setze(ziehung::ziehe(m_zufall, ziehung::buttons2(k)));
    m_zufall.reseed();
    // The id is stored before the question is presented, so the answer check can read it from the
    // game state.
    s.ZufallFrage.setze(ziehung::ziehe(m_zufall, ziehung::kennungen(k)));
    ui.Label2->setText(ziehung::titel(k));
    // Visibility changes are cumulative: the buttons keep whatever state the last listed task left
    // them in.
    setzeSichtbarkeit(k);
    ui.Image40->hide();
    m_aufgaben.oeffnePanel(k);
    praesentiere(ui, k, s.ZufallFrage.wert());
    geklickt->hide();
    m_countdown.setzeZurueck();
    // Hides pictures 1..20, the photographs that task 4 may have shown, so none stays on screen
    // into the later tasks.
    if (k >= 5 && k <= 8) {
        for (int n = 1; n <= 20; ++n)
            ui.bild(n)->hide();
    }
}

// Only the listed tasks change buttons. C and D go at task 3 and return at 4, D goes at 10 and
// returns at 11, E and F appear at 14, and E..H all show at 15.
void Fragenziehung::setzeSichtbarkeit(int k)
{
    Form1Ui &ui = m_ui;
    switch (k) {
    case 3:
        ui.Commandc->hide();
        ui.Commandd->hide();
        break;
    case 4:
        ui.Commandc->show();
        ui.Commandd->show();
        break;
    case 10:
        ui.Commandd->hide();
        break;
    case 11:
        ui.Commandd->show();
        break;
    case 14:
        ui.Commande->show();
        ui.Commandf->show();
        break;
    case 15:
        for (Knopf *b : {ui.Commande, ui.Commandf, ui.Commandg, ui.Commandh})
            b->show();
        break;
    default:
        break;
    }
}

// Draws task 1's question with its own reseed, then shows answer buttons A..D, the first four.
void Fragenziehung::ersteFrage()
{
    m_zufall.reseed();
    m_stand.ZufallFrage.setze(ziehung::ziehe(m_zufall, ziehung::kennungen(1)));
    praesentiere(m_ui, 1, m_stand.ZufallFrage.wert());
    for (int i = 0; i < 4; ++i)
        m_ui.antwort(i)->show();
}

void Fragenziehung::praesentiere(Form1Ui &ui, int k, int n)
{
    const Quizfrage *frage = Fragenkatalog::finde(k, n);
    if (!frage)
        return;
    ui.Label1->setText(frage->Fragetext);
    // Writes only as many answers as both the task uses and the record holds. Any further button
    // keeps its earlier text.
    const int inBenutzung = qMin(Fragenkatalog::knoepfeInBenutzung(k), int(frage->Antworten.size()));
    for (int i = 0; i < inBenutzung; ++i)
        ui.antwort(i)->setText(alsBeschriftung(frage->Antworten.at(i)));
    // Only task 4 shows a photograph, and only for numbers 1..20. Any other value shows none.
    if (k == 4 && frage->Foto >= 1 && frage->Foto <= 20)
        ui.bild(frage->Foto)->show();
}
