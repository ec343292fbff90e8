// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Name entry, bonus chance, intro panels and the countdown bar.

#include "Spieltisch.h"

// Each slot builds its own Spieltisch, so no test sees the game state, clock or queued draws of
// another; fake time moves only through t.uhr, never by waiting.
class TestAufgaben : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the fonts are registered for every window the tests
    // build.
    void initTestCase() { registriereSchriften(); }

    void namensfeld_data();
    void namensfeld();
    void bonus_data();
    void bonus();
    void versuchGespeichertBevorAufgabe1();
    void panelInhalt_data();
    void panelInhalt();
    void panelTakte_data();
    void panelTakte();
    void naechstesPanelZaehltNeu();
    void countdown_data();
    void countdown();
    void antwortFriertBalkenEin();
};

// Only the exact default "unbekannt" is replaced by the first key: a capital letter or a trailing
// space makes it an ordinary name that is appended to, and a cursor key changes nothing.
void TestAufgaben::namensfeld_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("nachher");

    QTest::newRow("letter replaces the default") << "unbekannt" << int(Qt::Key_K) << "k";
    QTest::newRow("backspace empties the default") << "unbekannt" << int(Qt::Key_Backspace) << "";
    QTest::newRow("other case is kept") << "Unbekannt" << int(Qt::Key_X) << "Unbekanntx";
    QTest::newRow("extra space is kept") << "unbekannt " << int(Qt::Key_X) << "unbekannt x";
    QTest::newRow("earlier name is edited") << "Ute" << int(Qt::Key_Backspace) << "Ut";
    QTest::newRow("cursor key types nothing") << "unbekannt" << int(Qt::Key_Left) << "unbekannt";
}

// Checks the key's effect in the field, and then that confirming carries that very text into the
// game state and the player display, swapping the name panel for the bonus panel.
void TestAufgaben::namensfeld()
{
    QFETCH(QString, vorher);
    QFETCH(int, taste);
    QFETCH(QString, nachher);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    QTest::mouseClick(ui.startBild, Qt::LeftButton);
    QVERIFY(ui.namePanel->isVisible());
    // The name panel and the bonus panel sit at the same spot, 120 by 2280 twips, as the task
    // panels checked below.
    QCOMPARE(twips::links(ui.namePanel), 120);
    QCOMPARE(twips::oben(ui.namePanel), 2280);
    // The preset text plays the default or an earlier player's name before a single key is
    // pressed.
    ui.namensfeld->setText(vorher);
    QTest::keyClick(ui.namensfeld, Qt::Key(taste));
    QCOMPARE(ui.namensfeld->text(), nachher);

    QTest::mouseClick(ui.nameWeiterBild, Qt::LeftButton);
    QCOMPARE(t.stand().spieler, nachher);
    QCOMPARE(ui.spielerAnzeige->text(), nachher);
    QVERIFY(!ui.namePanel->isVisible());
    QVERIFY(ui.bonusPanel->isVisible());
    QCOMPARE(twips::links(ui.bonusPanel), 120);
    QCOMPARE(twips::oben(ui.bonusPanel), 2280);
}

// The points follow the drawn number alone, ten per step, and not the picture clicked: a draw of 2
// on picture 1 gives 110, a draw of 3 on picture 2 gives 120.
void TestAufgaben::bonus_data()
{
    QTest::addColumn<int>("wahl");
    QTest::addColumn<int>("bild"); // 1..3
    QTest::addColumn<int>("punkte");
    QTest::newRow("1 on picture 3") << 1 << 3 << 100;
    QTest::newRow("2 on picture 1") << 2 << 1 << 110;
    QTest::newRow("3 on picture 2") << 3 << 2 << 120;
}

