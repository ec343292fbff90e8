// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Antwortpruefung.h"

#include "Abdeckung.h"
#include "Bild.h"
#include "Form1Ui.h"
#include "Knopf.h"
#include "Spielstand.h"
#include "Urteil.h"

#include <QTimer>

Antwortpruefung::Antwortpruefung(Form1Ui &ui, Spielstand &stand)
    : m_ui(ui)
    , m_stand(stand)
{
}

void Antwortpruefung::klick(int index)
{
    Form1Ui &ui = m_ui;
    Spielstand &s = m_stand;

    // Only a button the player can see and reach answers, and only while
    // its task's countdown runs: a covered or stale button, reached by
    // keyboard or accessibility, must not answer a second time.
    if (!ui.Timer3->isActive() || !abdeckung::bedienbar(ui.antwort(index)))
        return;

    // The raise runs the next task's panel, the victory or the defeat right
    // here, before the stake is counted: the victory's highscore check must
    // see the score without the stake of task 15.
    if (urteil::richtig(s.ZufallFrage.wert(), index)) {
        ui.Image40->show();
        s.Fragen.erhoehe();
    } else {
        ui.Image41->show();
        s.Verloren.erhoehe();
    }

    if (!ui.Image40->isHidden())
        s.Punktestand.setze(s.Punktestand.wert() + s.Punkte.wert());
    ui.Timer3->stop();
    for (int i = 0; i < 6; ++i)
        ui.antwort(i)->setEnabled(false);
    ui.Commandg->hide();
    ui.Commandh->hide();
    if (s.Fragen.wert() == 15) {
        ui.Commande->hide();
        ui.Commandf->hide();
    }
    switch (urteil::weiter(s.Fragen.wert(), s.Verloren.wert())) {
    case urteil::Weiter::BisAcht:
        ui.Image42->show();
        break;
    case urteil::Weiter::AbNeun:
        ui.Image43->show();
        break;
    case urteil::Weiter::Keins:
        break;
    }
}
