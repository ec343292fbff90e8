// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aufgabenfolge.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Countdown.h"
#include "Form1Ui.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Takte.h"
#include "Urteil.h"
#include "Twips.h"

#include <QTimer>

#include <array>

namespace {

// Returns a function-local static table of the 15 tasks in task order, built on the first call, so
// index 0 is task 1. Each row holds the picture number inside the panel, the title, the
// explanation and the explanation's colour as 0x00BBGGRR, which schreibePanel turns into a QColor
// through farbeAusBgr.
const std::array<Aufgabenfolge::Aufgabe, 15> &aufgaben()
{
    // The picture numbers run one per task: tasks 1..8 use 22..29, the range panel(false) hides on
    // closing, and tasks 9..15 use 30..36, the range of panel(true).
    static const std::array<Aufgabenfolge::Aufgabe, 15> tabelle = {{
        {22, QStringLiteral("1. Aufgabe"), QStringLiteral("Du mußt einfach die Frage lösen, indem du auf einer der 4 Antwortmöglichkeiten klickst."), 0x000000FF},
        {23, QStringLiteral("2. Aufgabe"), QStringLiteral("Finde zu dem oben stehendem Wort den passenden Partner oder auch den einzigen nicht passenden Partner. Es gibt 4 Möglichkeiten"), 0x00FF00FF},
        {24, QStringLiteral("3. Aufgabe"), QStringLiteral("Ganz einfach: Du mußt nur wissen, ob es den Rerkord gibt oder nicht. Also nur 2 Antwortmöglichkeiten."), 0x0080FF80},
        {25, QStringLiteral("4. Aufgabe"), QStringLiteral("Es erscheint gleich ein Bild von einem Prominenten und du mußt erraten wer es ist, indem du auf einer der 4 Antworten klickst"), 0x00E0E0E0},
        {26, QStringLiteral("5. Aufgabe"), QStringLiteral("Es wird eine Frage gestellt, bei der der Anfangsbuchstabe des gesuchten Begriffs angegeben ist. Es gibt also 4 Antwortmöglichkeiten mit dem selben Anfangsbuchstaben."), 0x0000FFFF},
        {27, QStringLiteral("6. Aufgabe"), QStringLiteral("Eine Frage zum Thema Computer."), 0x00FF8080},
        {28, QStringLiteral("7. Aufgabe"), QStringLiteral("Jeopardy kennen sie bestimmt aus dem Fernsehen. Es wird ihnen eine Antwort gestellt und sie müssen die Frage herausfinden."), 0x000000FF},
        {29, QStringLiteral("8. Aufgabe"), QStringLiteral("Jetzt kommt WERBUNG. Es erscheinen nun unvollständige Werbeslogen, die sie vervollständigen müssen."), 0x000080FF},
        {30, QStringLiteral("9. Aufgabe"), QStringLiteral("Es kommen Fragen zum Thema Tiere."), 0x00FF8080},
        {31, QStringLiteral("10. Aufgabe"), QStringLiteral("Können sie gut schätzen? Denn nun kommt eine Aussage mit einer Zahl und sie müssen sagen, ob die Zahl stimmt, kleiner sein muss oder in Wirklichkeit größer ist."), 0x00008000},
        {32, QStringLiteral("11. Aufgabe"), QStringLiteral("Bei dieser Frage sollten sie ein Sportexperte sein um die Frage zu lösen. Also Fragen zum Thema Sport."), 0x0000C0C0},
        {33, QStringLiteral("12. Aufgabe"), QStringLiteral("Nun kommt wieder etwas leichteres. Sie müssen nur einen unvollständigen Spruch vervollständigen."), 0x00FF00FF},
        {34, QStringLiteral("13. Aufgabe"), QStringLiteral("Was ist falsch? Es wird ihnen ein Rekord gezeigt, wo ein Detail falsch ist. Sie müssen also nur sagen was falsch ist."), 0x00FF8080},
        {35, QStringLiteral("14. Aufgabe"), QStringLiteral("Sehr gut, aber jetzt kommt die unmögliche Frage mit 6 möglichen Antworten, von denen nur eine richtig ist."), 0x00FFFF00},
        {36, QStringLiteral("15. Aufgabe"), QStringLiteral("Super, sie haben die unmögliche Frage mit sehr viel Glück beantwortet. Aber nun fliegen sie raus. Es gibt 8 mögliche Antworten."), 0x000000C0},
    }};
    return tabelle;
}

} // namespace