void TestAufgaben::bonus()
{
    QFETCH(int, wahl);
    QFETCH(int, bild);
    QFETCH(int, punkte);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    QTest::mouseClick(ui.startBild, Qt::LeftButton);
    QTest::mouseClick(ui.nameWeiterBild, Qt::LeftButton);
    // The draw is queued before the click that uses it.
    t.zufall.lege(wahl, 3, 1);
    QTest::mouseClick(ui.bonusBilder[bild - 1], Qt::LeftButton);
    QCOMPARE(t.stand().bonusWahl, wahl);
    QCOMPARE(t.stand().punktestand, punkte);
    QVERIFY(t.spiel().laeuft(Uhr::Bonus));
    // The win shows exactly at 500 ms: hidden after 499 ms, shown after one more.
    t.uhr.vergehe(499ms);
    QVERIFY(!ui.bonusGewinn->isVisible());
    t.uhr.vergehe(1ms);
    QVERIFY(ui.bonusGewinn->isVisible());
    QCOMPARE(ui.bonusGewinn->text(), QString::number(punkte));
    QCOMPARE(ui.bonusErklaerung->text(), QStringLiteral("Punkte hast du gewonnen"));
    QCOMPARE(ui.bonusErklaerung->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // Picks between the ticks do nothing: the pictures are disabled.
    QTest::mouseClick(ui.bonusBilder[0], Qt::LeftButton);
    // Still one reseed, so the ignored click started no new draw.
    QCOMPARE(t.zufall.reseeds, 1);
    QCOMPARE(t.stand().punktestand, punkte);
    // Three more bonus ticks leave the panel up and no task started; the next tick starts task 1.
    t.uhr.tick(Uhr::Bonus);
    t.uhr.tick(Uhr::Bonus);
    t.uhr.tick(Uhr::Bonus);
    QVERIFY(ui.bonusPanel->isVisible());
    QCOMPARE(t.stand().aufgabe, 0);

    // Three draws for task 1, in order: the stake (shown as 7), the layout (anordnung 2) and the
    // question id (38).
    t.zufall.lege(7, 11, 5);
    t.zufall.lege(2, 8, 1);
    t.zufall.lege(38, 40, 1);
    t.uhr.tick(Uhr::Bonus);
    QVERIFY(!t.spiel().laeuft(Uhr::Bonus));
    QVERIFY(!ui.bonusPanel->isVisible());
    // The game labels are up and the start menu's pictures are gone.
    for (Beschriftung *l : {ui.punkteAnzeige, ui.spielerAnzeige, ui.einsatzUeberschrift, ui.einsatzAnzeige, ui.einsatzEinheit})
        QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
    for (Bild *b : {ui.startBild, ui.highscoreBild, ui.infosBild, ui.spielInfosBild})
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    QCOMPARE(ui.einsatzAnzeige->text(), QStringLiteral("7"));
    QCOMPARE(ui.punkteAnzeige->text(), QString::number(punkte));
    QCOMPARE(ui.status->text(), aufgabenbuch::titel(1));
    QCOMPARE(t.stand().anordnung, 2);
    QCOMPARE(t.stand().aufgabe, 1);
    QCOMPARE(t.stand().frage, 38);
    QVERIFY(ui.einfuehrungBisAcht->isVisible());
    QCOMPARE(twips::links(ui.einfuehrungBisAcht), 120);
    QCOMPARE(twips::oben(ui.einfuehrungBisAcht), 2280);
    QVERIFY(t.spiel().laeuft(Uhr::Einfuehrung));
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));
    // Task 1 shows only the first four of the answer buttons.
    for (int i = 0; i < Spiel::Antwortknoepfe; ++i)
        QCOMPARE(ui.antworten[i]->isVisible(), i < 4);
    // Id 38 drawn for task 1 shows the task-1 record, not task 2's.
    const Quizfrage *frage = Fragenkatalog::finde(1, 38);
    QVERIFY(frage);
    QCOMPARE(ui.meldung->text(), frage->text);
    QCOMPARE(ui.antworten[3]->text(), frage->antworten.at(3));
    // The attempt number is already in the file by the time task 1 is set up, with CRLF line ends.
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\n"));
}

// Captures the file inside the aufgabeErreicht handler for task 1, so it proves the attempt is
// written before task 1 is reached, not later in the same start.
void TestAufgaben::versuchGespeichertBevorAufgabe1()
{
    Spieltisch t;
    QByteArray beiAufgabe1;
    // The file as it is the moment task 1 is written into its panel.
    QObject::connect(&t.spiel(), &Spiel::aufgabeErreicht, &t.spiel(), [&](int n) {
        if (n == 1)
            beiAufgabe1 = t.bytes();
    });
    t.starte(QStringLiteral("Hans"), 1, 5, 1, 1);
    QCOMPARE(beiAufgabe1, QByteArray("[Wissolant]\r\nNr=1\r\n"));
}

