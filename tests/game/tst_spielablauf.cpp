// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games through the main window: victory, defeats, time-outs, the
// next attempt and what the settings file holds along the way.

#include "Spieltisch.h"

#include <QSignalSpy>

#include <array>

// Qt Test fixture for whole games; slots named X_data feed their rows to X.
class TestSpielablauf : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function.
    void initTestCase() { registriereSchriften(); }

    void sieg();
    void neuerVersuchInDerSiegpause();
    void niederlage_data();
    void niederlage();
    void zeitueberschreitung_data();
    void zeitueberschreitung();
    void neuerVersuchNachNiederlage();
    void neuerVersuchNach_data();
    void neuerVersuchNach();
    void zweiterKlickTutNichts();
    void schliessenWaehrendAufgabe();
    void ziehungenUndReseeds();
    void ergebnisbildVorne_data();
    void ergebnisbildVorne();
};

namespace {

// Lowest stakes of tasks 1..14 as spieleBis plays them.
constexpr int StakesBis14 = 5 + 10 + 10 + 15 + 10 + 20 + 10 + 20 + 10 + 20 + 30 + 30 + 40 + 50;

// The cursor counts as the trophy only if it is a bitmap cursor whose image equals the pokal
// picture, compared image to image.
bool istPokal(const QCursor &c)
{
    return c.shape() == Qt::BitmapCursor && c.pixmap().toImage() == Bilder::pokal().pixmap().toImage();
}

// A failed QVERIFY2 leaves only this helper; the object name in the message says which button is
// still shown.
void pruefeAlleKnoepfeVersteckt(Fensterteile &ui)
{
    for (Knopf *k : ui.antworten)
        QVERIFY2(!k->isVisible(), qPrintable(k->objectName()));
}

} // namespace

// Bonus 2 plus the stakes of tasks 1..14 gives 110 + 280 = 390 on reaching task 15, whose stake is
// 100.
void TestSpielablauf::sieg()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Anna"), 2, 5, 1, 1);
    t.spieleBis(15);
    QCOMPARE(t.stand().punktestand, 110 + StakesBis14);
    QCOMPARE(ui.einsatzAnzeige->text(), QStringLiteral("100"));
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));

    // The last answer by a real click on the right button (id 281: C).
    QCOMPARE(t.stand().frage, 281);
    QVERIFY(ui.antworten[2]->isVisible() && ui.antworten[2]->isEnabled());
    QTest::mouseClick(ui.antworten[2], Qt::LeftButton);

    // The victory checked the highscore before the stake of task 15 counted.
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=390\r\nNr2=Anna\r\n"));
    QCOMPARE(t.stand().aufgabe, 16);
    // The score already includes task 15 (390 + 100 = 490), while the highscore still shows 390.
    QCOMPARE(ui.punkteAnzeige->text(), QStringLiteral("490"));
    QCOMPARE(ui.rekordAnzeige->text(), QStringLiteral("390"));
    QCOMPARE(ui.meldung->text(), Anzeige::siegText());
    QCOMPARE(ui.status->text(), QStringLiteral("Versuche hast du gebraucht, um das Spiel durchzuspielen."));
    QCOMPARE(ui.status->farbe(), farbe(0x0000FFFF));
    QVERIFY(ui.versucheAnzeige->isVisible());
    QCOMPARE(ui.versucheAnzeige->text(), QStringLiteral("1"));
    QCOMPARE(t.stand().versuche, 1);
    pruefeAlleKnoepfeVersteckt(ui);
    for (Bild *b : {ui.richtigBild, ui.neuerVersuchBild, ui.endeBild, ui.cheatsBild, ui.winnerBild})
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    for (Bild *b : {ui.falschBild, ui.naechsteBisAcht, ui.naechsteAbNeun, ui.highscoreBild, ui.infosBild, ui.startBild})
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    QCOMPARE(twips::links(ui.highscoreBild), 4560);
    QVERIFY(!ui.countdownBalken->isVisible());
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));
    // During the victory the window's cursor is the trophy.
    QVERIFY(istPokal(t.f->cursor()));
    QVERIFY(t.spiel().laeuft(Uhr::Siegpause));

    // The pause lasts 2000 ms: at 1999 ms the right-answer picture is still up; one more
    // millisecond writes 490, ends the pause and shows the highscore picture.
    t.uhr.vergehe(1999ms);
    QVERIFY(ui.richtigBild->isVisible());
    QVERIFY(!ui.highscoreBild->isVisible());
    t.uhr.vergehe(1ms);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=490\r\nNr2=Anna\r\n"));
    QCOMPARE(ui.rekordAnzeige->text(), QStringLiteral("490"));
    QVERIFY(!t.spiel().laeuft(Uhr::Siegpause));
    QVERIFY(!ui.richtigBild->isVisible());
    QVERIFY(ui.highscoreBild->isVisible());
    QCOMPARE(twips::links(ui.highscoreBild), 4560);

    // A new attempt brings back the arrow cursor and moves the highscore picture from 4560 to 240
    // twips.
    klickeAuf(ui.neuerVersuchBild);
    QCOMPARE(t.f->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(ui.highscoreBild->isVisible());
    QCOMPARE(twips::links(ui.highscoreBild), 240);
    // The yellow of the victory line stays for the rest of the run.
    QCOMPARE(ui.status->farbe(), farbe(0x0000FFFF));
    // No draw asked for more values than the test laid out.
    QVERIFY(!t.zufall.leerGelaufen);
}

