// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Name entry, bonus chance, intro panels and the countdown bar.

#include "Spieltisch.h"

class TestAufgaben : public QObject
{
    Q_OBJECT

private slots:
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

void TestAufgaben::namensfeld()
{
    QFETCH(QString, vorher);
    QFETCH(int, taste);
    QFETCH(QString, nachher);

    Spieltisch t;
    Form1Ui &ui = t.ui();
    QTest::mouseClick(ui.Image37, Qt::LeftButton);
    QVERIFY(ui.Frame4->isVisible());
    QCOMPARE(twips::links(ui.Frame4), 120);
    QCOMPARE(twips::oben(ui.Frame4), 2280);
    ui.Text12->setText(vorher);
    QTest::keyClick(ui.Text12, Qt::Key(taste));
    QCOMPARE(ui.Text12->text(), nachher);

    QTest::mouseClick(ui.Image50, Qt::LeftButton);
    QCOMPARE(t.stand().Spieler.wert(), nachher);
    QCOMPARE(ui.Label24->text(), nachher);
    QVERIFY(!ui.Frame4->isVisible());
    QVERIFY(ui.Frame5->isVisible());
    QCOMPARE(twips::links(ui.Frame5), 120);
    QCOMPARE(twips::oben(ui.Frame5), 2280);
}

void TestAufgaben::bonus_data()
{
    QTest::addColumn<int>("wahl");
    QTest::addColumn<int>("bild");
    QTest::addColumn<int>("punkte");
    QTest::newRow("1 on picture 3") << 1 << 53 << 100;
    QTest::newRow("2 on picture 1") << 2 << 51 << 110;
    QTest::newRow("3 on picture 2") << 3 << 52 << 120;
}

void TestAufgaben::bonus()
{
    QFETCH(int, wahl);
    QFETCH(int, bild);
    QFETCH(int, punkte);

    Spieltisch t;
    Form1Ui &ui = t.ui();
    QTest::mouseClick(ui.Image37, Qt::LeftButton);
    QTest::mouseClick(ui.Image50, Qt::LeftButton);
    t.zufall.lege(wahl, 3, 1);
    QTest::mouseClick(ui.bild(bild), Qt::LeftButton);
    QCOMPARE(t.stand().BonusWahl.wert(), wahl);
    QCOMPARE(t.stand().Punktestand.wert(), punkte);
    QVERIFY(ui.Timer4->isActive());
    QCOMPARE(ui.Timer4->interval(), 500);
    QVERIFY(!ui.Label19->isVisible());

    t.f->Timer4_Timer();
    QVERIFY(ui.Label19->isVisible());
    QCOMPARE(ui.Label19->text(), QString::number(punkte));
    QCOMPARE(ui.Label18->text(), QStringLiteral("Punkte hast du gewonnen"));
    QCOMPARE(ui.Label18->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // Picks between the ticks do nothing: the pictures are disabled.
    QTest::mouseClick(ui.Image51, Qt::LeftButton);
    QCOMPARE(t.zufall.reseeds, 1);
    QCOMPARE(t.stand().Punktestand.wert(), punkte);
    t.f->Timer4_Timer();
    t.f->Timer4_Timer();
    t.f->Timer4_Timer();
    QVERIFY(ui.Frame5->isVisible());
    QCOMPARE(t.stand().Fragen.wert(), 0);

    t.zufall.lege(7, 11, 5);
    t.zufall.lege(2, 8, 1);
    t.zufall.lege(38, 40, 1);
    t.f->Timer4_Timer();
    QVERIFY(!ui.Timer4->isActive());
    QVERIFY(!ui.Frame5->isVisible());
    QCOMPARE(twips::oben(ui.Frame5), 10000);
    for (Beschriftung *l : {ui.Label25, ui.Label24, ui.Label14, ui.Label20, ui.Label22})
        QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
    for (Bild *b : {ui.Image37, ui.Image47, ui.Image49, ui.Image55})
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    QCOMPARE(ui.Label20->text(), QStringLiteral("7"));
    QCOMPARE(ui.Label25->text(), QString::number(punkte));
    QCOMPARE(ui.Label2->text(), QStringLiteral("1. Aufgabe: Ganz normale Frage"));
    QCOMPARE(t.stand().Buttons.wert(), 2);
    QCOMPARE(t.stand().Fragen.wert(), 1);
    QCOMPARE(t.stand().ZufallFrage.wert(), 38);
    QVERIFY(ui.Frame1->isVisible());
    QCOMPARE(twips::links(ui.Frame1), 120);
    QCOMPARE(twips::oben(ui.Frame1), 2280);
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(!ui.Timer3->isActive());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(ui.antwort(i)->isVisible(), i < 4);
    // Id 38 drawn for task 1 shows the task-1 record, not task 2's.
    const Quizfrage *frage = Fragenkatalog::finde(1, 38);
    QVERIFY(frage);
    QCOMPARE(ui.Label1->text(), frage->Fragetext);
    QCOMPARE(ui.Commandd->text(), frage->Antworten.at(3));
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\n"));
}

void TestAufgaben::versuchGespeichertBevorAufgabe1()
{
    Spieltisch t;
    QByteArray beiAufgabe1;
    // A display on Fragen sees the file at the moment Fragen changes,
    // just before its reaction runs.
    t.stand().Fragen.bindeAnzeige([&](int n) {
        if (n == 1)
            beiAufgabe1 = t.bytes();
    });
    t.starte(QStringLiteral("Hans"), 1, 5, 1, 1);
    QCOMPARE(beiAufgabe1, QByteArray("[Wissolant]\r\nNr=1\r\n"));
}

void TestAufgaben::panelInhalt_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("bild");
    QTest::addColumn<unsigned>("farbe");
    QTest::addColumn<QString>("erklaerung");

    QTest::newRow("1") << 1 << 22 << 0x000000FFu
                       << "Du mußt einfach die Frage lösen, indem du auf einer der 4 Antwortmöglichkeiten klickst.";
    QTest::newRow("2") << 2 << 23 << 0x00FF00FFu << QString();
    QTest::newRow("3") << 3 << 24 << 0x0080FF80u
                       << "Ganz einfach: Du mußt nur wissen, ob es den Rerkord gibt oder nicht. Also nur 2 Antwortmöglichkeiten.";
    QTest::newRow("4") << 4 << 25 << 0x00E0E0E0u << QString();
    QTest::newRow("5") << 5 << 26 << 0x0000FFFFu << QString();
    QTest::newRow("6") << 6 << 27 << 0x00FF8080u << "Eine Frage zum Thema Computer.";
    QTest::newRow("7") << 7 << 28 << 0x000000FFu << QString();
    QTest::newRow("8") << 8 << 29 << 0x000080FFu << QString();
    QTest::newRow("9") << 9 << 30 << 0x00FF8080u << "Es kommen Fragen zum Thema Tiere.";
    QTest::newRow("10") << 10 << 31 << 0x00008000u << QString();
    QTest::newRow("11") << 11 << 32 << 0x0000C0C0u << QString();
    QTest::newRow("12") << 12 << 33 << 0x00FF00FFu << QString();
    QTest::newRow("13") << 13 << 34 << 0x00FF8080u << QString();
    QTest::newRow("14") << 14 << 35 << 0x00FFFF00u << QString();
    QTest::newRow("15") << 15 << 36 << 0x000000C0u
                        << "Super, sie haben die unmögliche Frage mit sehr viel Glück beantwortet. Aber nun fliegen sie raus. Es gibt 8 mögliche Antworten.";
}

void TestAufgaben::panelInhalt()
{
    QFETCH(int, aufgabe);
    QFETCH(int, bild);
    QFETCH(unsigned, farbe);
    QFETCH(QString, erklaerung);

    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Ida"), 1, 5, 1, 1);
    if (aufgabe > 1) {
        t.spieleBis(aufgabe - 1);
        t.richtig();
        // The right answer has written the still closed panel.
        const bool zweites = aufgabe >= 9;
        Rahmen *panel = zweites ? ui.Frame2 : ui.Frame1;
        QVERIFY(panel->isHidden());
        QVERIFY(!ui.bild(bild)->isHidden());
        t.naechste(Ziehung[aufgabe].einsatzA, 1, aufgabe == 15 ? 3 : 1, Ziehung[aufgabe].idA);
    }
    const bool zweites = aufgabe >= 9;
    Rahmen *panel = zweites ? ui.Frame2 : ui.Frame1;
    QTimer *timer = zweites ? ui.Timer2 : ui.Timer1;
    Beschriftung *titel = zweites ? ui.Label9 : ui.Label7;
    Beschriftung *text = zweites ? ui.Label10 : ui.Label8;
    QVERIFY(panel->isVisible());
    QVERIFY(!(zweites ? ui.Frame1 : ui.Frame2)->isVisible());
    QCOMPARE(twips::links(panel), 120);
    QCOMPARE(twips::oben(panel), 2280);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(titel->text(), QStringLiteral("%1. Aufgabe").arg(aufgabe));
    QCOMPARE(text->farbe(), ::farbe(farbe));
    if (!erklaerung.isNull())
        QCOMPARE(text->text(), erklaerung);
    else
        QVERIFY(!text->text().isEmpty());
    // Exactly the task's own picture shows in the panel.
    for (int n = 22; n <= 36; ++n)
        QCOMPARE(ui.bild(n)->isVisible(), n == bild);
    QCOMPARE(ui.bild(bild)->parentWidget(), panel);
}

void TestAufgaben::panelTakte_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("weiterBei"); // 0: left alone
    QTest::newRow("task 1 left alone") << 1 << 0;
    QTest::newRow("task 1 skipped at 3") << 1 << 3;
    QTest::newRow("task 9 left alone") << 9 << 0;
    QTest::newRow("task 9 skipped at 5") << 9 << 5;
}

