// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games on the game alone, without a window: chance lined up, time
// passing on a hand-driven clock, the records in a file of their own.

#include "Rekordbuch.h"
#include "Spielrunde.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using Uhr = Taktgeber::Uhr;
using namespace std::chrono_literals;

// Lowest stakes of tasks 1..14 as Spielrunde::spieleBis plays them.
constexpr int StakesBis14 = 5 + 10 + 10 + 15 + 10 + 20 + 10 + 20 + 10 + 20 + 30 + 30 + 40 + 50;

// Ids whose right answer is A, with the number of buttons their task shows.
struct Aufgabenart
{
    int aufgabe;
    int frage;
    int knoepfe;
};

// A game on its own records file; a second one on the same file is the next start of the program.
struct Tisch
{
    QTemporaryDir ordner;
    SkriptZufall zufall;
    Handuhr uhr;
    std::unique_ptr<Rekordbuch> buch;
    std::unique_ptr<Spiel> spiel;

    Tisch() { neuStarten(); }
    QString datei() const { return ordner.filePath(QStringLiteral("Wissolant.wso")); }
    void neuStarten()
    {
        spiel.reset();
        buch = std::make_unique<Rekordbuch>(datei());
        spiel = std::make_unique<Spiel>(zufall, *buch, uhr);
    }
    Spielrunde runde() { return {*spiel, zufall, uhr}; }
    const Spiel::Stand &stand() const { return spiel->stand(); }
};

} // namespace

class TestSpiel : public QObject
{
    Q_OBJECT
private slots:
    void sieg();
    void siegpauseUeberdauertNeuenVersuch_data();
    void siegpauseUeberdauertNeuenVersuch();
    void niederlage_data();
    void niederlage();
    void bonus_data();
    void bonus();
    void einfuehrung();
    void ergebnisruhe_data();
    void ergebnisruhe();
    void countdown();
    void rekord_data();
    void rekord();
    void versuche();
    void eingabenAusserhalbIhrerZeit();
    void cheatCodes_data();
    void cheatCodes();
};

void TestSpiel::sieg()
{
    Tisch t;
    Spielrunde r = t.runde();
    r.beginne(QStringLiteral("Anna"), 2, 5, 1, 1);
    QCOMPARE(t.stand().versuche, 1);
    r.spieleBis(15);
    QCOMPARE(t.stand().punktestand, 110 + StakesBis14);
    QCOMPARE(t.stand().einsatz, 100);

    // What the last answer says, in order: the victory, with its highscore
    // check, comes before the stake of task 15 counts.
    QStringList folge;
    Spiel &s = *t.spiel;
    connect(&s, &Spiel::rekordGeaendert, &s, [&](const QString &p, const QString &h) { folge << "Rekord " + p + ' ' + h; });
    connect(&s, &Spiel::sieg, &s, [&] { folge << QStringLiteral("Sieg"); });
    connect(&s, &Spiel::punktestandGeaendert, &s, [&](int p) { folge << QStringLiteral("Punkte %1").arg(p); });
    connect(&s, &Spiel::beantwortet, &s, [&](bool richtig) { folge << QStringLiteral("Antwort %1").arg(richtig); });
    QCOMPARE(t.stand().frage, 281);
    s.antworte(2); // id 281: C
    const int ohneLetzten = 110 + StakesBis14;
    QCOMPARE(folge, QStringList({QStringLiteral("Antwort 1"), QStringLiteral("Rekord %1 Anna").arg(ohneLetzten),
                                 QStringLiteral("Sieg"), QStringLiteral("Punkte %1").arg(ohneLetzten + 100)}));
    QCOMPARE(s.phase(), Spiel::Phase::Sieg);
    QCOMPARE(t.stand().aufgabe, Spiel::AlleGeloest);
    QVERIFY(!s.laeuft(Uhr::Countdown));
    // The stored count starts again; the screen keeps how many it took.
    QCOMPARE(t.buch->leseVersuche(), 0);
    QCOMPARE(t.stand().versuche, 1);
    QCOMPARE(t.buch->leseRekord(), QString::number(ohneLetzten));

    // Two seconds later the final score is the highscore.
    QSignalSpy vollendet(&s, &Spiel::siegVollendet);
    t.uhr.vergehe(1999ms);
    QCOMPARE(vollendet.size(), 0);
    t.uhr.vergehe(1ms);
    QCOMPARE(vollendet.size(), 1);
    QVERIFY(!s.laeuft(Uhr::Siegpause));
    QCOMPARE(t.buch->leseRekord(), QString::number(ohneLetzten + 100));
    QCOMPARE(t.buch->leseRekordhalter(), QStringLiteral("Anna"));
    t.uhr.vergehe(10s);
    QCOMPARE(vollendet.size(), 1);

    // The next attempt: the start screen again, the bonus can be picked again.
    s.neuerVersuch();
    QCOMPARE(s.phase(), Spiel::Phase::Start);
    QCOMPARE(t.stand().aufgabe, 0);
    QCOMPARE(t.stand().frage, 0);
    r.beginne(QString(), 1, 5, 1, 1);
    QCOMPARE(t.stand().punktestand, 100);
    QCOMPARE(t.stand().spieler, QStringLiteral("Anna"));
    QCOMPARE(t.stand().versuche, 2);
    QCOMPARE(t.buch->leseVersuche(), 2);
}