// Bonus 1: 100 + 280 = 380 is written at the victory, before task 15's stake counts.
void TestSpielablauf::neuerVersuchInDerSiegpause()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Ben"), 1, 5, 1, 1);
    t.spieleBis(15);
    t.richtig();
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=380\r\nNr2=Ben\r\n"));

    // 'neuer Versuch' and the start picture within the two seconds.
    QTest::mouseClick(ui.neuerVersuchBild, Qt::LeftButton);
    // The pause keeps running after the click, but the highscore has already taken the stake
    // (480).
    QVERIFY(t.spiel().laeuft(Uhr::Siegpause));
    // The highscore takes task 15's stake before the next attempt can reset the score.
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=480\r\nNr2=Ben\r\n"));
    QCOMPARE(t.f->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!ui.highscoreBild->isVisible());
    QTest::mouseClick(ui.startBild, Qt::LeftButton);
    QCOMPARE(t.stand().punktestand, 0);

    // The late tick compares 0 and leaves the final score in place.
    t.uhr.tick(Uhr::Siegpause);
    QVERIFY(!t.spiel().laeuft(Uhr::Siegpause));
    QVERIFY(!ui.richtigBild->isVisible());
    QVERIFY(ui.highscoreBild->isVisible());
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=480\r\nNr2=Ben\r\n"));
}

// knopf is the index of a wrong button (E = 4, F = 5), and spruch the taunt number laid out for
// the defeat's draw.
void TestSpielablauf::niederlage_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("spruch");

    QTest::newRow("task 1, A") << 1 << 2 << 0 << 1;
    QTest::newRow("task 4, B, photograph up") << 4 << 61 << 1 << 5;
    QTest::newRow("task 8, A") << 8 << 142 << 0 << 2;
    QTest::newRow("task 14, E") << 14 << 261 << 4 << 3;
    QTest::newRow("task 15, F") << 15 << 281 << 5 << 4;
    QTest::newRow("task 15, A") << 15 << 282 << 0 << 5;
}

