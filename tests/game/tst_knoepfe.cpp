// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer buttons: layouts, which buttons each task shows, what a
// question writes on them, and the hover colours.

#include "Spieltisch.h"


#include <QSet>

#include <cmath>

// Qt Test fixture: each private slot is a test function, and a slot named X_data feeds its rows to
// X, which runs once per row.
class TestKnoepfe : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before the first test function, so every window built
    // afterwards has the fonts registerSchriften sets up.
    void initTestCase() { registriereSchriften(); }

    void buttons_data();
    void buttons();
    void buttons2_data();
    void buttons2();
    void sichtbarkeit_data();
    void sichtbarkeit();
    void praesentation_data();
    void praesentation();
    void hover();
    void aussehen_data();
    void aussehen();
};

namespace {

using Plaetze = QList<QPoint>; // twips, A.. in order; (-1, -1): stays

// How a task's answer ends.
enum Ausgang { Richtig, Falsch, ZeitUm };

// Reads the left and top edges, in twips, of the four answer buttons at indices erster to erster +
// 3; erster 0 gives A..D in order, erster 4 the next four buttons. The caller must pass an index
// whose three successors also exist.
QList<QPoint> plaetze(Fensterteile &ui, int erster)
{
    // The list keeps button order, so it can be compared position by position with a Plaetze row.
    QList<QPoint> p;
    for (int i = erster; i < erster + 4; ++i)
        p << QPoint(twips::links(ui.antworten[i]), twips::oben(ui.antworten[i]));
    return p;
}

// Relative luminance and contrast ratio as used for legibility of text.
double leuchtdichte(QColor c)
{
    // Turns an 8-bit channel into a linear light value: at or below 0.03928 it scales by 1/12.92,
    // above that it follows the 2.4 power curve; 0 gives 0.0 and 255 gives 1.0.
    const auto kanal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1.0, black gives 0.0 and every colour lies in
    // between.
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

double kontrast(QColor a, QColor b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    // Brighter over darker, each plus 0.05, so the argument order does not matter: equal colours
    // give 1.0, and white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Registers Ausgang with the meta-type system; QTest::addColumn<Ausgang> and QFETCH need this to
// store and read the column.
Q_DECLARE_METATYPE(Ausgang)

void TestKnoepfe::buttons_data()
{
    QTest::addColumn<int>("wahl");
    QTest::addColumn<Plaetze>("erwartet");
    // Four places in twips. ol and orr share the upper row (y 4320), ul and ur the lower one (y
    // 5400); ol and ul sit at x 2640, orr and ur at x 5400.
    const QPoint ol(2640, 4320), orr(5400, 4320), ul(2640, 5400), ur(5400, 5400);
    // Each row lists where A, B, C and D land for a pick. Pick 1 keeps reading order, and the
    // other picks swap buttons: pick 4, for example, swaps A and D.
    QTest::newRow("1") << 1 << Plaetze{ol, orr, ul, ur};
    QTest::newRow("2") << 2 << Plaetze{orr, ol, ul, ur};
    QTest::newRow("3") << 3 << Plaetze{ul, orr, ol, ur};
    QTest::newRow("4") << 4 << Plaetze{ur, orr, ul, ol};
    QTest::newRow("5") << 5 << Plaetze{ol, orr, ur, ul};
    QTest::newRow("6") << 6 << Plaetze{ol, ul, orr, ur};
    QTest::newRow("7") << 7 << Plaetze{orr, ol, ur, ul};
    QTest::newRow("8") << 8 << Plaetze{ul, ur, ol, orr};
}

void TestKnoepfe::buttons()
{
    QFETCH(int, wahl);
    QFETCH(Plaetze, erwartet);

    // Drawn by the end of the bonus chance, as in a game.
    Spieltisch t;
    // The fourth argument is the layout pick; the others are the same fixed name, bonus, stake and
    // id as in the other tests.
    t.starte(QStringLiteral("Rita"), 1, 5, wahl, 1);
    QCOMPARE(t.stand().anordnung, wahl);
    QCOMPARE(plaetze(t.ui(), 0), erwartet);
    // Four distinct points: no two buttons share a place, so a row that repeats a place fails here
    // as well.
    QCOMPARE(QSet<QPoint>(erwartet.begin(), erwartet.end()).size(), 4);
    // Remembers where buttons 4..7 stand after task 1, so task 2 can be checked to leave them
    // alone.
    const QList<QPoint> e_h = plaetze(t.ui(), 4);

    // The same pick for task 2 runs no reaction and leaves them where they are.
    t.panelAbwarten();
    t.richtig();
    // Task 2's draw repeats the same layout pick, with 0 for the second pick, stake 10 and id 21.
    t.naechste(10, wahl, 0, 21);
    QCOMPARE(plaetze(t.ui(), 0), erwartet);
    // Neither A..D nor the four buttons after them moved.
    QCOMPARE(plaetze(t.ui(), 4), e_h);
}

void TestKnoepfe::buttons2_data()
{
    QTest::addColumn<int>("wahl");
    QTest::addColumn<Plaetze>("erwartet");
    // A marker, not a place: a (-1, -1) entry means the button keeps whatever place it had before
    // the draw.
    const QPoint bleibt(-1, -1);
    // ml and mr sit at the far left and far right edges (x 120 and 7920), halfway between the
    // upper and lower rows (y 4800). Picks 1 and 2 place only the first two of these buttons.
    const QPoint ml(120, 4800), mr(7920, 4800);
    const QPoint ol(120, 4320), orr(7920, 4320), ul(120, 5400), ur(7920, 5400);
    QTest::newRow("1") << 1 << Plaetze{ml, mr, bleibt, bleibt};
    QTest::newRow("2") << 2 << Plaetze{mr, ml, bleibt, bleibt};
    QTest::newRow("3") << 3 << Plaetze{orr, ur, ol, ul};
    QTest::newRow("4") << 4 << Plaetze{ur, orr, ul, ol};
    QTest::newRow("5") << 5 << Plaetze{ol, ur, orr, ul};
    QTest::newRow("6") << 6 << Plaetze{ul, ur, ol, orr};
}

void TestKnoepfe::buttons2()
{
    QFETCH(int, wahl);
    QFETCH(Plaetze, erwartet);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    // Picks 1 and 2 come with task 14, 3 to 6 with task 15.
    const int aufgabe = wahl <= 2 ? 14 : 15;
    t.starte(QStringLiteral("Wim"), 1, 5, 1, 1);
    // Playing to the task before and answering it right leaves the game one draw away from the
    // target task.
    t.spieleBis(aufgabe - 1);
    t.richtig();
    const QList<QPoint> vorher = plaetze(ui, 4);
    const QList<QPoint> aBisD = plaetze(ui, 0);
    // Draws the target task with aufgabenbuch's einsatz.a stake and kennungen.a id, layout 1 for
    // A..D, and wahl as the second pick.
    t.naechste(aufgabenbuch::aufgabe(aufgabe).einsatz.a, 1, wahl, aufgabenbuch::aufgabe(aufgabe).kennungen.a);
    QCOMPARE(t.stand().anordnungAussen, wahl);
    const QList<QPoint> nachher = plaetze(ui, 4);
    // bleibt entries take the position from before the draw: for pick 1, the third and fourth of
    // these buttons must not have moved.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(nachher.at(i), erwartet.at(i) == QPoint(-1, -1) ? vorher.at(i) : erwartet.at(i));
    // After the draw the four buttons still stand on four different places.
    QCOMPARE(QSet<QPoint>(nachher.begin(), nachher.end()).size(), 4);
    // A..D are not the second pick's business.
    QCOMPARE(plaetze(ui, 0), aBisD);
}

void TestKnoepfe::sichtbarkeit_data()
{
    // The screen state's own test has a row for every task and ending;
    // these are the ones where the window has the most to change.
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<Ausgang>("ausgang");
    QTest::newRow("task 8, right: the next picture of the second panel") << 8 << Richtig;
    QTest::newRow("task 14, right: E and F go") << 14 << Richtig;
    QTest::newRow("task 15, right: the victory") << 15 << Richtig;
    QTest::newRow("task 15, wrong") << 15 << Falsch;
    QTest::newRow("task 10, time-out") << 10 << ZeitUm;
}

// The window shows what the screen state says of the answer buttons and the
// next-task pictures, while the countdown runs and after the verdict; the
// answers are clicks.
void TestKnoepfe::sichtbarkeit()
{
    QFETCH(int, aufgabe);
    QFETCH(Ausgang, ausgang);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    QVERIFY(t.starte(QStringLiteral("Sam"), 1, 5, 1, 1));
    QVERIFY(t.spieleBis(aufgabe));
    // Compares every answer button with the screen state's masks, where bit i stands for button i
    // (0b11 means A and B). The enabled state is checked only for visible buttons. The failure
    // message names the moment and the button letter.
    const auto vergleiche = [&](const char *wann) {
        const Anzeige::Stand &a = t.anzeige().stand();
        for (int i = 0; i < Spiel::Antwortknoepfe; ++i) {
            Knopf *k = ui.antworten[i];
            const bool sichtbar = a.knoepfeSichtbar & (1 << i);
            const bool bedienbar = a.knoepfeBedienbar & (1 << i);
            if (k->isVisible() != sichtbar || (sichtbar && k->isEnabled() != bedienbar))
                QFAIL(qPrintable(QStringLiteral("%1: button %2 shown %3, usable %4").arg(QLatin1String(wann))
                                     .arg(QLatin1Char(char('A' + i))).arg(k->isVisible()).arg(k->isEnabled())));
        }
        QCOMPARE(ui.naechsteBisAcht->isVisible(), a.weiter == Anzeige::Panel::EinfuehrungBisAcht);
        QCOMPARE(ui.naechsteAbNeun->isVisible(), a.weiter == Anzeige::Panel::EinfuehrungAbNeun);
        QCOMPARE(ui.richtigBild->isVisible(), a.richtig);
        QCOMPARE(ui.falschBild->isVisible(), a.falsch);
        QCOMPARE(ui.countdownBalken->isVisible(), a.balken);
        QCOMPARE(ui.status->text(), a.status);
        QCOMPARE(ui.meldung->text(), a.meldung);
    };
    vergleiche("countdown");
    // Guards against a vacuous check: during the countdown at least one button is meant to be
    // shown.
    QVERIFY(t.anzeige().stand().knoepfeSichtbar != 0);

    switch (ausgang) {
    case Richtig:
        t.richtig();
        QCOMPARE(t.stand().aufgabe, aufgabe + 1);
        break;
    case Falsch:
        t.falsch();
        QVERIFY(t.verloren());
        break;
    case ZeitUm:
        // Feeds the countdown its full number of ticks at once, which ends the task by time-out.
        t.runde().countdown(takte::CountdownTakte);
        QVERIFY(t.verloren());
        break;
    }
    // The same comparison after the verdict, when buttons, pictures and text have changed.
    vergleiche("verdict");
}

void TestKnoepfe::praesentation_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("foto");
    // foto is the photograph's number, from 1 to 20, that must be shown; 0 means none.
    QTest::newRow("task 1, id 25") << 1 << 25 << 0;
    QTest::newRow("task 2, id 25") << 2 << 25 << 0;
    QTest::newRow("task 3, id 42") << 3 << 42 << 0;
    // Ids 61 and 80 cover both ends of the photograph range, 1 and 20.
    QTest::newRow("task 4, id 61") << 4 << 61 << 1;
    QTest::newRow("task 4, id 80") << 4 << 80 << 20;
    QTest::newRow("task 10, id 193") << 10 << 193 << 0;
    QTest::newRow("task 14, id 267") << 14 << 267 << 0;
    QTest::newRow("task 15, id 289") << 15 << 289 << 0;
}

void TestKnoepfe::praesentation()
{
    QFETCH(int, aufgabe);
    QFETCH(int, id);
    QFETCH(int, foto);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    // Only task 1 takes its id from starte. Later tasks start with id 1 and get their id from the
    // draw that leads into them.
    t.starte(QStringLiteral("Tom"), 1, 5, 1, aufgabe == 1 ? id : 1);
    QStringList vorherigeBeschriftungen;
    // Captions are saved just before the draw, so the buttons the new task leaves unused can be
    // shown to keep the text they had.
    if (aufgabe > 1) {
        t.spieleBis(aufgabe - 1);
        t.richtig();
        for (int i = 0; i < Spiel::Antwortknoepfe; ++i)
            vorherigeBeschriftungen << ui.antworten[i]->text();
        // Task 15 needs a second pick of 3 to 6, so it uses 3; the other tasks use 1.
        t.naechste(aufgabenbuch::aufgabe(aufgabe).einsatz.a, 1, aufgabe == 15 ? 3 : 1, id);
    }
    const Quizfrage *frage = Fragenkatalog::finde(aufgabe, id);
    QVERIFY(frage);
    QCOMPARE(ui.meldung->text(), frage->text);
    // A task shows as many buttons as its question has answers, and the first inBenutzung buttons
    // carry them in order. For task 1 there are no earlier captions, so the unused buttons are not
    // checked.
    const int inBenutzung = aufgabenbuch::aufgabe(aufgabe).knoepfe;
    QCOMPARE(frage->antworten.size(), inBenutzung);
    for (int i = 0; i < Spiel::Antwortknoepfe; ++i) {
        if (i < inBenutzung)
            QCOMPARE(ui.antworten[i]->text(), frage->antworten.at(i));
        else if (!vorherigeBeschriftungen.isEmpty())
            QCOMPARE(ui.antworten[i]->text(), vorherigeBeschriftungen.at(i)); // unused ones keep theirs
    }
    // n starts at 1, so foto 0 matches no photograph and every one must be hidden.
    for (int n = 1; n <= 20; ++n)
        QCOMPARE(ui.fotos[n - 1]->isVisible(), n == foto);

    // The right button wins whatever task showed the id.
    t.panelAbwarten();
    // A click on the right answer's button moves the game to the next task, whichever task the id
    // was shown in.
    t.klicke(rechterKnopf(aufgabe, id));
    QCOMPARE(t.stand().aufgabe, aufgabe + 1);
    QCOMPARE(t.verloren(), false);
    // The photograph stays while task 4 is answered; task 5's draw hides it.
    if (foto) {
        QVERIFY(ui.fotos[foto - 1]->isVisible());
        // The draw for task 5, with id 81.
        t.naechste(10, 1, 0, 81);
        QVERIFY(!ui.fotos[foto - 1]->isVisible());
    }
}

void TestKnoepfe::hover()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Uwe"), 1, 5, 1, 1);
    t.panelAbwarten();
    // The two back colours of an answer button. The aussehen rows show that a resting button uses
    // the cyan value and a button under the mouse the red one.
    const QColor rot = farbe(0x000000FF), cyan = farbe(0x00FFFF00);
    // Builds the letters of the red buttons, e.g. "B". Any button that is neither red nor cyan
    // adds '?', so an unexpected colour also fails the comparison.
    auto rote = [&] {
        QString s;
        for (int i = 0; i < Spiel::Antwortknoepfe; ++i) {
            const QColor c = ui.antworten[i]->farbe();
            if (c == rot)
                s += QLatin1Char(char('A' + i));
            else if (c != cyan)
                s += QLatin1Char('?');
        }
        return s;
    };
    // Without a point, the pointer goes to the widget's centre; (-1, -1) marks that default.
    auto bewege = [&](QWidget *w, QPoint p = QPoint(-1, -1)) {
        QTest::mouseMove(w, p == QPoint(-1, -1) ? w->rect().center() : p);
    };
    // (3, 470) must hit no child widget, so a move there reaches the window's own surface.
    const QPoint frei(3, 470);
    QCOMPARE(t.f->childAt(frei), nullptr);

    QCOMPARE(rote(), QString());
    bewege(ui.antworten[1]);
    QCOMPARE(rote(), QStringLiteral("B"));
    bewege(ui.antworten[2]);
    QCOMPARE(rote(), QStringLiteral("C"));
    // Status line, logo and score label leave the last button red. Only the free surface and the
    // message line clear it, as the next steps show.
    bewege(ui.status);
    QCOMPARE(rote(), QStringLiteral("C"));
    bewege(ui.logo);
    QCOMPARE(rote(), QStringLiteral("C"));
    bewege(ui.punkteAnzeige);
    QCOMPARE(rote(), QStringLiteral("C"));
    bewege(t.f.get(), frei);
    QCOMPARE(rote(), QString());
    bewege(ui.antworten[0]);
    QCOMPARE(rote(), QStringLiteral("A"));
    // A point near the message line's lower left corner, which also clears the red.
    bewege(ui.meldung, QPoint(5, ui.meldung->height() - 5));
    QCOMPARE(rote(), QString());

    // Answer on a red button, then on to the next-task picture.
    bewege(ui.antworten[rechterKnopf(1, 1)]);
    QTest::mouseClick(ui.antworten[rechterKnopf(1, 1)], Qt::LeftButton);
    QCOMPARE(rote(), QString(QLatin1Char(char('A' + rechterKnopf(1, 1)))));
    // Once answered, the clicked button stays red, and moving onto a wrong button changes nothing.
    bewege(ui.antworten[falscherKnopf(1, 1)]);
    QCOMPARE(rote(), QString(QLatin1Char(char('A' + rechterKnopf(1, 1)))));
    // A control that leaves its moves to the window is no free surface.
    QWidget fremd(t.f.get());
    fremd.setMouseTracking(true);
    fremd.setGeometry(600, 400, 40, 40);
    fremd.show();
    bewege(&fremd);
    QCOMPARE(rote(), QString(QLatin1Char(char('A' + rechterKnopf(1, 1)))));
    fremd.hide();
    // The next-task picture and the right-answer picture clear the red like the free surface does.
    bewege(ui.naechsteBisAcht);
    QCOMPARE(rote(), QString());
    bewege(ui.richtigBild, QPoint(3, 3));
    QCOMPARE(rote(), QString());

    // The name panel counts as well, on the next start screen.
    t.naechste(10, 1, 0, 21);
    t.panelAbwarten();
    t.falsch();
    klickeAuf(ui.neuerVersuchBild);
    klickeAuf(ui.startBild);
    QVERIFY(ui.namePanel->isVisible());
    // No button is under the pointer on the start screen, so one is turned red by hand to see the
    // name panel clear it.
    ui.antworten[3]->setFarbe(rot);
    QVERIFY(rote().contains(QLatin1Char('D')));
    bewege(ui.namePanel, QPoint(5, 5));
    QCOMPARE(rote(), QString());
}

void TestKnoepfe::aussehen_data()
{
    // flaeche is the back colour the button must show, and eingedrueckt whether it must be held
    // down.
    QTest::addColumn<QString>("zustand");
    QTest::addColumn<unsigned>("flaeche");
    QTest::addColumn<bool>("eingedrueckt");

    // The last two rows answer first: the clicked button stays red, while another button falls
    // back to cyan.
    QTest::newRow("resting") << "ruhend" << 0x00FFFF00u << false;
    QTest::newRow("under the mouse") << "maus" << 0x000000FFu << false;
    QTest::newRow("held down") << "gedrueckt" << 0x000000FFu << true;
    QTest::newRow("answered, under the mouse") << "beantwortet" << 0x000000FFu << false;
    QTest::newRow("answered, another button") << "anderer" << 0x00FFFF00u << false;
}

// What the player sees of an answer button, driven by the mouse: a raised
// bevelled button in its back colour, sunken while held, and a caption that
// stays legible on both back colours once the buttons are out of play.
void TestKnoepfe::aussehen()
{
    QFETCH(QString, zustand);
    QFETCH(unsigned, flaeche);
    QFETCH(bool, eingedrueckt);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Ida"), 1, 5, 1, 1);
    t.panelAbwarten();
    Knopf *richtig = ui.antworten[rechterKnopf(1, 1)];
    // Every state but "anderer" looks at the right button; "anderer" looks at a wrong button after
    // the right one was clicked.
    Knopf *k = zustand == QLatin1String("anderer") ? ui.antworten[falscherKnopf(1, 1)] : richtig;
    // From the free surface onto the button: the pointer may still stand
    // where the last window left it.
    QTest::mouseMove(t.f.get(), QPoint(3, 470));
    // Each state except "ruhend" starts with the pointer on the right button.
    if (zustand != QLatin1String("ruhend"))
        QTest::mouseMove(richtig);
    if (zustand == QLatin1String("gedrueckt"))
        QTest::mousePress(richtig, Qt::LeftButton);
    // After an answer, every button is disabled, which the check below expects.
    const bool beantwortet = zustand == QLatin1String("beantwortet") || zustand == QLatin1String("anderer");
    if (beantwortet)
        QTest::mouseClick(richtig, Qt::LeftButton);
    QVERIFY(k->isVisible());
    QCOMPARE(k->isEnabled(), !beantwortet);
    QCOMPARE(k->isDown(), eingedrueckt);
    QCOMPARE(k->farbe(), farbe(flaeche));

    // Renders the button to an image. A pixel 4 px in from the left, halfway down, must be the
    // plain back colour.
    const QImage bild = k->grab().toImage();
    const int b = bild.width(), h = bild.height();
    const QColor grund = farbe(flaeche);
    QCOMPARE(bild.pixelColor(4, h / 2), grund);
    const double l = leuchtdichte(grund);
    const auto heller = [&](int x, int y) { return leuchtdichte(bild.pixelColor(x, y)) > l; };
    const auto dunkler = [&](int x, int y) { return leuchtdichte(bild.pixelColor(x, y)) < l; };
    // Raised: top row and left column lighter than the face, and the two outermost bottom rows and
    // right columns darker. Held: the two outer top and left lines darker, and the outermost
    // bottom and right lines lighter.
    if (!eingedrueckt) {
        QVERIFY(heller(b / 2, 0) && heller(0, h / 2));
        QVERIFY(dunkler(b / 2, h - 1) && dunkler(b - 1, h / 2));
        QVERIFY(dunkler(b / 2, h - 2) && dunkler(b - 2, h / 2));
    } else {
        QVERIFY(dunkler(b / 2, 0) && dunkler(0, h / 2));
        QVERIFY(dunkler(b / 2, 1) && dunkler(1, h / 2));
        QVERIFY(heller(b / 2, h - 1) && heller(b - 1, h / 2));
    }

    // The caption's own colour, the darkest ink where the text stands.
    const QRect text = k->fontMetrics()
                           .boundingRect(Knopf::textBereich(k->rect()), Qt::AlignCenter | Qt::TextWordWrap, k->text())
                           .adjusted(0, 0, 1, 1);
    // The caption's box comes from the font metrics inside Knopf::textBereich, centred and
    // wrapped, grown by one pixel to the right and bottom. tinte starts as the face colour, so a
    // caption with no darker pixel gives a contrast of 1 and fails.
    QColor tinte = grund;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            if (leuchtdichte(bild.pixelColor(x, y)) < leuchtdichte(tinte))
                tinte = bild.pixelColor(x, y);
    // The darkest ink must reach at least 3:1 against the face; the message prints both colours
    // and the ratio to two decimals.
    QVERIFY2(kontrast(tinte, grund) >= 3.0,
             qPrintable(QStringLiteral("caption %1 on %2: %3:1")
                            .arg(tinte.name(), grund.name())
                            .arg(kontrast(tinte, grund), 0, 'f', 2)));
    // Lets go of the press made above, so the held row does not end with the mouse button down.
    if (eingedrueckt)
        QTest::mouseRelease(richtig, Qt::LeftButton);
}

// QTEST_MAIN supplies main() and runs every slot. The moc include is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestKnoepfe)
#include "tst_knoepfe.moc"