// The new attempt does not stop the pause, and a fast player may already
// have started the next one, at 0 points, when it ends: the record must
// still hold the final score, stake of task 15 included, where that beats it.
void TestSpiel::siegpauseUeberdauertNeuenVersuch_data()
{
    // The bonus of 100 points, the stakes of the first fourteen tasks, and task 15's 100.
    const int endstand = 100 + StakesBis14 + 100;
    QTest::addColumn<int>("rekordVorher");
    QTest::addColumn<bool>("geschlagen");
    QTest::newRow("kein Rekord") << 0 << true;
    QTest::newRow("nur mit dem letzten Einsatz geschlagen") << endstand - 50 << true;
    QTest::newRow("gleich dem Endstand") << endstand << false;
    QTest::newRow("höher als der Endstand") << 5000 << false;
}

void TestSpiel::siegpauseUeberdauertNeuenVersuch()
{
    QFETCH(int, rekordVorher);
    QFETCH(bool, geschlagen);
    Tisch t;
    t.buch->speichereRekord(QString::number(rekordVorher));
    t.buch->speichereRekordhalter(QStringLiteral("Carl"));
    t.neuStarten();
    Spielrunde r = t.runde();
    r.beginne(QStringLiteral("Bea"), 1, 5, 1, 1);
    r.spieleBis(15);
    const int endstand = t.stand().punktestand + t.stand().einsatz;
    QCOMPARE(endstand, 100 + StakesBis14 + 100);
    r.richtig();
    t.spiel->neuerVersuch();
    t.spiel->starte();
    QCOMPARE(t.stand().punktestand, 0);
    QVERIFY(t.spiel->laeuft(Uhr::Siegpause));
    QSignalSpy vollendet(t.spiel.get(), &Spiel::siegVollendet);
    t.uhr.vergehe(2s);
    QCOMPARE(vollendet.size(), 1);
    QCOMPARE(t.buch->leseRekord(), QString::number(geschlagen ? endstand : rekordVorher));
    QCOMPARE(t.buch->leseRekordhalter(), geschlagen ? QStringLiteral("Bea") : QStringLiteral("Carl"));
}

void TestSpiel::niederlage_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("frage");
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<bool>("zeitUm");

    const Aufgabenart arten[] = {{3, 41, 2}, {10, 181, 3}, {1, 1, 4}, {14, 261, 6}, {15, 287, 8}};
    for (const Aufgabenart &a : arten) {
        QTest::addRow("wrong answer, %d buttons", a.knoepfe) << a.aufgabe << a.frage << a.knoepfe << false;
        QTest::addRow("time-out, %d buttons", a.knoepfe) << a.aufgabe << a.frage << a.knoepfe << true;
    }
}