void TestSpielablauf::niederlage()
{
    QFETCH(int, aufgabe);
    QFETCH(int, id);
    QFETCH(int, knopf);
    QFETCH(int, spruch);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    // Bonus 3: the score starts at 120.
    t.starte(QStringLiteral("Cem"), 3, 5, 1, aufgabe == 1 ? id : 1);
    if (aufgabe > 1) {
        t.spieleBis(aufgabe - 1);
        t.richtig();
        t.naechste(aufgabenbuch::aufgabe(aufgabe).einsatz.a, 1, aufgabe == 15 ? 3 : 1, id);
    }
    t.panelAbwarten();
    QCOMPARE(t.stand().aufgabe, aufgabe);
    QVERIFY(ui.antworten[knopf]->isVisible() && ui.antworten[knopf]->isEnabled());
    // In task 4 the question's photograph, numbered 1 to 20, is up before the wrong click.
    if (aufgabe == 4) {
        const int foto = Fragenkatalog::finde(4, id)->foto;
        QVERIFY(foto >= 1 && foto <= 20);
        QVERIFY(ui.fotos[foto - 1]->isVisible());
    }
    const int punkte = t.stand().punktestand;
    const QString vorher = t.zufall.protokoll;

    // Queues spruch as the next value drawn from the Sprueche range.
    t.zufall.lege(spruch, aufgabenbuch::Sprueche.n, aufgabenbuch::Sprueche.a);
    QTest::mouseClick(ui.antworten[knopf], Qt::LeftButton);

    // The click adds exactly one reseed and one draw, "Rn", to the protocol.
    QCOMPARE(t.zufall.protokoll.mid(vorher.size()), QStringLiteral("Rn"));
    QCOMPARE(t.stand().aufgabe, aufgabe);
    QCOMPARE(t.verloren(), true);
    // A wrong answer keeps the score as it was. This fresh window had no highscore, so that score
    // becomes Nr1.
    QCOMPARE(t.stand().punktestand, punkte);
    QCOMPARE(ui.punkteAnzeige->text(), QString::number(punkte));
    QCOMPARE(ui.meldung->text(), Anzeige::spruchText(spruch));
    QCOMPARE(ui.status->text(), QStringLiteral("Verloren"));
    QVERIFY(ui.falschBild->isVisible());
    QVERIFY(!ui.richtigBild->isVisible());
    pruefeAlleKnoepfeVersteckt(ui);
    for (Bild *b : {ui.naechsteBisAcht, ui.naechsteAbNeun, ui.winnerBild, ui.cheatsBild, ui.startBild})
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    for (Bild *b : {ui.neuerVersuchBild, ui.endeBild, ui.highscoreBild, ui.infosBild})
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    QCOMPARE(twips::links(ui.highscoreBild), 3120);
    QCOMPARE(twips::links(ui.infosBild), 5880);
    // The verdict hides every photograph, task 4's included.
    for (int n = 1; n <= 20; ++n)
        QVERIFY(!ui.fotos[n - 1]->isVisible());
    for (Beschriftung *l : {ui.spielerAnzeige, ui.punkteAnzeige, ui.einsatzUeberschrift, ui.einsatzAnzeige, ui.einsatzEinheit})
        QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
    QVERIFY(!ui.countdownBalken->isVisible());
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));
    QVERIFY(!t.spiel().laeuft(Uhr::Siegpause));
    QCOMPARE(t.f->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\nNr1=") + QByteArray::number(punkte)
                            + QByteArray("\r\nNr2=Cem\r\n"));
    QVERIFY(!t.zufall.leerGelaufen);
}

void TestSpielablauf::zeitueberschreitung_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::newRow("task 1") << 1;
    QTest::newRow("task 15") << 15;
}

void TestSpielablauf::zeitueberschreitung()
{
    QFETCH(int, aufgabe);
    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Dora"), 1, 5, 1, 1);
    t.spieleBis(aufgabe);
    const int punkte = t.stand().punktestand;

    // The bar runs from 8000 down to 2000, 20 per tick: after 299 ticks it is at 8000 − 5980 =
    // 2020 and the countdown is still running.
    for (int tick = 1; tick < 300; ++tick)
        t.uhr.tick(Uhr::Countdown);
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));
    QCOMPARE(ui.countdownBalken->x2(), 2020);
    QCOMPARE(t.verloren(), false);

    // The taunt is still drawn (3), although its text is replaced.
    t.zufall.lege(3, aufgabenbuch::Sprueche.n, aufgabenbuch::Sprueche.a);
    // The 300th tick reaches 2000 and ends the task by time-out.
    t.uhr.tick(Uhr::Countdown);
    QCOMPARE(ui.countdownBalken->x2(), 2000);
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));
    QVERIFY(!ui.countdownBalken->isVisible());
    QCOMPARE(t.verloren(), true);
    QCOMPARE(t.stand().spruch, 3);
    // The message replaces the taunt the defeat wrote.
    QCOMPARE(ui.meldung->text(), Anzeige::zeitmeldung());
    QCOMPARE(ui.status->text(), QStringLiteral("Verloren"));
    // A time-out shows no wrong-answer picture.
    QVERIFY(!ui.falschBild->isVisible());
    pruefeAlleKnoepfeVersteckt(ui);
    QVERIFY(ui.neuerVersuchBild->isVisible());
    QVERIFY(ui.endeBild->isVisible());
    QVERIFY(ui.highscoreBild->isVisible());
    QVERIFY(!ui.naechsteAbNeun->isVisible());
    QCOMPARE(t.stand().punktestand, punkte);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\nNr1=") + QByteArray::number(punkte)
                            + QByteArray("\r\nNr2=Dora\r\n"));
}

