#include "Anmeldung.h"

#include "Aufgabenfolge.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Form1Ui.h"
#include "Gestaltung.h"
#include "Fragenziehung.h"
#include "Rahmen.h"
#include "Spielstand.h"
#include "Takte.h"
#include "Textfeld.h"
#include "Twips.h"
#include "Versuch.h"
#include "Ziehung.h"
#include "Zufall.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

const QString Vorgabe = QStringLiteral("unbekannt");

// Keys that type something, Backspace, Enter and Escape included; moving the
// cursor or the focus types nothing.
bool tippt(const QKeyEvent *taste)
{
    switch (taste->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !taste->text().isEmpty();
    }
}

} // namespace

Anmeldung::Anmeldung(Form1Ui &ui, Spielstand &stand, Zufall &zufall, Versuch &versuch, Fragenziehung &ziehung,
                     Aufgabenfolge &aufgaben)
    : m_ui(ui)
    , m_stand(stand)
    , m_zufall(zufall)
    , m_versuch(versuch)
    , m_ziehung(ziehung)
    , m_aufgaben(aufgaben)
{
    ui.Text12->installEventFilter(this);
}

bool Anmeldung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_ui.Text12 && ereignis->type() == QEvent::KeyPress
        && tippt(static_cast<QKeyEvent *>(ereignis)) && m_namensTaste)
        m_namensTaste();
    // The key itself is left to the field.
    return false;
}

void Anmeldung::namensTaste()
{
    // Only the untouched default goes; a name from an earlier attempt is edited.
    if (m_ui.Text12->text() == Vorgabe)
        m_ui.Text12->clear();
}

void Anmeldung::bestaetige()
{
    Form1Ui &ui = m_ui;
    m_stand.Spieler.setze(ui.Text12->text());
    gestaltung::panelOeffnen(ui.Frame5);
    ui.Frame4->hide();
}

void Anmeldung::bonusGewaehlt()
{
    Form1Ui &ui = m_ui;
    Spielstand &s = m_stand;
    // The number on the picture plays no part: all three draw alike.
    m_zufall.reseed();
    s.BonusWahl.setze(ziehung::ziehe(m_zufall, ziehung::bonus()));
    s.Punktestand.setze(s.Punktestand.wert() + ziehung::bonusPunkte(s.BonusWahl.wert()));
    for (Bild *b : {ui.Image51, ui.Image52, ui.Image53})
        b->setEnabled(false);
    ui.Timer4->start();
}

void Anmeldung::tick()
{
    Form1Ui &ui = m_ui;
    Spielstand &s = m_stand;
    s.BonusTakt.erhoehe();
    const takte::Bonus folge = takte::bonus(s.BonusTakt.wert());
    if (folge.gewinnZeigen) {
        ui.Label18->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui.Label18->setText(QStringLiteral("Punkte hast du gewonnen"));
        ui.Label19->setText(QString::number(s.Punktestand.wert()));
        ui.Label19->show();
    }
    if (folge.beenden)
        beendeBonus();
}

void Anmeldung::beendeBonus()
{
    Form1Ui &ui = m_ui;
    Spielstand &s = m_stand;
    ui.Timer4->stop();
    gestaltung::panelSchliessen(ui.Frame5);
    for (Beschriftung *l : {ui.Label25, ui.Label24, ui.Label14, ui.Label20, ui.Label22})
        l->show();
    m_zufall.reseed();
    m_ziehung.zieheEinsatz(1);
    // Stored before Fragen moves, so an attempt broken off in task 1 still counts.
    m_versuch.zaehle();
    for (Bild *b : {ui.Image37, ui.Image47, ui.Image49})
        b->hide();
    ui.Label2->setText(ziehung::titel(1));
    // Same sequence as the stake, no new reseed.
    s.Buttons.setze(ziehung::ziehe(m_zufall, ziehung::buttons()));
    s.Fragen.erhoehe();
    m_aufgaben.oeffnePanel(1);
    m_ziehung.ersteFrage();
}