void TestSpiel::niederlage()
{
    QFETCH(int, aufgabe);
    QFETCH(int, frage);
    QFETCH(int, knoepfe);
    QFETCH(bool, zeitUm);

    Tisch t;
    Spielrunde r = t.runde();
    Spiel &s = *t.spiel;
    r.oeffneAufgabe(aufgabe, frage);
    QCOMPARE(t.stand().frage, frage);
    QVERIFY(s.nimmtAntwort(knoepfe - 1));
    QVERIFY(!s.nimmtAntwort(knoepfe));
    const int punkte = t.stand().punktestand;

    QSignalSpy niederlagen(&s, &Spiel::niederlage);
    QSignalSpy zeitAbgelaufen(&s, &Spiel::zeitAbgelaufen);
    t.zufall.lege(3, 5, 1);
    if (zeitUm) {
        r.countdown(takte::CountdownTakte - 1);
        QCOMPARE(niederlagen.size(), 0);
        QCOMPARE(t.stand().restTakte, 1);
        QVERIFY(s.nimmtAntwort(0));
        r.countdown(1);
    } else {
        // The last button in use is wrong for every id here (all want A).
        s.antworte(knoepfe - 1);
    }
    QCOMPARE(niederlagen.size(), 1);
    QCOMPARE(zeitAbgelaufen.size(), zeitUm ? 1 : 0);
    QCOMPARE(s.phase(), Spiel::Phase::Niederlage);
    QCOMPARE(t.stand().spruch, 3);
    QVERIFY(!s.laeuft(Uhr::Countdown));
    QCOMPARE(t.stand().aufgabe, aufgabe);
    QCOMPARE(t.stand().punktestand, punkte);
    // The score of the attempt beat the empty file's 0.
    QCOMPARE(t.buch->leseRekord(), QString::number(punkte));

    // Nothing answers any more, and time changes nothing.
    s.antworte(0);
    t.uhr.vergehe(60s);
    QCOMPARE(niederlagen.size(), 1);
    QCOMPARE(t.stand().punktestand, punkte);

    // The next attempt starts from the start screen and counts again.
    s.neuerVersuch();
    QCOMPARE(t.stand().restTakte, takte::CountdownTakte);
    r.beginne(QStringLiteral("Cem"), 3, 7, 2, 5);
    QCOMPARE(t.stand().versuche, 2);
    QCOMPARE(t.stand().punktestand, 120);
    QCOMPARE(t.stand().frage, 5);
    r.einfuehrungAbwarten();
    QVERIFY(s.nimmtAntwort(0));
}

void TestSpiel::bonus_data()
{
    QTest::addColumn<int>("wahl");
    QTest::addColumn<int>("punkte");
    QTest::newRow("1") << 1 << 100;
    QTest::newRow("2") << 2 << 110;
    QTest::newRow("3") << 3 << 120;
}

void TestSpiel::bonus()
{
    QFETCH(int, wahl);
    QFETCH(int, punkte);
    Tisch t;
    Spiel &s = *t.spiel;
    QSignalSpy gewonnen(&s, &Spiel::bonusGewonnen);
    QSignalSpy begonnen(&s, &Spiel::aufgabenBegonnen);
    s.starte();
    s.bestaetigeName(QStringLiteral("Dora"));
    t.zufall.lege(wahl, 3, 1);
    s.waehleBonus();
    QCOMPARE(t.stand().punktestand, punkte);
    // A second pick does nothing.
    s.waehleBonus();
    QCOMPARE(t.stand().punktestand, punkte);

    t.uhr.vergehe(499ms);
    QCOMPARE(gewonnen.size(), 0);
    t.uhr.vergehe(1ms);
    QCOMPARE(gewonnen.size(), 1);
    QCOMPARE(gewonnen.at(0).at(0).toInt(), punkte);
    t.uhr.vergehe(1999ms);
    QCOMPARE(begonnen.size(), 0);
    QCOMPARE(t.stand().versuche, 0);
    t.uhr.vergehe(1ms);
    QCOMPARE(begonnen.size(), 1);
    QCOMPARE(s.phase(), Spiel::Phase::Aufgabe);
    QCOMPARE(t.stand().aufgabe, 1);
    QCOMPARE(t.stand().versuche, 1);
    // The bonus reseeds once; stake and layout share the next, the question has its own.
    QCOMPARE(t.zufall.protokoll, QStringLiteral("RnRnnRn"));
    QVERIFY(!s.laeuft(Uhr::Bonus));
    QCOMPARE(gewonnen.size(), 1);
}