void TestSpielablauf::neuerVersuchNachNiederlage()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Emil"), 3, 5, 4, 1);
    t.panelAbwarten();
    t.zufall.lege(1, aufgabenbuch::Sprueche.n, aufgabenbuch::Sprueche.a);
    t.falsch();
    // Puts text in the console and shows it, to check that the new attempt hides and clears it.
    t.ui().konsole->setText(QStringLiteral("nebe"));
    t.ui().konsole->show();

    QTest::mouseClick(ui.neuerVersuchBild, Qt::LeftButton);
    QVERIFY(!ui.konsole->isVisible());
    QCOMPARE(ui.konsole->text(), QString());
    for (Bild *b : {ui.startBild, ui.spielInfosBild, ui.highscoreBild, ui.infosBild})
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    for (Bild *b : {ui.falschBild, ui.neuerVersuchBild, ui.endeBild, ui.cheatsBild, ui.winnerBild})
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    QCOMPARE(twips::links(ui.spielInfosBild), 4320);
    QCOMPARE(twips::oben(ui.spielInfosBild), 4680);
    QCOMPARE(twips::links(ui.highscoreBild), 240);
    QCOMPARE(twips::links(ui.infosBild), 8640);
    for (Beschriftung *l : {ui.einsatzUeberschrift, ui.bonusGewinn, ui.einsatzAnzeige, ui.einsatzEinheit, ui.punkteAnzeige, ui.spielerAnzeige})
        QVERIFY2(!l->isVisible(), qPrintable(l->objectName()));
    QVERIFY(!ui.versucheAnzeige->isVisible());
    QCOMPARE(ui.meldung->text(), QStringLiteral("Der nächste Versuch"));
    QCOMPARE(ui.status->text(), QString());
    QCOMPARE(t.stand().aufgabe, 0);
    QCOMPARE(t.stand().frage, 0);
    QCOMPARE(t.verloren(), false);
    QCOMPARE(t.stand().bonusTakte, 0);
    // The layout number of the lost attempt stays until the next draw.
    QCOMPARE(t.stand().anordnung, 4);
    QVERIFY(!ui.countdownBalken->isVisible());
    // The bar is back at full width and colour before the next attempt.
    QCOMPARE(ui.countdownBalken->x2(), 8000);
    QCOMPARE(ui.countdownBalken->farbe(), farbe(0x0000FFFF));
    QCOMPARE(ui.bonusErklaerung->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(ui.bonusErklaerung->text().startsWith(QStringLiteral("Du kannst nun 100, 110 oder 120 Punkte")));

    // The second attempt: the name typed before is still in the field, and
    // the bonus shows its amount at the first tick and ends at the fifth.
    QTest::mouseClick(ui.startBild, Qt::LeftButton);
    QCOMPARE(ui.namensfeld->text(), QStringLiteral("Emil"));
    QTest::keyClick(ui.namensfeld, Qt::Key_A);
    QCOMPARE(ui.namensfeld->text(), QStringLiteral("Emila"));
    QTest::mouseClick(ui.nameWeiterBild, Qt::LeftButton);
    QVERIFY(ui.bonusBilder[1]->isEnabled());
    // The bonus click draws 1, which gives bonus picture 1 a score of 100.
    t.zufall.lege(1, 3, 1);
    QTest::mouseClick(ui.bonusBilder[1], Qt::LeftButton);
    QCOMPARE(t.stand().punktestand, 100);
    // Queues stake 5, layout 4 and id 7 for the draws at the bonus's end.
    t.zufall.lege(5, 11, 5);
    t.zufall.lege(4, 8, 1);
    t.zufall.lege(7, 40, 1);
    // The first tick shows the bonus amount; the fifth starts task 1 and counts the second
    // attempt.
    t.uhr.tick(Uhr::Bonus);
    QCOMPARE(ui.bonusGewinn->text(), QStringLiteral("100"));
    QVERIFY(ui.bonusGewinn->isVisible());
    for (int i = 2; i <= 5; ++i)
        t.uhr.tick(Uhr::Bonus);
    QCOMPARE(t.stand().aufgabe, 1);
    QCOMPARE(t.stand().versuche, 2);
    QVERIFY(ui.einfuehrungBisAcht->isVisible());
}

