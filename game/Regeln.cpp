// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Regeln.h"

#include "Fenster.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Zentrieren.h"
#include "Ziehung.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A QPointer turns null when the rules window is destroyed, so the next zeige builds a fresh one.
// offen reads the same pointer.
QPointer<Regeln> s_regeln;

// Where each task's line of the points table stands: tasks 1-8 on the left,
// 9-15 on the right, each line as wide as its text needs.
struct Punktezeile
{
    // Left, top and width of a points line, in the same units as the other positions passed to
    // label. The height is fixed at 255.
    int l, o, b;
};

// Indexed by task minus one. The loop in setupUi reads ziehung::Aufgaben entries, so the table
// needs at least that many. In the right column, tasks 10, 14 and 15 get wider lines for their
// longer text.
constexpr Punktezeile Punktezeilen[] = {
    {120, 1680, 2535},  {120, 2040, 2535},  {120, 2400, 2535},  {120, 2760, 2535},  {120, 3120, 2535},
    {120, 3480, 2535},  {120, 3840, 2535},  {120, 4200, 2535},  {3840, 1680, 2535}, {3840, 2040, 2655},
    {3840, 2400, 2655}, {3840, 2760, 2655}, {3840, 3120, 2655}, {3840, 3480, 2775}, {3840, 3840, 2895},
};

// "1. Aufgabe      5-15 Punkte": the blanks line the ranges up under each other.
QString punktezeile(int aufgabe)
{
    // A range starts at `a` and holds `n` values, so the last one is a+n-1. For example, a = 5 and
    // n = 11 give "5-15". The task part is padded to 16 characters: "1. Aufgabe" gets 6 blanks,
    // and "10. Aufgabe" gets 5.
    const ziehung::Bereich einsatz = ziehung::einsatz(aufgabe);
    return QStringLiteral("%1. Aufgabe").arg(aufgabe).leftJustified(16)
        + QStringLiteral("%1-%2 Punkte").arg(einsatz.a).arg(einsatz.a + einsatz.n - 1);
}

} // namespace

Regeln *Regeln::zeige(QWidget *hauptfenster)
{
    return zeigeEinmal(s_regeln, hauptfenster);
}

Regeln *Regeln::offen()
{
    return nochOffen(s_regeln);
}

Regeln::Regeln(QWidget *parent)
    : QWidget(parent)
{
    // Title bar, system menu and close button only, with no minimise or maximise, plus a
    // fixed-size hint for Windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    fenster::grundform(this, "regeln", QStringLiteral("Spiel-Infos"), Breite, Hoehe);
    setupUi();

    connect(Label4, &Beschriftung::geklickt, this, &Regeln::Label4_Click);
    connect(Label23, &Beschriftung::geklickt, this, &Regeln::Label23_Click);
    connect(Label22, &Beschriftung::geklickt, this, &Regeln::Label22_Click);
    connect(Label24, &Beschriftung::geklickt, this, &Regeln::Label24_Click);
    connect(Command1, &QPushButton::clicked, this, &Regeln::Command1_Click);

    // Load: the main page alone.
    Frame1->hide();
    Frame2->hide();

    // Centred last, once the controls are built and the size is set.
    zentriere(this);
}