void TestSpiel::einfuehrung()
{
    Tisch t;
    Spielrunde r = t.runde();
    Spiel &s = *t.spiel;
    QSignalSpy geschlossen(&s, &Spiel::countdownBegonnen);
    QSignalSpy ueberspringbar(&s, &Spiel::ueberspringbarGeworden);
    r.beginne(QStringLiteral("Emil"), 1, 5, 1, 1);
    geschlossen.clear();
    QVERIFY(s.laeuft(Uhr::Einfuehrung));
    QVERIFY(!s.nimmtAntwort(0));
    t.uhr.vergehe(2999ms);
    QCOMPARE(ueberspringbar.size(), 0);
    s.ueberspringe();
    QVERIFY(geschlossen.isEmpty());
    t.uhr.vergehe(1ms);
    QCOMPARE(ueberspringbar.size(), 1);
    t.uhr.vergehe(1s);
    s.ueberspringe();
    QCOMPARE(geschlossen.size(), 1);
    QVERIFY(s.laeuft(Uhr::Countdown));
    QVERIFY(s.nimmtAntwort(3));
    QVERIFY(!s.nimmtAntwort(4)); // task 1 has four answers

    // The next introduction counts from 0 and closes itself after seven seconds.
    r.richtig();
    r.naechste(10, 1, 0, 21);
    QCOMPARE(t.stand().aufgabe, 2);
    QVERIFY(s.laeuft(Uhr::Einfuehrung));
    s.ueberspringe();
    QCOMPARE(geschlossen.size(), 1);
    t.uhr.vergehe(6999ms);
    QCOMPARE(ueberspringbar.size(), 2);
    QCOMPARE(geschlossen.size(), 1);
    t.uhr.vergehe(1ms);
    QCOMPARE(geschlossen.size(), 2);
    QVERIFY(s.laeuft(Uhr::Countdown));
}

// The step key that came by habit 0.7 s after an answer must find a result
// screen still resting: it rests one and a half seconds, to the millisecond.
void TestSpiel::ergebnisruhe_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("wie"); // 0: wrong answer, 1: time up, 2: right answer (the victory)
    QTest::newRow("defeat by a wrong answer") << 3 << 0;
    QTest::newRow("defeat by time") << 1 << 1;
    QTest::newRow("victory") << 15 << 2;
}

void TestSpiel::ergebnisruhe()
{
    QFETCH(int, aufgabe);
    QFETCH(int, wie);
    Tisch t;
    Spielrunde r = t.runde();
    QVERIFY(r.oeffneAufgabe(aufgabe, aufgabenbuch::aufgabe(aufgabe).kennungen.a));
    QVERIFY(!t.spiel->ergebnisFrisch());
    if (wie == 0)
        r.falsch();
    else if (wie == 1)
        r.countdown(takte::CountdownTakte);
    else
        r.richtig();
    QCOMPARE(t.spiel->phase(), wie == 2 ? Spiel::Phase::Sieg : Spiel::Phase::Niederlage);
    QVERIFY(t.spiel->ergebnisFrisch());
    t.uhr.vergehe(1499ms);
    QVERIFY(t.spiel->ergebnisFrisch());
    t.uhr.vergehe(1ms);
    QVERIFY(!t.spiel->ergebnisFrisch());
}