void TestSpielablauf::neuerVersuchNach_data()
{
    QTest::addColumn<bool>("sieg");
    QTest::addColumn<int>("aufgabe"); // where the time ran out; unused for a victory

    QTest::newRow("victory") << true << 15;
    QTest::newRow("time-out in task 1") << false << 1;
    QTest::newRow("time-out in task 12") << false << 12;
}

// Whatever ended the attempt, the next one starts from the same screen and
// its first countdown runs its full thirty seconds.
void TestSpielablauf::neuerVersuchNach()
{
    QFETCH(bool, sieg);
    QFETCH(int, aufgabe);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    // Opens the window directly in the given task with the task's kennungen.a id, countdown
    // running.
    t.oeffneAufgabe(aufgabe, aufgabenbuch::aufgabe(aufgabe).kennungen.a);
    QCOMPARE(t.stand().aufgabe, aufgabe);
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));
    if (sieg) {
        t.richtig();
        QCOMPARE(t.stand().aufgabe, 16);
        t.uhr.tick(Uhr::Siegpause);
    } else {
        // 300 ticks use up the whole countdown, so the attempt ends by time-out.
        for (int tick = 0; tick < 300; ++tick)
            t.uhr.tick(Uhr::Countdown);
        QCOMPARE(t.verloren(), true);
        QCOMPARE(ui.countdownBalken->x2(), 2000);
    }

    QTest::mouseClick(ui.neuerVersuchBild, Qt::LeftButton);
    // Every control that is wrong is named at once.
    QStringList falsch;
    for (QWidget *w : std::initializer_list<QWidget *>{ui.startBild, ui.highscoreBild, ui.infosBild, ui.spielInfosBild})
        if (!w->isVisible())
            falsch << w->objectName() + QStringLiteral(" hidden");
    for (QWidget *w : std::initializer_list<QWidget *>{ui.richtigBild, ui.falschBild, ui.neuerVersuchBild, ui.endeBild, ui.cheatsBild,
                                                       ui.winnerBild, ui.versucheAnzeige})
        if (w->isVisible())
            falsch << w->objectName() + QStringLiteral(" shown");
    QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QStringLiteral(", "))));
    QCOMPARE(twips::links(ui.infosBild), 8640);
    QVERIFY(!ui.countdownBalken->isVisible());
    QCOMPARE(ui.countdownBalken->x2(), 8000);
    QCOMPARE(ui.countdownBalken->farbe(), farbe(0x0000FFFF));

    // Task 1 of the new attempt: the bar runs down from full and the time
    // is up on the 300th tick, not before and not never.
    t.starte(QString(), 1, 5, 1, 1);
    t.panelAbwarten();
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));
    // Same 299/300 check as the time-out test: the bar restarts from full, 8000 − 299 × 20 = 2020.
    for (int tick = 1; tick < 300; ++tick)
        t.uhr.tick(Uhr::Countdown);
    QCOMPARE(ui.countdownBalken->x2(), 2020);
    QCOMPARE(t.verloren(), false);
    t.uhr.tick(Uhr::Countdown);
    QCOMPARE(t.verloren(), true);
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));
}