void TestAufgaben::panelTakte()
{
    QFETCH(int, aufgabe);
    QFETCH(int, weiterBei);

    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Jo"), 1, 5, 1, 1);
    if (aufgabe > 1) {
        t.spieleBis(aufgabe - 1);
        t.richtig();
        t.naechste(Ziehung[aufgabe].einsatzA, 1, 1, Ziehung[aufgabe].idA);
    }
    const bool zweites = aufgabe >= 9;
    Rahmen *panel = zweites ? ui.Frame2 : ui.Frame1;
    QTimer *timer = zweites ? ui.Timer2 : ui.Timer1;
    Bild *weiter = zweites ? ui.Image39 : ui.Image38;
    Feld<int> &takt = zweites ? t.stand().Takt2 : t.stand().Takt1;
    auto tick = [&] { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); };

    for (int i = 1; i <= 7; ++i) {
        QVERIFY(panel->isVisible());
        QVERIFY(!ui.Timer3->isActive());
        QVERIFY(!ui.Line1->isVisible());
        QCOMPARE(ui.Commanda->isEnabled(), false);
        if (i - 1 == weiterBei && weiterBei > 0) {
            QTest::mouseClick(weiter, Qt::LeftButton);
            break;
        }
        tick();
        QCOMPARE(weiter->isVisible(), i >= 3 && i < 7);
        if (i < 7)
            QCOMPARE(takt.wert(), i);
    }

    QVERIFY(!panel->isVisible());
    QCOMPARE(twips::oben(panel), 10000);
    QCOMPARE(takt.wert(), 0);
    QVERIFY(!timer->isActive());
    QVERIFY(weiter->isHidden());
    for (int n = 22; n <= 36; ++n)
        QVERIFY(ui.bild(n)->isHidden());
    QVERIFY(ui.Timer3->isActive());
    QCOMPARE(ui.Timer3->interval(), 100);
    QVERIFY(ui.Line1->isVisible());
    QCOMPARE(ui.Line1->x2(), 8000);
    QCOMPARE(ui.Line1->farbe(), farbe(0x0000FFFF));
    // All eight enabled; the unused ones stay hidden and out of reach.
    for (int i = 0; i < 8; ++i) {
        QVERIFY(ui.antwort(i)->isEnabled());
        QCOMPARE(ui.antwort(i)->isVisible(), i < 4);
    }
}

