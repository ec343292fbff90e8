// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1Ui.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Fenster.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "Twips.h"

#include <QTimer>

namespace {

// Stacking: pictures lie lowest, labels and lines above them, buttons and
// text fields above those, and the panels over all, so a panel hides the
// task behind it and text stays readable on the pictures.

Bild *neuesBild(QWidget *eltern, int nummer, const char *datei, bool gestreckt, int l, int o, int b, int h)
{
    // setupUi later reads the number back from this name with mid(5) to index m_bilder, so the
    // "Image" prefix must stay five characters long.
    const QByteArray name = "Image" + QByteArray::number(nummer);
    return fenster::bild(eltern, name.constData(), datei, gestreckt, l, o, b, h);
}

// The label is named "Label<nummer>"; `farbe` is given as 0x00BBGGRR, the form farbeAusBgr reads.
Beschriftung *label(QWidget *eltern, int nummer, int l, int o, int b, int h, qreal pt, unsigned farbe,
                    const QString &text = QString(), Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    const QByteArray name = "Label" + QByteArray::number(nummer);
    return fenster::label(eltern, name.constData(), l, o, b, h, pt, farbe, text, ausrichtung);
}

// `schrift` and `hintergrund` are 0x00BBGGRR colours. A read-only field only shows values, so it
// also leaves the Tab chain; a Fokuswaechter built afterwards records that NoFocus and never hands
// focus to it.
Textfeld *textfeld(QWidget *eltern, int nummer, int l, int o, int b, int h, qreal pt, unsigned schrift,
                   unsigned hintergrund, bool nurLesen, Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto *w = new Textfeld(eltern);
    w->setObjectName(QStringLiteral("Text%1").arg(nummer));
    twips::setze(w, l, o, b, h);
    w->setFont(arial(pt));
    w->setFarben(QColor(farbeAusBgr(schrift)), QColor(farbeAusBgr(hintergrund)));
    w->setReadOnly(nurLesen);
    // The vertical centring is always added; the caller chooses only the horizontal alignment.
    w->setAlignment(ausrichtung | Qt::AlignVCenter);
    if (nurLesen)
        w->setFocusPolicy(Qt::NoFocus);
    return w;
}

// Every panel is put at the same design place (PanelLinks, PanelWeg) and differs only in width and
// height; it starts hidden, so none covers the window until the game shows it.
Rahmen *rahmen(QWidget *eltern, int nummer, int b, int h)
{
    auto *w = new Rahmen(eltern);
    w->setObjectName(QStringLiteral("Frame%1").arg(nummer));
    twips::setze(w, gestaltung::PanelLinks, gestaltung::PanelWeg, b, h);
    w->hide();
    return w;
}

QTimer *timer(QObject *eltern, int nummer, int intervall)
{
    // The timer is created stopped, with only its interval set; whoever drives the game starts it.
    auto *t = new QTimer(eltern);
    t->setObjectName(QStringLiteral("Timer%1").arg(nummer));
    t->setInterval(intervall);
    return t;
}

// One task title picture: its Image number, the place and size handed to twips::setze, and whether
// it is stretched to that size.
struct Aufgabenbild
{
    int nummer;
    int l, o, b, h;
    bool gestreckt;
};

// The fifteen task title pictures, inside their intro panels.
constexpr Aufgabenbild Aufgabenbilder[] = {
    {22, 1320, 480, 7365, 2745, false}, {23, 1440, 240, 7170, 3060, true},
    {24, 1800, 240, 6360, 2925, false}, {25, 1800, 240, 6360, 2925, false},
    {26, 2040, 360, 6360, 2925, false}, {27, 1800, 240, 7050, 2925, false},
    {28, 1920, 240, 7095, 2985, true},  {29, 1800, 240, 7050, 2925, false},
    {30, 1680, 240, 7050, 2925, false}, {31, 2040, 240, 6360, 2925, false},
    {32, 1800, 240, 6690, 2940, true},  {33, 1800, 240, 7050, 2925, false},
    {34, 2160, 240, 6360, 2925, false}, {35, 1800, 240, 7170, 2940, true},
    {36, 1800, 240, 7050, 2940, true},
};

// The place and size of one window picture, in the units twips::setze takes.
struct Foto
{
    int l, o, b, h;
};

// Image1..Image20, shown at their own size.
constexpr Foto Fotos[] = {
    {7920, 3720, 2250, 3075}, {7800, 3600, 2580, 3225}, {7800, 3840, 2400, 2895},
    {8040, 3720, 1995, 3060}, {8160, 4080, 1800, 2205}, {8160, 4080, 1860, 2235},
    {8160, 3720, 1845, 3090}, {8040, 3840, 2070, 2610}, {8040, 3960, 2235, 2430},
    {7920, 3840, 2400, 2490}, {8040, 3840, 2175, 2760}, {7800, 3840, 2610, 2775},
    {7800, 3600, 2625, 3090}, {8160, 3840, 2010, 2505}, {7920, 3720, 1785, 3045},
    {8160, 3840, 2040, 2565}, {8160, 3840, 2130, 2595}, {8160, 3840, 2040, 2535},
    {8520, 4080, 1500, 1950}, {8040, 3960, 2205, 2340},
};

// Only the top-left corner is kept; every answer button gets the same size, 2295 by 615.
struct Antwortplatz
{
    int l, o;
};

// Design places; the layout picks move them before they are first shown.
constexpr Antwortplatz Antwortplaetze[] = {
    {1560, 4320}, {4320, 4320}, {1920, 5400}, {4320, 5400},
    {120, 4800},  {7920, 4800}, {120, 4320},  {120, 5400},
};

// Task title pictures `von`..`bis`-1 (0-based task index) inside their panel.
void aufgabenbilder(QWidget *panel, int von, int bis)
{
    for (int i = von; i < bis; ++i) {
        const Aufgabenbild &a = Aufgabenbilder[i];
        // The 0-based index picks both the table entry and the file: Frame2 passes 8..15, so it
        // gets Image30..Image36 from aufgabe09..aufgabe15.
        const QByteArray datei = QStringLiteral("aufgabe%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
        neuesBild(panel, a.nummer, datei.constData(), a.gestreckt, a.l, a.o, a.b, a.h);
    }
}

} // namespace

void Form1Ui::setupUi(QWidget *Form1)
{
    Form1->setObjectName(QStringLiteral("Form1"));
    // Children that set no font of their own inherit this one.
    Form1->setFont(arial(8.25));

    // Pictures on the window itself.
    for (int i = 0; i < 20; ++i) {
        // Fotos[i] holds the place of Image i+1, with file foto01..foto20; m_bilder is indexed by
        // picture number, and slot 0 is not filled here.
        const Foto &f = Fotos[i];
        // The temporary QByteArray from toLatin1() lives until the end of this full expression, so
        // the pointer from constData() stays valid for the whole neuesBild call.
        m_bilder[i + 1] = neuesBild(Form1, i + 1, QStringLiteral("foto%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                               false, f.l, f.o, f.b, f.h);
    }
    // The named members are filled from the array so that code can reach a picture either by name
    // or by number.
    Image1 = m_bilder[1]; Image2 = m_bilder[2]; Image3 = m_bilder[3]; Image4 = m_bilder[4];
    Image5 = m_bilder[5]; Image6 = m_bilder[6]; Image7 = m_bilder[7]; Image8 = m_bilder[8];
    Image9 = m_bilder[9]; Image10 = m_bilder[10]; Image11 = m_bilder[11]; Image12 = m_bilder[12];
    Image13 = m_bilder[13]; Image14 = m_bilder[14]; Image15 = m_bilder[15]; Image16 = m_bilder[16];
    Image17 = m_bilder[17]; Image18 = m_bilder[18]; Image19 = m_bilder[19]; Image20 = m_bilder[20];

    Image21 = neuesBild(Form1, 21, "logo", true, 1920, 120, 6255, 1905);
    Image40 = neuesBild(Form1, 40, "richtig", true, 1920, 2040, 6495, 2400);
    Image41 = neuesBild(Form1, 41, "falsch", true, 1920, 3720, 6255, 2400);
    Image42 = neuesBild(Form1, 42, "naechste_aufgabe", true, 240, 4920, 1785, 975);
    Image43 = neuesBild(Form1, 43, "naechste_aufgabe", true, 120, 4800, 1905, 975);
    Image44 = neuesBild(Form1, 44, "neuer_versuch", true, 8280, 5880, 2130, 1065);
    Image65 = neuesBild(Form1, 65, "winner", false, 2400, 4200, 5865, 1710);
    // CheatKonsole::wende shows Image56..59 only for the Christmas theme and Image60..63 only for
    // the ghost theme, looking them up by number, so these pictures must keep these numbers.
    Image56 = neuesBild(Form1, 56, "weihnachtsmann", false, 600, 1680, 480, 495);
    Image57 = neuesBild(Form1, 57, "schneemann", false, 9360, 1680, 480, 480);
    Image58 = neuesBild(Form1, 58, "zuckerstange", false, 1320, 3120, 480, 480);
    Image59 = neuesBild(Form1, 59, "geschenk", false, 8640, 3120, 480, 480);
    Image60 = neuesBild(Form1, 60, "kuerbis", false, 600, 1680, 480, 495);
    Image61 = neuesBild(Form1, 61, "mond", false, 9360, 1680, 480, 495);
    Image62 = neuesBild(Form1, 62, "gespenst", false, 1320, 3120, 480, 480);
    Image63 = neuesBild(Form1, 63, "totenkopf", false, 8640, 3120, 480, 480);
    Image37 = neuesBild(Form1, 37, "start", true, 4320, 5760, 2250, 1140);
    Image55 = neuesBild(Form1, 55, "spiel_infos_knopf", false, 4320, 4680, 2160, 585);
    Image47 = neuesBild(Form1, 47, "highscore", true, 360, 6360, 1890, 585);
    Image49 = neuesBild(Form1, 49, "infos", true, 8640, 6360, 1575, 585);
    Image64 = neuesBild(Form1, 64, "cheats_knopf", true, 120, 4800, 1995, 495);
    Image45 = neuesBild(Form1, 45, "ende", true, 240, 5880, 2130, 1140);
    // These three pictures get the blue arrow cursor instead of the default one.
    for (Bild *b : {Image37, Image42, Image43})
        b->setCursor(Bilder::blauerPfeil());

    // The countdown bar, full and yellow.
    Line1 = new Linie(Form1);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setBreite(2);
    Line1->setFarbe(QColor(farbeAusBgr(0x0000FFFF)));
    // The ends run from 2000 to 8000 at one height, so the full bar is 6000 wide.
    Line1->setEnden(2000, 2160, 8000, 2160);

    // Label1, Label2, Label24 and Label25 start in the colours of the "alltag" theme; typing that
    // code into the console sets these same values again.
    Label1 = label(Form1, 1, 1920, 2640, 6375, 1575, 15.75, 0x0000FF00, QString(), Qt::AlignHCenter);
    Label2 = label(Form1, 2, 2160, 2280, 7815, 375, 12, 0x0080FF80);
    Label24 = label(Form1, 24, 120, 480, 1695, 375, 15.75, 0x00008000);
    Label25 = label(Form1, 25, 120, 840, 1575, 495, 21.75, 0x0000C000, QString(), Qt::AlignHCenter);
    Label14 = label(Form1, 14, 8640, 480, 1695, 735, 14.25, 0x000000FF, QStringLiteral("Du spielst um"),
                    Qt::AlignHCenter);
    Label20 = label(Form1, 20, 8520, 1200, 735, 375, 15.75, 0x000080FF, QString(), Qt::AlignRight);
    Label22 = label(Form1, 22, 9360, 1200, 1095, 375, 15.75, 0x000000FF, QStringLiteral("Punkte"));

    // Answer buttons A..H.
    const char *buchstaben = "abcdefgh";
    // Answer buttons are named Commanda..Commandh and labelled "A:".."H:"; each takes its place
    // from Antwortplaetze[i].
    for (int i = 0; i < 8; ++i) {
        auto *k = new Knopf(Form1);
        k->setObjectName(QStringLiteral("Command%1").arg(QLatin1Char(buchstaben[i])));
        twips::setze(k, Antwortplaetze[i].l, Antwortplaetze[i].o, 2295, 615);
        k->setFont(arial(9.75));
        k->setFarbe(QColor(farbeAusBgr(0x00FFFF00)));
        k->setText(QStringLiteral("%1:").arg(QLatin1Char(char('A' + i))));
        m_antworten[i] = k;
    }
    Commanda = m_antworten[0]; Commandb = m_antworten[1]; Commandc = m_antworten[2]; Commandd = m_antworten[3];
    Commande = m_antworten[4]; Commandf = m_antworten[5]; Commandg = m_antworten[6]; Commandh = m_antworten[7];

    // The verdict pictures are opaque and must cover the status and message
    // lines (the victory text comes out when Timer5 hides 'Richtig'), but
    // not the answer buttons; the black foot of 'Richtig' must not cut into
    // 'Winner' in the two seconds both are shown.
    Image40->stackUnder(Commanda);
    Image41->stackUnder(Commanda);
    // Each stackUnder puts its picture directly under Commanda, so the order of these three lines
    // matters: Image65, placed last, ends over Image40 and Image41. The buttons made after
    // Commanda lie above all three.
    Image65->stackUnder(Commanda);

    // Read-only, so it has no focus.
    Text9 = textfeld(Form1, 9, 1320, 2160, 855, 375, 18, 0x0000FFFF, 0x00000000, true, Qt::AlignRight);
    Text9->hide(); // shown only on the victory screen
    // The console field that CheatKonsole shows on Q: editable, so it keeps its focus policy.
    Text10 = textfeld(Form1, 10, 120, 120, 1695, 285, 11.25, 0x00FFFFFF, 0x00FF0000, false);

    // Intro panel for tasks 1-8.
    Frame1 = rahmen(Form1, 1, 10335, 4575);
    // Image22..Image29 are made as children of Frame1; no pointer to them is kept until the
    // collection below.
    aufgabenbilder(Frame1, 0, 8);
    Image38 = neuesBild(Frame1, 38, "weiter", true, 8880, 3480, 1530, 780);
    Label7 = label(Frame1, 7, 120, 120, 1695, 375, 14.25, 0x00FF0000);
    Label8 = label(Frame1, 8, 1680, 3240, 6855, 1095, 12, 0x000000FF, QString(), Qt::AlignHCenter);

    // Intro panel for tasks 9-15.
    Frame2 = rahmen(Form1, 2, 10335, 4335);
    aufgabenbilder(Frame2, 8, 15);
    Image39 = neuesBild(Frame2, 39, "weiter", true, 8880, 3600, 1530, 705);
    Label9 = label(Frame2, 9, 120, 120, 1695, 375, 14.25, 0x00FF0000);
    Label10 = label(Frame2, 10, 1800, 3240, 6855, 1095, 12, 0x000000FF, QString(), Qt::AlignHCenter);

    // Highscore panel.
    Frame3 = rahmen(Form1, 3, 10335, 4935);
    Image46 = neuesBild(Frame3, 46, "der_beste", false, 2160, 360, 6150, 1830);
    Image48 = neuesBild(Frame3, 48, "zurueck", true, 3600, 3960, 2835, 840);
    Label13 = label(Frame3, 13, 240, 2280, 1335, 495, 21.75, 0x00FFFF00, QStringLiteral("Name"));
    Label17 = label(Frame3, 17, 4920, 2280, 1575, 495, 21.75, 0x00FF0000, QStringLiteral("Punkte"));
    Text15 = textfeld(Frame3, 15, 240, 3120, 4455, 615, 24, 0x00FFFF00, 0x00000000, true);
    // Both highscore fields are read-only, so no control in this panel takes the focus.
    Text14 = textfeld(Frame3, 14, 4800, 2880, 5055, 990, 48, 0x00FF0000, 0x00000000, true);

    // Name entry.
    Frame4 = rahmen(Form1, 4, 10335, 4935);
    Image50 = neuesBild(Frame4, 50, "weiter", true, 3480, 3840, 2130, 900);
    Label15 = label(Frame4, 15, 1080, 360, 7335, 735, 24, 0x0000FF00,
                    QStringLiteral("Bitte geben sie ihren Namen ein"));
    // Text12 is the only editable field inside any panel, so Frame4 is the panel whose opening
    // moves the focus into a text field through Fokuswaechter. It starts filled with "unbekannt".
    Text12 = textfeld(Frame4, 12, 1320, 2280, 6735, 615, 24, 0x00000000, 0x00C0FFC0, false, Qt::AlignHCenter);
    Text12->setText(QStringLiteral("unbekannt"));

    // Bonus chance.
    Frame5 = rahmen(Form1, 5, 10335, 4935);
    Image54 = neuesBild(Frame5, 54, "bonus_chance", false, 2640, 120, 4515, 1200);
    Image51 = neuesBild(Frame5, 51, "bonus1", false, 1560, 2880, 1245, 1200);
    Image52 = neuesBild(Frame5, 52, "bonus2", false, 4320, 2880, 1245, 1200);
    Image53 = neuesBild(Frame5, 53, "bonus3", false, 7560, 2880, 1245, 1200);
    Label18 = label(Frame5, 18, 720, 1560, 8655, 975, 14.25, 0x00FFFF00, gestaltung::bonusText(), Qt::AlignHCenter);
    Label19 = label(Frame5, 19, 120, 1560, 495, 375, 14.25, 0x000000FF);
    // Label19 starts hidden; it is shown only when needed.
    Label19->hide();
    Label23 = label(Frame5, 23, 3360, 3240, 255, 615, 24, 0x0000FF00, QStringLiteral(","));
    Label21 = label(Frame5, 21, 6000, 3240, 1215, 615, 24, 0x0000FF00, QStringLiteral("oder"));

    // The panels are raised after every other control of Form1 exists, so each covers all of them;
    // raised in this order, Frame5 ends topmost.
    for (Rahmen *r : {Frame1, Frame2, Frame3, Frame4, Frame5})
        r->raise();

    // findChildren searches recursively, so it also finds the task pictures inside the panels;
    // "Image30".mid(5) gives 30. The slots already filled are written again with the same
    // pointers.
    for (Bild *b : Form1->findChildren<Bild *>())
        m_bilder[b->objectName().mid(5).toInt()] = b;
    Image22 = m_bilder[22]; Image23 = m_bilder[23]; Image24 = m_bilder[24]; Image25 = m_bilder[25];
    Image26 = m_bilder[26]; Image27 = m_bilder[27]; Image28 = m_bilder[28]; Image29 = m_bilder[29];
    Image30 = m_bilder[30]; Image31 = m_bilder[31]; Image32 = m_bilder[32]; Image33 = m_bilder[33];
    Image34 = m_bilder[34]; Image35 = m_bilder[35]; Image36 = m_bilder[36];

    // Timer1 and Timer2 share the panel interval; none of the five is started here.
    Timer1 = timer(Form1, 1, gestaltung::IntervallPanel);
    Timer2 = timer(Form1, 2, gestaltung::IntervallPanel);
    Timer3 = timer(Form1, 3, gestaltung::IntervallCountdown);
    Timer4 = timer(Form1, 4, gestaltung::IntervallBonus);
    Timer5 = timer(Form1, 5, gestaltung::IntervallSieg);
}