// A null explanation means only that some text is shown; the test tells it apart from a given text
// by isNull, not isEmpty.
void TestAufgaben::panelInhalt_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<unsigned>("farbe");
    QTest::addColumn<QString>("erklaerung");

    QTest::newRow("1") << 1 << 0x000000FFu
                       << "Du mußt einfach die Frage lösen, indem du auf einer der 4 Antwortmöglichkeiten klickst.";
    QTest::newRow("2") << 2 << 0x00FF00FFu << QString();
    QTest::newRow("3") << 3 << 0x0080FF80u
                       << "Ganz einfach: Du mußt nur wissen, ob es den Rerkord gibt oder nicht. Also nur 2 Antwortmöglichkeiten.";
    QTest::newRow("4") << 4 << 0x00E0E0E0u << QString();
    QTest::newRow("5") << 5 << 0x0000FFFFu << QString();
    QTest::newRow("6") << 6 << 0x00FF8080u << "Eine Frage zum Thema Computer.";
    QTest::newRow("7") << 7 << 0x000000FFu << QString();
    QTest::newRow("8") << 8 << 0x000080FFu << QString();
    QTest::newRow("9") << 9 << 0x00FF8080u << "Es kommen Fragen zum Thema Tiere.";
    QTest::newRow("10") << 10 << 0x00008000u << QString();
    QTest::newRow("11") << 11 << 0x0000C0C0u << QString();
    QTest::newRow("12") << 12 << 0x00FF00FFu << QString();
    QTest::newRow("13") << 13 << 0x00FF8080u << QString();
    QTest::newRow("14") << 14 << 0x00FFFF00u << QString();
    QTest::newRow("15") << 15 << 0x000000C0u
                        << "Super, sie haben die unmögliche Frage mit sehr viel Glück beantwortet. Aber nun fliegen sie raus. Es gibt 8 mögliche Antworten.";
}

// Tasks 1 to 8 use the first panel and 9 to 15 the second; for a later task the test plays up to
// the task before and checks that the right answer fills the next panel while it is still closed.
void TestAufgaben::panelInhalt()
{
    QFETCH(int, aufgabe);
    QFETCH(unsigned, farbe);
    QFETCH(QString, erklaerung);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Ida"), 1, 5, 1, 1);
    if (aufgabe > 1) {
        t.spieleBis(aufgabe - 1);
        t.richtig();
        // The right answer has written the still closed panel.
        const bool zweites = aufgabe >= 9;
        Rahmen *panel = zweites ? ui.einfuehrungAbNeun : ui.einfuehrungBisAcht;
        QVERIFY(panel->isHidden());
        QVERIFY(!ui.aufgabenBilder[aufgabe - 1]->isHidden());
        // Opens the task with the first stake and first question id of its own ranges.
        t.naechste(aufgabenbuch::aufgabe(aufgabe).einsatz.a, 1, aufgabe == 15 ? 3 : 1, aufgabenbuch::aufgabe(aufgabe).kennungen.a);
    }
    const bool zweites = aufgabe >= 9;
    Rahmen *panel = zweites ? ui.einfuehrungAbNeun : ui.einfuehrungBisAcht;
    Beschriftung *titel = zweites ? ui.titelAbNeun : ui.titelBisAcht;
    Beschriftung *text = zweites ? ui.erklaerungAbNeun : ui.erklaerungBisAcht;
    QVERIFY(panel->isVisible());
    QVERIFY(!(zweites ? ui.einfuehrungBisAcht : ui.einfuehrungAbNeun)->isVisible());
    QCOMPARE(twips::links(panel), 120);
    QCOMPARE(twips::oben(panel), 2280);
    QVERIFY(t.spiel().laeuft(Uhr::Einfuehrung));
    QCOMPARE(titel->text(), QStringLiteral("%1. Aufgabe").arg(aufgabe));
    QCOMPARE(text->farbe(), ::farbe(farbe));
    // Rows with a given text compare it exactly; the rest only require a non-empty text.
    if (!erklaerung.isNull())
        QCOMPARE(text->text(), erklaerung);
    else
        QVERIFY(!text->text().isEmpty());
    // Exactly the task's own picture shows in the panel.
    for (int k = 1; k <= 15; ++k)
        QCOMPARE(ui.aufgabenBilder[k - 1]->isVisible(), k == aufgabe);
    // The picture is a child of the panel it shows in, and its object name carries the task
    // number.
    QCOMPARE(ui.aufgabenBilder[aufgabe - 1]->parentWidget(), panel);
    QCOMPARE(ui.aufgabenBilder[aufgabe - 1]->objectName(), QStringLiteral("aufgabenBild%1").arg(aufgabe));
}

