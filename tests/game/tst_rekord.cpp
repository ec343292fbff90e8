// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Highscore, holder and attempt count: the rules and what the settings file
// holds across attempts and restarts.

#include "Spieltisch.h"

class TestRekord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registriereSchriften(); }

    void updateRekord_data();
    void updateRekord();
    void leererNameBleibtNachNeustart();
    void siebenVersuche();
    void schliessenVorTimer5();
};

void TestRekord::updateRekord_data()
{
    QTest::addColumn<QByteArray>("datei");   // settings file before the window loads
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("rekordDanach"); // empty: file must stay untouched

    const QByteArray mit999 = "[Wissolant]\r\nNr1=999\r\nNr2=Alt\r\n";
    const QByteArray mit1200 = "[Wissolant]\r\nNr1=1200\r\nNr2=Alt\r\n";
    QTest::newRow("no file, greater") << QByteArray() << 100 << "100";
    QTest::newRow("greater") << mit999 << 1000 << "1000";
    QTest::newRow("equal keeps holder") << mit999 << 999 << "";
    QTest::newRow("smaller") << mit999 << 998 << "";
    QTest::newRow("1200 beats 999 as numbers") << mit999 << 1200 << "1200";
    QTest::newRow("999 does not beat 1200") << mit1200 << 999 << "";
    QTest::newRow("hand-edited text counts as 0")
        << QByteArray("[Wissolant]\r\nNr1=viel\r\nNr2=Alt\r\n") << 1 << "1";
    QTest::newRow("zero score never beats")
        << QByteArray("[Wissolant]\r\nNr1=viel\r\nNr2=Alt\r\n") << 0 << "";
    QTest::newRow("leading zeros") << QByteArray("[Wissolant]\r\nNr1=00999\r\nNr2=Alt\r\n") << 1000 << "1000";
    QTest::newRow("huge stored highscore")
        << QByteArray("[Wissolant]\r\nNr1=99999999999999999999\r\nNr2=Alt\r\n") << 2147483647 << "";
}

void TestRekord::updateRekord()
{
    QFETCH(QByteArray, datei);
    QFETCH(int, punkte);
    QFETCH(QString, rekordDanach);

    Spieltisch t;
    if (!datei.isNull()) {
        t.schreibe(datei);
        t.oeffne();
    }
    const QString rekordVorher = t.stand().Rekord.wert();
    const QString halterVorher = t.stand().Rekordhalter.wert();
    t.stand().Spieler.setze(QStringLiteral("Neu"));
    t.stand().Punktestand.setze(punkte);
    t.f->UpdateRekord();

    if (rekordDanach.isEmpty()) {
        QCOMPARE(t.bytes(), datei);
        QCOMPARE(t.stand().Rekord.wert(), rekordVorher);
        QCOMPARE(t.ui().Text15->text(), halterVorher);
        return;
    }
    QCOMPARE(t.stand().Rekord.wert(), rekordDanach);
    QCOMPARE(t.ui().Text14->text(), rekordDanach);
    QCOMPARE(t.ui().Text15->text(), QStringLiteral("Neu"));
    // Nr1 is written before Nr2; a fresh file lists them in that order.
    const QByteArray erwartet = "[Wissolant]\r\nNr1=" + rekordDanach.toLatin1() + "\r\nNr2=Neu\r\n";
    QCOMPARE(t.bytes(), erwartet);
}

void TestRekord::leererNameBleibtNachNeustart()
{
    Spieltisch t;
    t.starte(QStringLiteral(""), 1, 5, 1, 1);
    t.panelAbwarten();
    t.falsch();
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\nNr1=100\r\nNr2=\r\n"));
    t.oeffne();
    QCOMPARE(t.ui().Text15->text(), QString());
    QCOMPARE(t.ui().Text14->text(), QStringLiteral("100"));
    QCOMPARE(t.stand().Versuche.wert(), 1);
}

void TestRekord::siebenVersuche()
{
    Spieltisch t;
    t.schreibe("[Wissolant]\r\nNr=0\r\n");
    t.oeffne();
    Form1Ui &ui = t.ui();

    for (int versuch = 1; versuch <= 6; ++versuch) {
        t.starte(QStringLiteral("Pia"), 1, 5, 1, 1);
        QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=") + QByteArray::number(versuch)
                                + (versuch == 1 ? QByteArray("\r\n") : QByteArray("\r\nNr1=100\r\nNr2=Pia\r\n")));
        t.panelAbwarten();
        t.falsch();
        QTest::mouseClick(ui.Image44, Qt::LeftButton);
    }

    t.starte(QStringLiteral("Pia"), 1, 5, 1, 1);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=7\r\nNr1=100\r\nNr2=Pia\r\n"));
    t.spieleBis(15);
    t.richtig();
    t.f->Timer5_Timer();
    const QByteArray nachSieg = t.bytes();
    QCOMPARE(nachSieg, QByteArray("[Wissolant]\r\nNr=0\r\nNr1=480\r\nNr2=Pia\r\n"));
    QVERIFY(ui.Text9->isVisible());
    QCOMPARE(ui.Text9->text(), QStringLiteral("7"));

    // The same run goes on from the count in memory...
    QTest::mouseClick(ui.Image44, Qt::LeftButton);
    t.starte(QStringLiteral("Pia"), 1, 5, 1, 1);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=8\r\nNr1=480\r\nNr2=Pia\r\n"));

    // ...while a program restarted right after the victory counts from 0.
    t.f->close();
    t.schreibe(nachSieg);
    t.oeffne();
    QCOMPARE(t.stand().Versuche.wert(), 0);
    t.starte(QStringLiteral("Pia"), 1, 5, 1, 1);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\nNr1=480\r\nNr2=Pia\r\n"));
}

void TestRekord::schliessenVorTimer5()
{
    Spieltisch t;
    t.starte(QStringLiteral("Quin"), 3, 5, 1, 1);
    t.spieleBis(15);
    t.richtig();
    t.f->close();
    QVERIFY(!t.ui().Timer5->isActive());
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=400\r\nNr2=Quin\r\n"));
}

QTEST_MAIN(TestRekord)
#include "tst_rekord.moc"