void TestSpielablauf::zweiterKlickTutNichts()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    // Starts with id 3.
    t.starte(QStringLiteral("Fe"), 1, 5, 1, 3);
    t.panelAbwarten();
    Knopf *rechts = ui.antworten[rechterKnopf(1, 3)];
    QTest::mouseClick(rechts, Qt::LeftButton);
    QTest::mouseClick(rechts, Qt::LeftButton);
    // The second click on the right button counts for nothing: the game is in task 2 with 100
    // bonus + 5 stake = 105.
    QCOMPARE(t.stand().aufgabe, 2);
    QCOMPARE(t.stand().punktestand, 105);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(ui.antworten[i]->isVisible());
        QVERIFY(!ui.antworten[i]->isEnabled());
    }
    QVERIFY(ui.richtigBild->isVisible());
    QVERIFY(ui.naechsteBisAcht->isVisible());

    // The next-task picture hides itself: a second click on it hits nothing.
    t.zufall.lege(10, 6, 10);
    t.zufall.lege(1, 8, 1);
    t.zufall.lege(21, 20, 21);
    QTest::mouseClick(ui.naechsteBisAcht, Qt::LeftButton);
    QVERIFY(!ui.naechsteBisAcht->isVisible());
    const QString protokoll = t.zufall.protokoll;
    QTest::mouseClick(ui.naechsteBisAcht, Qt::LeftButton);
    QCOMPARE(t.zufall.protokoll, protokoll);
}

void TestSpielablauf::schliessenWaehrendAufgabe()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Gabi"), 1, 5, 1, 1);
    t.spieleBis(9);
    const QByteArray vorher = t.bytes();
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));
    // Closing the window during a task emits verlassen exactly once.
    QSignalSpy verlassen(t.f.get(), &Hauptfenster::verlassen);
    t.f->close();
    QCOMPARE(verlassen.count(), 1);
    // Every timer index from 0 to Taktgeber::Anzahl − 1 must be stopped.
    for (int i = 0; i < Taktgeber::Anzahl; ++i)
        QVERIFY2(!t.uhr.laeuft(static_cast<Uhr>(i)), qPrintable(QString::number(i)));
    Q_UNUSED(ui);
    // Closing wrote nothing: the file holds only the Nr=1 written at the start, with no highscore.
    QCOMPARE(t.bytes(), vorher);
    QCOMPARE(vorher, QByteArray("[Wissolant]\r\nNr=1\r\n"));
}

void TestSpielablauf::ziehungenUndReseeds()
{
    Spieltisch t;
    Fensterteile &ui = t.ui();
    // Goes through the start screen by clicks instead of starte, so every draw shows up in the
    // protocol.
    klickeAuf(ui.startBild);
    klickeAuf(ui.nameWeiterBild);
    t.zufall.lege(1, 3, 1);
    klickeAuf(ui.bonusBilder[2]);
    QCOMPARE(t.zufall.protokoll, QStringLiteral("Rn"));
    t.zufall.lege(15, 11, 5);
    t.zufall.lege(8, 8, 1);
    t.zufall.lege(40, 40, 1);
    // The five bonus ticks draw stake 15, layout 8 and id 40.
    for (int i = 0; i < 5; ++i)
        t.uhr.tick(Uhr::Bonus);
    // Stake and layout share a reseed; the id has its own.
    QCOMPARE(t.zufall.protokoll, QStringLiteral("RnRnnRn"));
    QCOMPARE(t.stand().einsatz, 15);
    QCOMPARE(t.ui().einsatzAnzeige->text(), QStringLiteral("15"));
    QCOMPARE(t.stand().anordnung, 8);
    QCOMPARE(t.stand().frage, 40);

    // Each next-task draw: the highest value of every range, to show each
    // range ends where it should.
    t.panelAbwarten();
    // For tasks 2..15, values just below 1 make each draw return the top of its range. There are
    // three draws (stake, layout, id), and a fourth for the second pick from task 14 on.
    for (int k = 2; k <= 15; ++k) {
        t.richtig();
        QCOMPARE(t.stand().aufgabe, k);
        const int vorher = t.zufall.protokoll.size();
        // The highest stake and the last id of task k, written out here.
        const int hoechsterEinsatz = std::array{0, 15, 15, 20, 20, 30, 30, 40, 40, 50, 50, 60, 80, 90, 110, 200}[k];
        // The last id of task k is 20k, e.g. 300 for task 15.
        const int hoechsteId = 20 * k;
        t.zufall.legeRoh(0.9999999);
        t.zufall.legeRoh(0.9999999);
        if (k >= 14)
            t.zufall.legeRoh(0.9999999);
        t.zufall.legeRoh(0.9999999);
        klickeAuf(k < 9 ? ui.naechsteBisAcht : ui.naechsteAbNeun);
        QCOMPARE(t.zufall.protokoll.mid(vorher), k >= 14 ? QStringLiteral("RnnnRn") : QStringLiteral("RnnRn"));
        QCOMPARE(t.stand().einsatz, hoechsterEinsatz);
        QCOMPARE(t.ui().einsatzAnzeige->text(), QString::number(hoechsterEinsatz));
        QCOMPARE(t.stand().anordnung, 8);
        // The second pick tops out at 2 in task 14 and at 6 in task 15, matching the picks in
        // buttons2.
        if (k == 14)
            QCOMPARE(t.stand().anordnungAussen, 2);
        if (k == 15)
            QCOMPARE(t.stand().anordnungAussen, 6);
        QCOMPARE(t.stand().frage, hoechsteId);
        t.panelAbwarten();
    }
    QVERIFY(!t.zufall.leerGelaufen);
}