// Thirty seconds in ticks of a tenth: the time is up on the 300th, not a tick earlier.
void TestSpiel::countdown()
{
    Tisch t;
    Spielrunde r = t.runde();
    r.oeffneAufgabe(1, 1);
    QSignalSpy takt(t.spiel.get(), &Spiel::restzeitGeaendert);
    QSignalSpy zeitUm(t.spiel.get(), &Spiel::zeitAbgelaufen);
    const auto anfang = t.uhr.jetzt();
    r.countdown(takte::CountdownTakte - 1);
    QCOMPARE(zeitUm.size(), 0);
    QCOMPARE(t.stand().restTakte, 1);
    QCOMPARE(t.spiel->phase(), Spiel::Phase::Aufgabe);
    r.countdown(1);
    QCOMPARE(t.uhr.jetzt() - anfang, 30s);
    QCOMPARE(takt.size(), 300);
    QCOMPARE(takt.last().at(0).toInt(), 0);
    QCOMPARE(zeitUm.size(), 1);
    QCOMPARE(t.spiel->phase(), Spiel::Phase::Niederlage);
}

void TestSpiel::rekord_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("bonus"); // the score when the first task is lost
    QTest::addColumn<QString>("nachher");
    QTest::addColumn<QString>("halter");

    QTest::newRow("beaten") << QStringLiteral("109") << 2 << QStringLiteral("110") << QStringLiteral("Finn");
    QTest::newRow("equal") << QStringLiteral("110") << 2 << QStringLiteral("110") << QStringLiteral("Alt");
    QTest::newRow("lower") << QStringLiteral("120") << 1 << QStringLiteral("120") << QStringLiteral("Alt");
    QTest::newRow("numbers, not text") << QStringLiteral("99") << 1 << QStringLiteral("100")
                                       << QStringLiteral("Finn");
}

void TestSpiel::rekord()
{
    QFETCH(QString, vorher);
    QFETCH(int, bonus);
    QFETCH(QString, nachher);
    QFETCH(QString, halter);

    Tisch t;
    t.buch->speichereRekord(vorher);
    t.buch->speichereRekordhalter(QStringLiteral("Alt"));
    t.neuStarten();
    QCOMPARE(t.stand().rekord, vorher);
    QCOMPARE(t.stand().rekordhalter, QStringLiteral("Alt"));
    QSignalSpy geaendert(t.spiel.get(), &Spiel::rekordGeaendert);

    Spielrunde r = t.runde();
    r.beginne(QStringLiteral("Finn"), bonus, 5, 1, 1);
    r.einfuehrungAbwarten();
    r.falsch();
    QCOMPARE(geaendert.size(), nachher == vorher ? 0 : 1);
    QCOMPARE(t.stand().rekord, nachher);
    QCOMPARE(t.stand().rekordhalter, halter);
    QCOMPARE(t.buch->leseRekord(), nachher);
    QCOMPARE(t.buch->leseRekordhalter(), halter);
}

// Counted when the bonus chance ends, whatever becomes of the attempt;
// the stored count goes back to 0 with a victory, the one in memory does not.
void TestSpiel::versuche()
{
    Tisch t;
    t.buch->speichereVersuche(5);
    t.neuStarten();
    QCOMPARE(t.stand().versuche, 5);
    Spielrunde r = t.runde();
    r.beginne(QStringLiteral("Gil"), 1, 5, 1, 1);
    QCOMPARE(t.buch->leseVersuche(), 6);
    r.einfuehrungAbwarten();
    r.countdown(takte::CountdownTakte);
    t.spiel->neuerVersuch();
    r.beginne(QString(), 1, 5, 1, 1);
    QCOMPARE(t.buch->leseVersuche(), 7);
    r.spieleBis(15);
    r.richtig();
    QCOMPARE(t.spiel->phase(), Spiel::Phase::Sieg);
    QCOMPARE(t.buch->leseVersuche(), 0);
    QCOMPARE(t.stand().versuche, 7);
    t.spiel->neuerVersuch();
    r.beginne(QString(), 1, 5, 1, 1);
    QCOMPARE(t.buch->leseVersuche(), 8);

    // An attempt broken off in task 1 still counts; the next start reads it.
    t.neuStarten();
    QCOMPARE(t.stand().versuche, 8);
    t.runde().beginne(QStringLiteral("Gil"), 1, 5, 1, 1);
    t.spiel->verlasse();
    for (int i = 0; i < Taktgeber::Anzahl; ++i)
        QVERIFY(!t.uhr.laeuft(static_cast<Uhr>(i)));
    t.neuStarten();
    QCOMPARE(t.stand().versuche, 9);
}

