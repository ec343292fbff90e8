// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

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

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

const QString Vorgabe = QStringLiteral("unbekannt");

// Keys that type something, Backspace and Escape included; moving the
// cursor or the focus types nothing, and Return confirms the name as it is.
bool tippt(const QKeyEvent *taste)
{
    switch (taste->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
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
    connect(ui.Text12, &QLineEdit::textEdited, this, &Anmeldung::eingefuegt);
}

bool Anmeldung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt != m_ui.Text12)
        return false;
    if (ereignis->type() == QEvent::KeyPress && tippt(static_cast<QKeyEvent *>(ereignis)) && m_namensTaste)
        m_namensTaste();
    // A dead key or an input method delivers its character as a commit.
    if (ereignis->type() == QEvent::InputMethod
        && !static_cast<QInputMethodEvent *>(ereignis)->commitString().isEmpty())
        namensTaste();
    // Whatever this event does to the text, it starts from this.
    m_vorher = m_ui.Text12->text();
    // The event itself is left to the field.
    return false;
}

void Anmeldung::eingefuegt(const QString &neu)
{
    // Text that arrives without a typing key (an input-method commit, a
    // paste by keys, menu or middle button, a drop) replaces the untouched
    // default just as the first typed key does.
    if (m_vorher != Vorgabe)
        return;
    const QString &alt = m_vorher;
    int vorn = 0;
    while (vorn < alt.size() && vorn < neu.size() && alt.at(vorn) == neu.at(vorn))
        ++vorn;
    int hinten = 0;
    while (vorn + hinten < alt.size() && vorn + hinten < neu.size()
           && alt.at(alt.size() - 1 - hinten) == neu.at(neu.size() - 1 - hinten))
        ++hinten;
    const QString neuerText = neu.mid(vorn, neu.size() - vorn - hinten);
    m_vorher = neu;
    if (neuerText.isEmpty())
        return; // only deleted
    m_ui.Text12->setText(neuerText);
    m_vorher = neuerText;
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