Aufgabenfolge::Aufgabenfolge(Form1Ui &ui, Feld<int> &takt1, Feld<int> &takt2, Countdown &countdown)
    : m_ui(ui)
    , m_takt1(takt1)
    , m_takt2(takt2)
    , m_countdown(countdown)
{
}

// The at() call checks the index: nummer 1 reads row 0, while 0 or 16 throw std::out_of_range
// instead of reading past the table, so callers must keep to 1..15.
const Aufgabenfolge::Aufgabe &Aufgabenfolge::aufgabe(int nummer)
{
    return aufgaben().at(nummer - 1);
}

// Gathers the widgets and counters of one of the two intro panels, so tick, schliesse,
// schreibePanel and oeffnePanel share one path. The takt member is a reference into the game
// state, so raising or resetting p.takt changes m_takt1 or m_takt2 itself.
Aufgabenfolge::Panel Aufgabenfolge::panel(bool zweites) const
{
    Form1Ui &ui = m_ui;
    if (zweites)
        return {ui.Frame2, ui.Timer2, m_takt2, ui.Image39, 30, 36, ui.Label9, ui.Label10};
    return {ui.Frame1, ui.Timer1, m_takt1, ui.Image38, 22, 29, ui.Label7, ui.Label8};
}

void Aufgabenfolge::schreibePanel(int n)
{
    // A number outside 1..15, such as 0 or 16, writes nothing, so this can be called for any value
    // of Fragen without reaching the throwing at().
    if (n < 1 || n > 15)
        return;
    const Aufgabe &a = aufgabe(n);
    // For task 9 this picks the second panel, shows picture 30, and writes the title and
    // explanation into Label9 and Label10 of Frame2.
    const Panel p = panel(urteil::zweitesPanel(n));
    // Only the task's own picture is shown; the panel itself stays closed until oeffnePanel.
    m_ui.bild(a.bild)->show();
    p.titel->setText(a.titel);
    p.erklaerung->setText(a.erklaerung);
    p.erklaerung->setFarbe(QColor(farbeAusBgr(a.farbe)));
}

// Opening writes no contents, so schreibePanel must already have filled the panel for the same n;
// the started timer then drives tick.
void Aufgabenfolge::oeffnePanel(int n)
{
    const Panel p = panel(urteil::zweitesPanel(n));
    gestaltung::panelOeffnen(p.rahmen);
    p.timer->start();
}

void Aufgabenfolge::tick(bool zweites)
{
    const Panel p = panel(zweites);
    // The seconds counter is raised in the game state before takte::panel decides, and
    // takte::panel turns that count into the two flags used below.
    p.takt.erhoehe();
    const takte::Panel folge = takte::panel(p.takt.wert());
    if (folge.weiterZeigen)
        p.weiter->show();
    // Reaching the close count runs the same closing as the skip picture does.
    if (folge.schliessen)
        schliesse(zweites);
}

void Aufgabenfolge::schliesse(bool zweites)
{
    const Panel p = panel(zweites);
    gestaltung::panelSchliessen(p.rahmen);
    // Buttons the task does not use stay hidden, so enabling them does no harm.
    for (int i = 0; i < 8; ++i)
        m_ui.antwort(i)->setEnabled(true);
    // The counter goes back to 0 so the panel's next opening counts from the start, and the timer
    // stops so no tick arrives after closing.
    p.takt.setze(0);
    p.timer->stop();
    p.weiter->hide();
    // Hides the panel's whole picture range, for example 22..29, not only the current task's
    // picture, so no earlier picture lingers.
    for (int n = p.erstesBild; n <= p.letztesBild; ++n)
        m_ui.bild(n)->hide();
    // The task's countdown starts only here, after its panel has closed.
    m_countdown.starte();
}