// Every input counts only where a player can give it.
void TestSpiel::eingabenAusserhalbIhrerZeit()
{
    Tisch t;
    Spiel &s = *t.spiel;
    QSignalSpy alle(&s, &Spiel::punktestandGeaendert);
    s.bestaetigeName(QStringLiteral("x"));
    s.waehleBonus();
    s.antworte(0);
    s.naechsteAufgabe();
    s.neuerVersuch();
    s.ueberspringe();
    QCOMPARE(s.phase(), Spiel::Phase::Start);
    QCOMPARE(alle.size(), 0);
    QCOMPARE(t.zufall.gezogen, 0);

    s.starte();
    s.starte();
    QCOMPARE(alle.size(), 1);
    s.waehleBonus();
    QCOMPARE(t.zufall.gezogen, 0);

    // Two answers in a row: the second one finds the countdown stopped.
    Spielrunde r = t.runde();
    s.bestaetigeName(QStringLiteral("y"));
    t.zufall.lege(1, 3, 1);
    s.waehleBonus();
    t.zufall.lege(5, 11, 5);
    t.zufall.lege(1, 8, 1);
    t.zufall.lege(1, 40, 1);
    t.uhr.vergehe(2500ms);
    r.einfuehrungAbwarten();
    r.richtig();
    const int punkte = t.stand().punktestand;
    s.antworte(Spielrunde::rechterKnopf(1, 1)); // task 1's question is still on show
    s.antworte(1);
    QCOMPARE(t.stand().aufgabe, 2);
    QCOMPARE(t.stand().punktestand, punkte);
    QCOMPARE(s.phase(), Spiel::Phase::Aufgabe);
    // The next-task picture prepares exactly one task.
    r.naechste(10, 2, 0, 22);
    const int gezogen = t.zufall.gezogen;
    s.naechsteAufgabe();
    QCOMPARE(t.zufall.gezogen, gezogen);
}

void TestSpiel::cheatCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("thema"); // -1: no change
    QTest::newRow("Christmas") << QStringLiteral("kerzenglanz") << int(Spiel::Thema::Weihnachten);
    QTest::newRow("haunted") << QStringLiteral("nebel") << int(Spiel::Thema::Geister);
    QTest::newRow("plain") << QStringLiteral("alltag") << int(Spiel::Thema::Alltag);
    QTest::newRow("capital") << QStringLiteral("Kerzenglanz") << -1;
    QTest::newRow("leading space") << QStringLiteral(" nebel") << -1;
    QTest::newRow("half typed") << QStringLiteral("kerzen") << -1;
}

void TestSpiel::cheatCodes()
{
    QFETCH(QString, text);
    QFETCH(int, thema);
    Tisch t;
    t.spiel->cheat(QStringLiteral("nebel"));
    QSignalSpy gewechselt(t.spiel.get(), &Spiel::themaGewechselt);
    t.spiel->cheat(text);
    QCOMPARE(gewechselt.size(), thema < 0 ? 0 : 1);
    if (thema >= 0)
        QCOMPARE(int(gewechselt.at(0).at(0).value<Spiel::Thema>()), thema);
}

QTEST_GUILESS_MAIN(TestSpiel)
#include "tst_spiel.moc"
