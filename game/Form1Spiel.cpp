// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The quiz handlers of the main window: each hands its event to the part of
// the flow that owns it.

#include "Form1.h"

#include "Anmeldung.h"
#include "Antwortpruefung.h"
#include "Aufgabenfolge.h"
#include "Bild.h"
#include "Countdown.h"
#include "Fragenziehung.h"
#include "Knopf.h"
#include "KnopfHover.h"
#include "KnopfLayout.h"
#include "CheatKonsole.h"
#include "Versuch.h"

#include <QTimer>

// Builds the quiz flow in dependency order: each object takes references to the ones built before
// it, so moving a line up breaks its constructor arguments. `m_konsole` is dereferenced here, so
// the cheat console must already exist.
void Form1::spielAufbauen()
{
    // The countdown comes first because the task sequence, the question draw and the attempt all
    // hold a reference to it.
    m_countdown = std::make_unique<Countdown>(ui.Line1, ui.Timer3, ui.Label1, m_stand.Verloren);
    m_aufgaben = std::make_unique<Aufgabenfolge>(ui, m_stand.Takt1, m_stand.Takt2, *m_countdown);
    m_ziehung = std::make_unique<Fragenziehung>(ui, m_stand, m_zufall, *m_konsole, *m_aufgaben, *m_countdown);
    m_pruefung = std::make_unique<Antwortpruefung>(ui, m_stand);
    m_versuch = std::make_unique<Versuch>(*this, ui, m_stand, m_zufall, m_rekordbuch, *m_konsole, *m_countdown);
    // The sign-in is built last, since it takes the attempt, the question draw and the task
    // sequence.
    m_anmeldung = std::make_unique<Anmeldung>(ui, m_stand, m_zufall, *m_versuch, *m_ziehung, *m_aufgaben);
    // Parented to the window, so Qt deletes it with the window; that is why it is a raw pointer
    // rather than a unique_ptr.
    m_hover = new KnopfHover(ui, this);

    // Fragen drives the game: 1..15 writes that task's panel, 16 (all fifteen answered) calls the
    // victory, and any other value, such as 0, does nothing.
    m_stand.Fragen.beiAenderung([this] {
        const int n = m_stand.Fragen.wert();
        if (n >= 1 && n <= 15)
            m_aufgaben->schreibePanel(n);
        else if (n == 16)
            m_versuch->sieg();
    });
    // Only the value 1 ends the attempt. A later rise to 2 or more does not call the defeat a
    // second time.
    m_stand.Verloren.beiAenderung([this] {
        if (m_stand.Verloren.wert() == 1)
            m_versuch->niederlage();
    });
    // Each new layout pick is applied to the buttons at once, so drawing Buttons or Buttons2 is
    // enough to rearrange them.
    m_stand.Buttons.beiAenderung([this] { KnopfLayout::setzeButtons(ui, m_stand.Buttons.wert()); });
    m_stand.Buttons2.beiAenderung([this] { KnopfLayout::setzeButtons2(ui, m_stand.Buttons2.wert()); });
}

// Must run after spielAufbauen, because it dereferences `m_anmeldung` and wires events to handlers
// that use the other flow objects.
void Form1::spielVerbinden()
{
    // Keys in the name field arrive through a callback from the sign-in, not a Qt signal, and are
    // routed back into it through Text12_KeyPress.
    m_anmeldung->beiNamensTaste([this] { Text12_KeyPress(); });
    connect(ui.Image50, &Bild::geklickt, this, &Form1::Image50_Click);
    connect(ui.Image51, &Bild::geklickt, this, &Form1::Image51_Click);
    connect(ui.Image52, &Bild::geklickt, this, &Form1::Image52_Click);
    connect(ui.Image53, &Bild::geklickt, this, &Form1::Image53_Click);
    connect(ui.Image38, &Bild::geklickt, this, &Form1::Image38_Click);
    connect(ui.Image39, &Bild::geklickt, this, &Form1::Image39_Click);
    connect(ui.Image42, &Bild::geklickt, this, &Form1::Image42_Click);
    connect(ui.Image43, &Bild::geklickt, this, &Form1::Image43_Click);
    connect(ui.Image44, &Bild::geklickt, this, &Form1::Image44_Click);
    connect(ui.Commanda, &Knopf::clicked, this, &Form1::Commanda_Click);
    connect(ui.Commandb, &Knopf::clicked, this, &Form1::Commandb_Click);
    connect(ui.Commandc, &Knopf::clicked, this, &Form1::Commandc_Click);
    connect(ui.Commandd, &Knopf::clicked, this, &Form1::Commandd_Click);
    connect(ui.Commande, &Knopf::clicked, this, &Form1::Commande_Click);
    connect(ui.Commandf, &Knopf::clicked, this, &Form1::Commandf_Click);
    connect(ui.Commandg, &Knopf::clicked, this, &Form1::Commandg_Click);
    connect(ui.Commandh, &Knopf::clicked, this, &Form1::Commandh_Click);
    connect(ui.Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(ui.Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
    connect(ui.Timer3, &QTimer::timeout, this, &Form1::Timer3_Timer);
    connect(ui.Timer4, &QTimer::timeout, this, &Form1::Timer4_Timer);
    connect(ui.Timer5, &QTimer::timeout, this, &Form1::Timer5_Timer);
}

void Form1::Text12_KeyPress() { m_anmeldung->namensTaste(); }
void Form1::Image50_Click() { m_anmeldung->bestaetige(); }
// All three bonus pictures call the same method, so which one is clicked makes no difference here.
void Form1::Image51_Click() { m_anmeldung->bonusGewaehlt(); }
void Form1::Image52_Click() { m_anmeldung->bonusGewaehlt(); }
void Form1::Image53_Click() { m_anmeldung->bonusGewaehlt(); }
void Form1::Timer4_Timer() { m_anmeldung->tick(); }

// The flag tells the task sequence which of its two intro panels is meant. Timer1 and Image38 pass
// false, Timer2 and Image39 pass true.
void Form1::Timer1_Timer() { m_aufgaben->tick(false); }
void Form1::Timer2_Timer() { m_aufgaben->tick(true); }
void Form1::Image38_Click() { m_aufgaben->schliesse(false); }
void Form1::Image39_Click() { m_aufgaben->schliesse(true); }
void Form1::Timer3_Timer() { m_countdown->tick(); }

// Both next-task pictures call the same method and pass themselves along, so that the clicked one
// can be hidden.
void Form1::Image42_Click() { m_ziehung->naechsteAufgabe(ui.Image42); }
void Form1::Image43_Click() { m_ziehung->naechsteAufgabe(ui.Image43); }
// Commanda..Commandh map to answer indices 0..7, in letter order.
void Form1::Commanda_Click() { m_pruefung->klick(0); }
void Form1::Commandb_Click() { m_pruefung->klick(1); }
void Form1::Commandc_Click() { m_pruefung->klick(2); }
void Form1::Commandd_Click() { m_pruefung->klick(3); }
void Form1::Commande_Click() { m_pruefung->klick(4); }
void Form1::Commandf_Click() { m_pruefung->klick(5); }
void Form1::Commandg_Click() { m_pruefung->klick(6); }
void Form1::Commandh_Click() { m_pruefung->klick(7); }

void Form1::UpdateRekord() { m_versuch->UpdateRekord(); }
// Timer5 runs the steps after a victory, and Image44 starts a new attempt.
void Form1::Timer5_Timer() { m_versuch->nachDemSieg(); }
void Form1::Image44_Click() { m_versuch->neuerVersuch(); }