void TestSpielablauf::ergebnisbildVorne_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<bool>("richtig");
    QTest::addColumn<QString>("bild");

    QTest::newRow("right, task 1") << 1 << true << "richtigBild";
    QTest::newRow("wrong, task 1") << 1 << false << "falschBild";
    QTest::newRow("victory") << 15 << true << "richtigBild";
}

// The verdict pictures are opaque: where they overlap the status line or the
// message line, the player sees the picture and the mouse lands on it. The
// answer buttons stay in front of them.
void TestSpielablauf::ergebnisbildVorne()
{
    QFETCH(int, aufgabe);
    QFETCH(bool, richtig);
    QFETCH(QString, bild);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    t.starte(QStringLiteral("Eva"), 1, 5, 1, 1);
    t.spieleBis(aufgabe);
    // The buttons visible before the verdict, to check below that they stay in front of the
    // picture.
    QList<QWidget *> knoepfe;
    for (Knopf *k : ui.antworten)
        if (k->isVisible())
            knoepfe << k;
    richtig ? t.richtig() : t.falsch();

    auto *b = t.f->findChild<Bild *>(bild);
    QVERIFY(b && b->isVisible());
    const QRect bildPlatz = b->geometry();
    // Centre of the overlap between a widget and the picture, both taken in the window's
    // coordinates, which is what childAt uses.
    const auto mitteUeber = [&](QWidget *w) { return (w->geometry() & bildPlatz).center(); };
    int ueberdeckt = 0;
    for (QWidget *l : {static_cast<QWidget *>(ui.meldung), static_cast<QWidget *>(ui.status)}) {
        if (!l->isVisible() || !l->geometry().intersects(bildPlatz))
            continue;
        ++ueberdeckt;
        QCOMPARE(t.f->childAt(mitteUeber(l)), b);
    }
    // At least one of the two lines must overlap the picture; otherwise the loop checked nothing.
    QVERIFY(ueberdeckt > 0);
    for (QWidget *k : knoepfe)
        if (k->isVisible() && k->geometry().intersects(bildPlatz))
            QCOMPARE(t.f->childAt(mitteUeber(k)), k);

    // After a victory the text comes out once the pause takes the picture away.
    if (aufgabe == 15) {
        QVERIFY(ui.winnerBild->isVisible());
        QCOMPARE(t.f->childAt(mitteUeber(ui.winnerBild)), ui.winnerBild);
        QCOMPARE(ui.meldung->text(), Anzeige::siegText());
        const QPoint text = mitteUeber(ui.meldung);
        // The pause's tick takes the picture away, and the same point then reaches the message
        // line.
        t.uhr.tick(Uhr::Siegpause);
        QCOMPARE(t.f->childAt(text), ui.meldung);
    }
}

// QTEST_MAIN supplies main(); the moc include serves the Q_OBJECT class defined in this file.
QTEST_MAIN(TestSpielablauf)
#include "tst_spielablauf.moc"