void TestAufgaben::naechstesPanelZaehltNeu()
{
    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Kai"), 1, 5, 1, 1);
    for (int i = 0; i < 4; ++i)
        t.f->Timer1_Timer();
    QTest::mouseClick(ui.Image38, Qt::LeftButton);
    QVERIFY(!ui.Frame1->isVisible());
    t.richtig();
    t.naechste(10, 1, 0, 21);
    QVERIFY(ui.Frame1->isVisible());
    QCOMPARE(t.stand().Takt1.wert(), 0);
    QVERIFY(!ui.Image38->isVisible());
    t.f->Timer1_Timer();
    t.f->Timer1_Timer();
    QVERIFY(!ui.Image38->isVisible());
    t.f->Timer1_Timer();
    QVERIFY(ui.Image38->isVisible());
}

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

void TestAufgaben::countdown()
{
    QFETCH(int, ticks);
    QFETCH(int, x2);
    QFETCH(unsigned, farbe);

    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Lea"), 1, 5, 1, 1);
    t.panelAbwarten();
    for (int i = 0; i < ticks; ++i)
        QMetaObject::invokeMethod(ui.Timer3, "timeout", Qt::DirectConnection);
    QCOMPARE(ui.Line1->x2(), x2);
    QCOMPARE(ui.Line1->x1(), 2000);
    QCOMPARE(ui.Line1->y1(), 2160);
    QCOMPARE(ui.Line1->y2(), 2160);
    QCOMPARE(ui.Line1->farbe(), ::farbe(farbe));
    QVERIFY(ui.Line1->isVisible());
    QVERIFY(ui.Timer3->isActive());
    QCOMPARE(t.stand().Verloren.wert(), 0);
}

