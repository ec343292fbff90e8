// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Highscore, holder and attempt count: the rules and what the settings file
// holds across attempts and restarts.

#include "Spieltisch.h"

// Qt Test fixture for the highscore and attempt counter. The _data slot feeds rows to
// updateRekord, and the other slots run once each.
class TestRekord : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any test function.
    void initTestCase() { registriereSchriften(); }

    void updateRekord_data();
    void updateRekord();
    void leererNameBleibtNachNeustart();
    void siebenVersuche();
    void schliessenInDerSiegpause();
};

// Each row writes a settings file (a null QByteArray means no file at all), loses task 1 with the
// given bonus, and states which highscore must follow.
void TestRekord::updateRekord_data()
{
    QTest::addColumn<QByteArray>("datei");   // settings file before the window loads
    QTest::addColumn<int>("bonus"); // the score of an attempt lost in task 1: 100, 110 or 120
    QTest::addColumn<QString>("rekordDanach"); // empty: file must stay untouched

    // Nr1 holds the highscore and Nr2 its holder; lines end in CRLF.
    const QByteArray mit99 = "[Wissolant]\r\nNr1=99\r\nNr2=Alt\r\n";
    const QByteArray mit110 = "[Wissolant]\r\nNr1=110\r\nNr2=Alt\r\n";
    QTest::newRow("no file, greater") << QByteArray() << 1 << "100";
    // Bonus 3 scores 120, which beats the stored 110 and replaces it.
    QTest::newRow("greater") << mit110 << 3 << "120";
    // Bonus 2 scores 110, which only equals the stored 110, so neither the score nor the holder
    // changes.
    QTest::newRow("equal keeps holder") << mit110 << 2 << "";
    QTest::newRow("smaller") << mit110 << 1 << "";
    QTest::newRow("100 beats 99 as numbers") << mit99 << 1 << "100";
    QTest::newRow("110 does not beat 1100")
        << QByteArray("[Wissolant]\r\nNr1=1100\r\nNr2=Alt\r\n") << 2 << "";
    QTest::newRow("hand-edited text counts as 0")
        << QByteArray("[Wissolant]\r\nNr1=viel\r\nNr2=Alt\r\n") << 1 << "100";
    // 00099 is read as 99, so 100 beats it.
    QTest::newRow("leading zeros") << QByteArray("[Wissolant]\r\nNr1=00099\r\nNr2=Alt\r\n") << 1 << "100";
    // A stored value with twenty digits is not beaten by 120, and the file stays as it was.
    QTest::newRow("huge stored highscore")
        << QByteArray("[Wissolant]\r\nNr1=99999999999999999999\r\nNr2=Alt\r\n") << 3 << "";
}

void TestRekord::updateRekord()
{
    QFETCH(QByteArray, datei);
    QFETCH(int, bonus);
    QFETCH(QString, rekordDanach);

    Spieltisch t;
    // The file is written first, then the window is opened again so that it loads it.
    if (!datei.isNull()) {
        t.schreibe(datei);
        t.oeffne();
    }
    const QString rekordVorher = t.stand().rekord;
    const QString halterVorher = t.stand().rekordhalter;
    t.starte(QStringLiteral("Neu"), bonus, 5, 1, 1);
    // Snapshot taken right after the start, which already wrote the attempt count; anything the
    // loss changes shows against it.
    const QByteArray gezaehlt = t.bytes();
    t.panelAbwarten();
    t.falsch();

    // An empty rekordDanach means no new highscore: the bytes, the score and the holder shown are
    // the same as before the loss.
    if (rekordDanach.isEmpty()) {
        QCOMPARE(t.bytes(), gezaehlt);
        QCOMPARE(t.stand().rekord, rekordVorher);
        QCOMPARE(t.ui().rekordhalterAnzeige->text(), halterVorher);
        return;
    }
    QCOMPARE(t.stand().rekord, rekordDanach);
    QCOMPARE(t.ui().rekordAnzeige->text(), rekordDanach);
    QCOMPARE(t.ui().rekordhalterAnzeige->text(), QStringLiteral("Neu"));
    // Nr1 is written before Nr2; a file without them lists them in that order.
    const QByteArray vorne = datei.isNull() ? QByteArray("[Wissolant]\r\nNr=1\r\n")
                                            : "[Wissolant]\r\nNr1=" + rekordDanach.toLatin1() + "\r\nNr2=Neu\r\nNr=1\r\n";
    if (datei.isNull())
        QCOMPARE(t.bytes(), vorne + "Nr1=" + rekordDanach.toLatin1() + "\r\nNr2=Neu\r\n");
    else
        QCOMPARE(t.bytes(), vorne);
}