// weiterBei is the number of seconds after which Weiter is clicked; 0 lets the panel run out by
// itself.
void TestAufgaben::panelTakte_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("weiterBei"); // 0: left alone
    QTest::newRow("task 1 left alone") << 1 << 0;
    QTest::newRow("task 1 skipped at 3") << 1 << 3;
    QTest::newRow("task 9 left alone") << 9 << 0;
    QTest::newRow("task 9 skipped at 5") << 9 << 5;
}

// Weiter shows from the third second through the sixth; left alone the panel closes on the seventh
// second, and a click ends it early with the same result: counter back to 0, countdown running and
// the bar at full length.
void TestAufgaben::panelTakte()
{
    QFETCH(int, aufgabe);
    QFETCH(int, weiterBei);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Jo"), 1, 5, 1, 1);
    if (aufgabe > 1) {
        t.spieleBis(aufgabe - 1);
        t.richtig();
        t.naechste(aufgabenbuch::aufgabe(aufgabe).einsatz.a, 1, 1, aufgabenbuch::aufgabe(aufgabe).kennungen.a);
    }
    const bool zweites = aufgabe >= 9;
    Rahmen *panel = zweites ? ui.einfuehrungAbNeun : ui.einfuehrungBisAcht;
    Bild *weiter = zweites ? ui.weiterAbNeun : ui.weiterBisAcht;
    // A reference, so each check reads the counter as it is after the latest tick.
    const int &takt = t.stand().einfuehrungSekunden;
    // One second of the panel's time, with every tick it brings.
    auto tick = [&] { t.uhr.vergehe(1s); };

    for (int i = 1; i <= 7; ++i) {
        QVERIFY(panel->isVisible());
        QVERIFY(!t.spiel().laeuft(Uhr::Countdown));
        QVERIFY(!ui.countdownBalken->isVisible());
        QCOMPARE(ui.antworten[0]->isEnabled(), false);
        // With weiterBei 3 the click comes at the start of the fourth round, after three seconds,
        // just as Weiter has appeared.
        if (i - 1 == weiterBei && weiterBei > 0) {
            QTest::mouseClick(weiter, Qt::LeftButton);
            break;
        }
        tick();
        QCOMPARE(weiter->isVisible(), i >= 3 && i < 7);
        if (i < 7)
            QCOMPARE(takt, i);
    }

    QVERIFY(!panel->isVisible());
    QCOMPARE(takt, 0);
    QVERIFY(!t.spiel().laeuft(Uhr::Einfuehrung));
    QVERIFY(weiter->isHidden());
    for (Bild *b : ui.aufgabenBilder)
        QVERIFY(b->isHidden());
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));
    QVERIFY(ui.countdownBalken->isVisible());
    // The bar starts at its full right end, 8000, in its first colour.
    QCOMPARE(ui.countdownBalken->x2(), 8000);
    QCOMPARE(ui.countdownBalken->farbe(), farbe(0x0000FFFF));
    // All eight enabled; the unused ones stay hidden and out of reach.
    for (int i = 0; i < Spiel::Antwortknoepfe; ++i) {
        QVERIFY(ui.antworten[i]->isEnabled());
        QCOMPARE(ui.antworten[i]->isVisible(), i < 4);
    }
}

// After four seconds and a Weiter click, the next task's panel must count from 0 again: Weiter
// stays hidden through two ticks and shows only on the third.
void TestAufgaben::naechstesPanelZaehltNeu()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Kai"), 1, 5, 1, 1);
    for (int i = 0; i < 4; ++i)
        t.uhr.tick(Uhr::Einfuehrung);
    QTest::mouseClick(ui.weiterBisAcht, Qt::LeftButton);
    QVERIFY(!ui.einfuehrungBisAcht->isVisible());
    t.richtig();
    t.naechste(10, 1, 0, 21);
    QVERIFY(ui.einfuehrungBisAcht->isVisible());
    QCOMPARE(t.stand().einfuehrungSekunden, 0);
    QVERIFY(!ui.weiterBisAcht->isVisible());
    t.uhr.tick(Uhr::Einfuehrung);
    t.uhr.tick(Uhr::Einfuehrung);
    QVERIFY(!ui.weiterBisAcht->isVisible());
    t.uhr.tick(Uhr::Einfuehrung);
    QVERIFY(ui.weiterBisAcht->isVisible());
}