void Regeln::setupUi()
{
    using namespace fenster;

    Image1 = bild(this, "Image1", "spiel_infos_band", false, 1200, 120, 4515, 1200);
    Image2 = bild(this, "Image2", "spielname", true, 4200, 4680, 2640, 1485);

    Label1 = label(this, "Label1", 120, 1560, 6855, 1140, 12, gestaltung::Cyan,
                   QStringLiteral("Wissolant ist das Grübelturm und ist so gut wie unmöglich zu schaffen. Es  werden "
                                  "ihnen 15 Aufgaben gestellt, die sie zu lösen haben. Schaffen sie eine Aufgabe "
                                  "nicht, so sind sie sofort raus. Zum Schluss warten auf sie noch 2 Knüller."));
    Label2 = label(this, "Label2", 120, 2880, 6735, 855, 11.25, gestaltung::Hellblau,
                   QStringLiteral("Sollten sie aber wirklich alle Aufgaben richtig lösen, dann warten auf sie einige "
                                  "Überraschungen und sie können von sich sagen, dass sie das Grübelturm geschafft "
                                  "haben."),
                   Qt::AlignHCenter);
    // Label4 opens the points panel and Label23 the other rules. Both are links, not buttons.
    Label4 = link(this, "Label4", 1440, 4200, 975, 375, QStringLiteral("Punkte"));
    Label23 = link(this, "Label23", 3960, 4200, 1695, 375, QStringLiteral("andere Infos"));
    Label3 = label(this, "Label3", 2280, 5040, 1695, 375, 14.25, gestaltung::Cyan, QStringLiteral("Viel Glück !!!"));

    // The '&' in "&Zurück" makes Alt+Z the access key. A click closes the window.
    Command1 = new Knopf(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    twips::setze(Command1, 960, 5640, 1935, 495);
    Command1->setFont(arial(12));
    Command1->setFarbe(QColor(farbeAusBgr(gestaltung::Hellblau)));
    Command1->setText(QStringLiteral("&Zurück"));

    // The points.
    Frame1 = new Rahmen(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The starting position does not matter: Label4_Click moves the panel into place each time it
    // opens it.
    twips::setze(Frame1, 120, 6000, 6855, 4695);
    Label5 = label(Frame1, "Label5", 2040, 120, 2175, 495, 20.25, gestaltung::Gruen, QStringLiteral("Die Punkte"));
    Label21 = label(Frame1, "Label21", 120, 600, 6615, 975, 9.75, gestaltung::Hellgruen,
                    QStringLiteral("Hier sind die Punkte aufgelistet, die sie für die richtige Antwort der "
                                   "jeweiligen Frage bekommen. Die Punkte werden per Zufallsgenerator, aus dem "
                                   "Bereich der unten angezeigten Punkte ausgewählt. Um wieviel Punkte sie gerade "
                                   "spielen, steht oben rechts am Bildschirm."));
    // Names run Label6..Label20 for tasks 1..15 (i = 0 gives Label6). The loop bound must not
    // exceed the 15 slots of m_punkte.
    for (int i = 0; i < ziehung::Aufgaben; ++i) {
        const Punktezeile &z = Punktezeilen[i];
        const QByteArray name = "Label" + QByteArray::number(6 + i);
        m_punkte[i] = label(Frame1, name.constData(), z.l, z.o, z.b, 255, 9.75, gestaltung::Weiss, punktezeile(i + 1));
        // One line each; the blanks must not turn into a line break.
        m_punkte[i]->setWordWrap(false);
    }
    // Each panel has its own "zurück" link, which only hides it. The main page behind stays as it
    // was.
    Label22 = link(Frame1, "Label22", 3240, 4200, 975, 375, QStringLiteral("zurück"));

    // The other rules.
    Frame2 = new Rahmen(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // Like Frame1, it is only moved into place when opened, by Label23_Click.
    twips::setze(Frame2, 3120, 6000, 6855, 4695);
    Label25 = label(Frame2, "Label25", 120, 240, 615, 375, 14.25, gestaltung::Gruen, QStringLiteral("Zeit:"));
    Label26 = label(Frame2, "Label26", 840, 240, 6015, 1335, 11.25, gestaltung::Hellgruen,
                    QStringLiteral("Sie haben 30 Sekunden zeit die jeweilige Aufgabe zu beantworten. Dies wird ihnen "
                                   "durch eine Linie dargestellt, die immer kürzer wird. Ist sie ganz verschwunden, "
                                   "dann ist die Zeit um. Schaffen sie also eine Aufgabe nicht in der vorgegebenen "
                                   "Zeit dann ist das Spiel vorbei."));
    Label27 = label(Frame2, "Label27", 0, 1680, 1455, 375, 14.25, gestaltung::Gruen, QStringLiteral("Highscore:"));
    // Five lines in this font: level with its heading, like the other two
    // rules, so that they end above the bonus rule.
    Label28 = label(Frame2, "Label28", 1560, 1680, 5295, 1350, 11.25, gestaltung::Hellgruen,
                    QStringLiteral("Ihre höchste Punktzahl wird mit ihrem Namen im Highscoreteil gespeichert. "
                                   "Sollten sie oder ein anderer diese Punktzahl übertreffen, dann wird die alte "
                                   "Highscore gelöscht und die neue wird dort eingefügt."));
    Label29 = label(Frame2, "Label29", 0, 3120, 975, 375, 14.25, gestaltung::Gruen, QStringLiteral("Bonus:"));
    Label30 = label(Frame2, "Label30", 1080, 3120, 5775, 975, 11.25, gestaltung::Hellgruen,
                    QStringLiteral("Vor jedem Spiel, gibt es einen Bonus-Chance, bei der sie 100, 110 oder 120 Punkte "
                                   "gewinnen können. Anschließend beginnt dann das richtige Spiel."));
    Label24 = link(Frame2, "Label24", 3240, 4200, 975, 375, QStringLiteral("zurück"));

    // The panels lie over everything, the other rules over the points.
    Frame1->raise();
    Frame2->raise();
}

// Shows the points panel and moves it to left 120, top 1560, the top of the main text, so that it
// covers the text. Frame2 opens at the same spot.
void Regeln::Label4_Click()
{
    Frame1->show();
    twips::setzeOben(Frame1, 1560);
    twips::setzeLinks(Frame1, 120);
}

void Regeln::Label23_Click()
{
    Frame2->show();
    twips::setzeOben(Frame2, 1560);
    twips::setzeLinks(Frame2, 120);
}

// Only hides the panel. Its position stays until the next open sets it again.
void Regeln::Label22_Click()
{
    Frame1->hide();
}

void Regeln::Label24_Click()
{
    Frame2->hide();
}

void Regeln::Command1_Click()
{
    close();
}