// An empty name is stored as "Nr2=". After reopening, the holder shown is empty while the score of
// 100 and one attempt remain.
void TestRekord::leererNameBleibtNachNeustart()
{
    Spieltisch t;
    t.starte(QStringLiteral(""), 1, 5, 1, 1);
    t.panelAbwarten();
    t.falsch();
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\nNr1=100\r\nNr2=\r\n"));
    t.oeffne();
    QCOMPARE(t.ui().rekordhalterAnzeige->text(), QString());
    QCOMPARE(t.ui().rekordAnzeige->text(), QStringLiteral("100"));
    QCOMPARE(t.stand().versuche, 1);
}

// Six attempts lost in task 1, then a victory. Each start raises Nr by one; from the second start
// on, the first loss's 100 by Pia is on file.
void TestRekord::siebenVersuche()
{
    Spieltisch t;
    t.schreibe("[Wissolant]\r\nNr=0\r\n");
    t.oeffne();
    Fensterteile &ui = t.ui();

    for (int versuch = 1; versuch <= 6; ++versuch) {
        t.starte(QStringLiteral("Pia"), 1, 5, 1, 1);
        QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=") + QByteArray::number(versuch)
                                + (versuch == 1 ? QByteArray("\r\n") : QByteArray("\r\nNr1=100\r\nNr2=Pia\r\n")));
        t.panelAbwarten();
        t.falsch();
        QTest::mouseClick(ui.neuerVersuchBild, Qt::LeftButton);
    }

    // The seventh attempt wins with 100 bonus + 280 stakes + 100 for task 15 = 480. After the
    // pause, Nr goes back to 0 while the display keeps showing 7.
    t.starte(QStringLiteral("Pia"), 1, 5, 1, 1);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=7\r\nNr1=100\r\nNr2=Pia\r\n"));
    t.spieleBis(15);
    t.richtig();
    t.uhr.tick(Uhr::Siegpause);
    const QByteArray nachSieg = t.bytes();
    QCOMPARE(nachSieg, QByteArray("[Wissolant]\r\nNr=0\r\nNr1=480\r\nNr2=Pia\r\n"));
    QVERIFY(ui.versucheAnzeige->isVisible());
    QCOMPARE(ui.versucheAnzeige->text(), QStringLiteral("7"));

    // The same run goes on from the count in memory...
    QTest::mouseClick(ui.neuerVersuchBild, Qt::LeftButton);
    t.starte(QStringLiteral("Pia"), 1, 5, 1, 1);
    // The window still counts from 7 in memory, so the next start writes 8 even though the file
    // says 0.
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=8\r\nNr1=480\r\nNr2=Pia\r\n"));

    // ...while a program restarted right after the victory counts from 0.
    t.f->close();
    t.schreibe(nachSieg);
    t.oeffne();
    // A fresh window reads Nr=0, so its first start writes Nr=1.
    QCOMPARE(t.stand().versuche, 0);
    t.starte(QStringLiteral("Pia"), 1, 5, 1, 1);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\nNr1=480\r\nNr2=Pia\r\n"));
}

// Closing during the victory pause stops the pause timer. The file keeps the value written at the
// victory: 120 bonus + 280 stakes = 400, without task 15's stake.
void TestRekord::schliessenInDerSiegpause()
{
    Spieltisch t;
    t.starte(QStringLiteral("Quin"), 3, 5, 1, 1);
    t.spieleBis(15);
    t.richtig();
    t.f->close();
    QVERIFY(!t.uhr.laeuft(Uhr::Siegpause));
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=400\r\nNr2=Quin\r\n"));
}

QTEST_MAIN(TestRekord)
#include "tst_rekord.moc"
