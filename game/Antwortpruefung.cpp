#include "Antwortpruefung.h"

#include "Abdeckung.h"
#include "Bild.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Knopf.h"
#include "Spielstand.h"

#include <QTimer>

Antwortpruefung::Antwortpruefung(Spielkontext &k)
    : m_k(k)
{
}

void Antwortpruefung::klick(int index)
{
    Form1Ui &ui = m_k.ui;
    Spielstand &s = m_k.stand;

    // Only a button the player can see and reach answers, and only while
    // its task's countdown runs: a covered or stale button, reached by
    // keyboard or accessibility, must not answer a second time.
    if (!ui.Timer3->isActive() || !abdeckung::bedienbar(ui.antwort(index)))
        return;

    // The raise runs the next task's panel, the victory or the defeat right
    // here, before the stake is counted: the victory's highscore check must
    // see the score without the stake of task 15.
    if (Fragenkatalog::Loesungen(s.ZufallFrage.wert()) == QChar(u'A' + index)) {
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
    const int fragen = s.Fragen.wert();
    if (fragen == 15) {
        ui.Commande->hide();
        ui.Commandf->hide();
    }
    if (fragen <= 8 && s.Verloren.wert() == 0)
        ui.Image42->show();
    if (fragen > 8 && fragen < 16 && s.Verloren.wert() == 0)
        ui.Image43->show();
}