// Each countdown tick shortens the bar by 20: 149 ticks give 8000 − 2980 = 5020. The colour
// changes by 100, 150, 200 and 250 ticks, the pairs 99/100, 149/150 and 249/250 pin three of those
// steps to the tick.
void TestAufgaben::countdown_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("x2");
    QTest::addColumn<unsigned>("farbe");

    QTest::newRow("1") << 1 << 7980 << 0x0000FFFFu;
    QTest::newRow("99") << 99 << 6020 << 0x0000FFFFu;
    QTest::newRow("100") << 100 << 6000 << 0x0080FFFFu;
    QTest::newRow("149") << 149 << 5020 << 0x0080FFFFu;
    QTest::newRow("150") << 150 << 5000 << 0x0080C0FFu;
    QTest::newRow("200") << 200 << 4000 << 0x008080FFu;
    QTest::newRow("249") << 249 << 3020 << 0x008080FFu;
    QTest::newRow("250") << 250 << 3000 << 0x000000FFu;
    QTest::newRow("299") << 299 << 2020 << 0x000000FFu;
}

// The last row, 299 ticks, leaves the bar 20 short of its left end at 2000, and the game is still
// not lost.
void TestAufgaben::countdown()
{
    QFETCH(int, ticks);
    QFETCH(int, x2);
    QFETCH(unsigned, farbe);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Lea"), 1, 5, 1, 1);
    t.panelAbwarten();
    for (int i = 0; i < ticks; ++i)
        t.uhr.tick(Uhr::Countdown);
    QCOMPARE(ui.countdownBalken->x2(), x2);
    // The bar is a level line at 2160 from a fixed left end; only its right end moves.
    QCOMPARE(ui.countdownBalken->x1(), 2000);
    QCOMPARE(ui.countdownBalken->y1(), 2160);
    QCOMPARE(ui.countdownBalken->y2(), 2160);
    QCOMPARE(ui.countdownBalken->farbe(), ::farbe(farbe));
    QVERIFY(ui.countdownBalken->isVisible());
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));
    QCOMPARE(t.verloren(), false);
}

// A right answer one tick before the end stops the countdown but leaves the bar as it stood,
// length and colour; only the next task resets it.
void TestAufgaben::antwortFriertBalkenEin()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Max"), 1, 5, 1, 1);
    t.panelAbwarten();
    for (int i = 0; i < 299; ++i)
        t.uhr.tick(Uhr::Countdown);
    QTest::mouseClick(ui.antworten[rechterKnopf(1, 1)], Qt::LeftButton);
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));
    QVERIFY(ui.countdownBalken->isVisible());
    QCOMPARE(ui.countdownBalken->x2(), 2020);
    QCOMPARE(ui.countdownBalken->farbe(), farbe(0x000000FF));
    QCOMPARE(t.stand().aufgabe, 2);

    // Text and visibility are set first, so the checks after naechste show that it hides and
    // empties the console.
    ui.konsole->setText(QStringLiteral("kerz"));
    ui.konsole->show();
    t.naechste(10, 2, 0, 30);
    QVERIFY(!ui.konsole->isVisible());
    QCOMPARE(ui.konsole->text(), QString());
    QVERIFY(!ui.countdownBalken->isVisible());
    QCOMPARE(ui.countdownBalken->x2(), 8000);
    QCOMPARE(ui.countdownBalken->farbe(), farbe(0x0000FFFF));
    QVERIFY(!ui.richtigBild->isVisible());
    QVERIFY(!ui.naechsteBisAcht->isVisible());
    QCOMPARE(ui.status->text(), aufgabenbuch::titel(2));
    QCOMPARE(ui.einsatzAnzeige->text(), QStringLiteral("10"));
    // Id 30 now stands for task 2's record.
    const Quizfrage *frage = Fragenkatalog::finde(2, 30);
    QVERIFY(frage);
    QCOMPARE(ui.meldung->text(), frage->text);
    // Question ids count per task: the same id 30 gives another text for task 1.
    QVERIFY(frage->text != Fragenkatalog::finde(1, 30)->text);
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAufgaben)
#include "tst_aufgaben.moc"