void TestAufgaben::antwortFriertBalkenEin()
{
    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Max"), 1, 5, 1, 1);
    t.panelAbwarten();
    for (int i = 0; i < 299; ++i)
        t.f->Timer3_Timer();
    QTest::mouseClick(ui.antwort(rechterKnopf(1)), Qt::LeftButton);
    QVERIFY(!ui.Timer3->isActive());
    QVERIFY(ui.Line1->isVisible());
    QCOMPARE(ui.Line1->x2(), 2020);
    QCOMPARE(ui.Line1->farbe(), farbe(0x000000FF));
    QCOMPARE(t.stand().Fragen.wert(), 2);

    ui.Text10->setText(QStringLiteral("kerz"));
    ui.Text10->show();
    t.naechste(10, 2, 0, 30);
    QVERIFY(!ui.Text10->isVisible());
    QCOMPARE(ui.Text10->text(), QString());
    QVERIFY(!ui.Line1->isVisible());
    QCOMPARE(ui.Line1->x2(), 8000);
    QCOMPARE(ui.Line1->farbe(), farbe(0x0000FFFF));
    QVERIFY(!ui.Image40->isVisible());
    QVERIFY(!ui.Image42->isVisible());
    QCOMPARE(ui.Label2->text(), QStringLiteral("2. Aufgabe: Der Partner"));
    QCOMPARE(ui.Label20->text(), QStringLiteral("10"));
    // Id 30 now stands for task 2's record.
    const Quizfrage *frage = Fragenkatalog::finde(2, 30);
    QVERIFY(frage);
    QCOMPARE(ui.Label1->text(), frage->Fragetext);
    QVERIFY(frage->Fragetext != Fragenkatalog::finde(1, 30)->Fragetext);
}

QTEST_MAIN(TestAufgaben)
#include "tst_aufgaben.moc"
