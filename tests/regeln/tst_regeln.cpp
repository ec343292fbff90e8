// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkriptZufall.h"
#include "Urteil.h"
#include "Ziehung.h"

#include <QTest>

class TestRegeln : public QObject
{
    Q_OBJECT
private slots:
    void ziehungen_data();
    void ziehungen();
    void urteil_data();
    void urteil();
    void weiter_data();
    void weiter();
};

void TestRegeln::ziehungen_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("einsatzMin");
    QTest::addColumn<int>("einsatzMax");
    QTest::addColumn<int>("idMin");
    QTest::addColumn<int>("idMax");
    QTest::addColumn<int>("layout2Min"); // 0: the task has no E..H
    QTest::addColumn<int>("layout2Max");

    QTest::newRow("task 1") << 1 << 5 << 15 << 1 << 40 << 0 << 0;
    QTest::newRow("task 2") << 2 << 10 << 15 << 21 << 40 << 0 << 0;
    QTest::newRow("task 4") << 4 << 15 << 20 << 61 << 80 << 0 << 0;
    QTest::newRow("task 9") << 9 << 10 << 50 << 161 << 180 << 0 << 0;
    QTest::newRow("task 13") << 13 << 40 << 90 << 241 << 260 << 0 << 0;
    QTest::newRow("task 14") << 14 << 50 << 110 << 261 << 280 << 1 << 2;
    QTest::newRow("task 15") << 15 << 100 << 200 << 281 << 300 << 3 << 6;
}

// The lowest and highest r give the ends of each range, never one beyond.
void TestRegeln::ziehungen()
{
    QFETCH(int, aufgabe);
    QFETCH(int, einsatzMin);
    QFETCH(int, einsatzMax);
    QFETCH(int, idMin);
    QFETCH(int, idMax);
    QFETCH(int, layout2Min);
    QFETCH(int, layout2Max);

    const double fastEins = 0.999999;
    SkriptZufall z;
    z.legeRoh(0.0);
    z.legeRoh(fastEins);
    QCOMPARE(ziehung::ziehe(z, ziehung::einsatz(aufgabe)), einsatzMin);
    QCOMPARE(ziehung::ziehe(z, ziehung::einsatz(aufgabe)), einsatzMax);
    z.legeRoh(0.0);
    z.legeRoh(fastEins);
    QCOMPARE(ziehung::ziehe(z, ziehung::kennungen(aufgabe)), idMin);
    QCOMPARE(ziehung::ziehe(z, ziehung::kennungen(aufgabe)), idMax);
    z.legeRoh(0.0);
    z.legeRoh(fastEins);
    QCOMPARE(ziehung::ziehe(z, ziehung::buttons()), 1);
    QCOMPARE(ziehung::ziehe(z, ziehung::buttons()), 8);
    const ziehung::Bereich b2 = ziehung::buttons2(aufgabe);
    if (layout2Min == 0) {
        QCOMPARE(b2.n, 0);
    } else {
        z.legeRoh(0.0);
        z.legeRoh(fastEins);
        QCOMPARE(ziehung::ziehe(z, b2), layout2Min);
        QCOMPARE(ziehung::ziehe(z, b2), layout2Max);
    }
    // The bonus before task 1: the lowest draw is worth 100, the highest 120.
    z.legeRoh(0.0);
    z.legeRoh(fastEins);
    QCOMPARE(ziehung::bonusPunkte(ziehung::ziehe(z, ziehung::bonus())), 100);
    QCOMPARE(ziehung::bonusPunkte(ziehung::ziehe(z, ziehung::bonus())), 120);
    QVERIFY(ziehung::titel(aufgabe).startsWith(QString::number(aufgabe) + QStringLiteral(". Aufgabe: ")));
    QVERIFY(!z.leerGelaufen);
}

void TestRegeln::urteil_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("kennung");
    QTest::addColumn<int>("richtig"); // 0..7 = A..H, -1: no button wins

    QTest::newRow("task 1, id 1: A") << 1 << 1 << 0;
    QTest::newRow("task 1, id 4: D") << 1 << 4 << 3;
    QTest::newRow("task 1, id 25: A") << 1 << 25 << 0;
    QTest::newRow("task 2, id 25: A") << 2 << 25 << 0;
    QTest::newRow("yes/no, odd: A") << 3 << 41 << 0;
    QTest::newRow("yes/no, even: B") << 3 << 42 << 1;
    QTest::newRow("estimate 200: A") << 10 << 200 << 0;
    QTest::newRow("six buttons, 266: F") << 14 << 266 << 5;
    QTest::newRow("eight buttons, 285: H") << 15 << 285 << 7;
    QTest::newRow("eight buttons, 286: G") << 15 << 286 << 6;
    QTest::newRow("id of another task") << 3 << 21 << -1;
    QTest::newRow("no task") << 0 << 1 << -1;
}

void TestRegeln::urteil()
{
    QFETCH(int, aufgabe);
    QFETCH(int, kennung);
    QFETCH(int, richtig);
    for (int knopf = -1; knopf <= 8; ++knopf)
        QCOMPARE(urteil::richtig(aufgabe, kennung, knopf), richtig >= 0 && knopf == richtig);
}

void TestRegeln::weiter_data()
{
    QTest::addColumn<int>("fragen");
    QTest::addColumn<int>("verloren");
    QTest::addColumn<int>("weiter");

    using W = urteil::Weiter;
    QTest::newRow("task 1 right") << 2 << 0 << int(W::BisAcht);
    QTest::newRow("task 8 right") << 9 << 0 << int(W::AbNeun);
    QTest::newRow("task 7 right") << 8 << 0 << int(W::BisAcht);
    QTest::newRow("task 14 right") << 15 << 0 << int(W::AbNeun);
    QTest::newRow("victory") << 16 << 0 << int(W::Keins);
    QTest::newRow("defeat early") << 3 << 1 << int(W::Keins);
    QTest::newRow("defeat late") << 12 << 1 << int(W::Keins);
}

void TestRegeln::weiter()
{
    QFETCH(int, fragen);
    QFETCH(int, verloren);
    QFETCH(int, weiter);
    QCOMPARE(int(urteil::weiter(fragen, verloren)), weiter);
}

QTEST_GUILESS_MAIN(TestRegeln)
#include "tst_regeln.moc"
