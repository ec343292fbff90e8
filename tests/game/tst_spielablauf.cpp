// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games through the main window: victory, defeats, time-outs, the
// next attempt and what the settings file holds along the way.

#include "Spieltisch.h"

#include <QSignalSpy>

class TestSpielablauf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registriereSchriften(); }

    void sieg();
    void neuerVersuchVorTimer5();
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

const QString Siegtext = QStringLiteral(
    "UNGLAUBLICH. Du hast es wirklich geschafft, das Grübelturm. GRATULATION du bist der Champ.");
const QString Zeitmeldung = QStringLiteral(
    "Du warst zu langsam und hast damit verloren. 30 Sekunden sind wohl zu wenig für dich");
const QString Sprueche[6] = {
    QString(),
    QStringLiteral("Tja das Quiz ist wohl zu schwer für dich"),
    QStringLiteral("Du wirst das Grübelturm nie schaffen, aber versuch es ruhig"),
    QStringLiteral("Sind die Fragen zu schwer oder bist du zu dumm?"),
    QStringLiteral("Wissolant ist zu schwer für dich, oder?"),
    QStringLiteral("Nicht so einfach wie du gedacht hast, nicht wahr?"),
};

// Lowest stakes of tasks 1..14 as spieleBis plays them.
constexpr int StakesBis14 = 5 + 10 + 10 + 15 + 10 + 20 + 10 + 20 + 10 + 20 + 30 + 30 + 40 + 50;

bool istPokal(const QCursor &c)
{
    return c.shape() == Qt::BitmapCursor && c.pixmap().toImage() == Bilder::pokal().pixmap().toImage();
}

void pruefeAlleKnoepfeVersteckt(Form1Ui &ui)
{
    for (int i = 0; i < 8; ++i)
        QVERIFY2(!ui.antwort(i)->isVisible(), qPrintable(ui.antwort(i)->objectName()));
}

} // namespace

void TestSpielablauf::sieg()
{
    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Anna"), 2, 5, 1, 1);
    t.spieleBis(15);
    QCOMPARE(t.stand().Punktestand.wert(), 110 + StakesBis14);
    QCOMPARE(ui.Label20->text(), QStringLiteral("100"));
    QVERIFY(ui.Timer3->isActive());

    // The last answer by a real click on the right button (id 281: C).
    QCOMPARE(t.stand().ZufallFrage.wert(), 281);
    QVERIFY(ui.Commandc->isVisible() && ui.Commandc->isEnabled());
    QTest::mouseClick(ui.Commandc, Qt::LeftButton);

    // The victory checked the highscore before the stake of task 15 counted.
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=390\r\nNr2=Anna\r\n"));
    QCOMPARE(t.stand().Fragen.wert(), 16);
    QCOMPARE(ui.Label25->text(), QStringLiteral("490"));
    QCOMPARE(ui.Text14->text(), QStringLiteral("390"));
    QCOMPARE(ui.Label1->text(), Siegtext);
    QCOMPARE(ui.Label2->text(), QStringLiteral("Versuche hast du gebraucht, um das Spiel durchzuspielen."));
    QCOMPARE(ui.Label2->farbe(), farbe(0x0000FFFF));
    QVERIFY(ui.Text9->isVisible());
    QCOMPARE(ui.Text9->text(), QStringLiteral("1"));
    QCOMPARE(t.stand().Versuche.wert(), 1);
    pruefeAlleKnoepfeVersteckt(ui);
    for (Bild *b : {ui.Image40, ui.Image44, ui.Image45, ui.Image64, ui.Image65})
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    for (Bild *b : {ui.Image41, ui.Image42, ui.Image43, ui.Image47, ui.Image49, ui.Image37})
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    QCOMPARE(twips::links(ui.Image47), 4560);
    QVERIFY(!ui.Line1->isVisible());
    QVERIFY(!ui.Timer3->isActive());
    QVERIFY(istPokal(t.f->cursor()));
    QVERIFY(ui.Timer5->isActive());
    QCOMPARE(ui.Timer5->interval(), 2000);

    t.f->Timer5_Timer();
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=490\r\nNr2=Anna\r\n"));
    QCOMPARE(ui.Text14->text(), QStringLiteral("490"));
    QVERIFY(!ui.Timer5->isActive());
    QVERIFY(!ui.Image40->isVisible());
    QVERIFY(ui.Image47->isVisible());
    QCOMPARE(twips::links(ui.Image47), 4560);

    t.f->Image44_Click();
    QCOMPARE(t.f->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(ui.Image47->isVisible());
    QCOMPARE(twips::links(ui.Image47), 240);
    // The yellow of the victory line stays for the rest of the run.
    QCOMPARE(ui.Label2->farbe(), farbe(0x0000FFFF));
    QVERIFY(!t.zufall.leerGelaufen);
}

void TestSpielablauf::neuerVersuchVorTimer5()
{
    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Ben"), 1, 5, 1, 1);
    t.spieleBis(15);
    t.richtig();
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=380\r\nNr2=Ben\r\n"));

    // 'neuer Versuch' and the start picture within the two seconds.
    QTest::mouseClick(ui.Image44, Qt::LeftButton);
    QVERIFY(ui.Timer5->isActive());
    QCOMPARE(t.f->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!ui.Image47->isVisible());
    QTest::mouseClick(ui.Image37, Qt::LeftButton);
    QCOMPARE(t.stand().Punktestand.wert(), 0);

    // The late tick compares 0 and leaves the score without the last stake.
    QMetaObject::invokeMethod(ui.Timer5, "timeout", Qt::DirectConnection);
    QVERIFY(!ui.Timer5->isActive());
    QVERIFY(!ui.Image40->isVisible());
    QVERIFY(ui.Image47->isVisible());
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=380\r\nNr2=Ben\r\n"));
}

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
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Cem"), 3, 5, 1, aufgabe == 1 ? id : 1);
    if (aufgabe > 1) {
        t.spieleBis(aufgabe - 1);
        t.richtig();
        t.naechste(Ziehung[aufgabe].einsatzA, 1, aufgabe == 15 ? 3 : 1, id);
    }
    t.panelAbwarten();
    QCOMPARE(t.stand().Fragen.wert(), aufgabe);
    QVERIFY(ui.antwort(knopf)->isVisible() && ui.antwort(knopf)->isEnabled());
    if (aufgabe == 4) {
        const int foto = Fragenkatalog::finde(4, id)->Foto;
        QVERIFY(foto >= 1 && foto <= 20);
        QVERIFY(ui.bild(foto)->isVisible());
    }
    const int punkte = t.stand().Punktestand.wert();
    const QString vorher = t.zufall.protokoll;

    t.zufall.lege(spruch, 5, 1);
    QTest::mouseClick(ui.antwort(knopf), Qt::LeftButton);

    QCOMPARE(t.zufall.protokoll.mid(vorher.size()), QStringLiteral("Rn"));
    QCOMPARE(t.stand().Fragen.wert(), aufgabe);
    QCOMPARE(t.stand().Verloren.wert(), 1);
    QCOMPARE(t.stand().Punktestand.wert(), punkte);
    QCOMPARE(ui.Label25->text(), QString::number(punkte));
    QCOMPARE(ui.Label1->text(), Sprueche[spruch]);
    QCOMPARE(ui.Label2->text(), QStringLiteral("Verloren"));
    QVERIFY(ui.Image41->isVisible());
    QVERIFY(!ui.Image40->isVisible());
    pruefeAlleKnoepfeVersteckt(ui);
    for (Bild *b : {ui.Image42, ui.Image43, ui.Image65, ui.Image64, ui.Image37})
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    for (Bild *b : {ui.Image44, ui.Image45, ui.Image47, ui.Image49})
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    QCOMPARE(twips::links(ui.Image47), 3120);
    QCOMPARE(twips::links(ui.Image49), 5880);
    for (int n = 1; n <= 20; ++n)
        QVERIFY(!ui.bild(n)->isVisible());
    for (Beschriftung *l : {ui.Label24, ui.Label25, ui.Label14, ui.Label20, ui.Label22})
        QVERIFY2(l->isVisible(), qPrintable(l->objectName()));
    QVERIFY(!ui.Line1->isVisible());
    QVERIFY(!ui.Timer3->isActive());
    QVERIFY(!ui.Timer5->isActive());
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
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Dora"), 1, 5, 1, 1);
    t.spieleBis(aufgabe);
    const int punkte = t.stand().Punktestand.wert();

    for (int tick = 1; tick < 300; ++tick)
        t.f->Timer3_Timer();
    QVERIFY(ui.Timer3->isActive());
    QCOMPARE(ui.Line1->x2(), 2020);
    QCOMPARE(t.stand().Verloren.wert(), 0);

    t.zufall.lege(3, 5, 1);
    t.f->Timer3_Timer();
    QCOMPARE(ui.Line1->x2(), 2000);
    QVERIFY(!ui.Timer3->isActive());
    QVERIFY(!ui.Line1->isVisible());
    QCOMPARE(t.stand().Verloren.wert(), 1);
    QCOMPARE(t.stand().Spruch.wert(), 3);
    // The message replaces the taunt the defeat wrote.
    QCOMPARE(ui.Label1->text(), Zeitmeldung);
    QCOMPARE(ui.Label2->text(), QStringLiteral("Verloren"));
    QVERIFY(!ui.Image41->isVisible());
    pruefeAlleKnoepfeVersteckt(ui);
    QVERIFY(ui.Image44->isVisible());
    QVERIFY(ui.Image45->isVisible());
    QVERIFY(ui.Image47->isVisible());
    QVERIFY(!ui.Image43->isVisible());
    QCOMPARE(t.stand().Punktestand.wert(), punkte);
    QCOMPARE(t.bytes(), QByteArray("[Wissolant]\r\nNr=1\r\nNr1=") + QByteArray::number(punkte)
                            + QByteArray("\r\nNr2=Dora\r\n"));
}

void TestSpielablauf::neuerVersuchNachNiederlage()
{
    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Emil"), 3, 5, 4, 1);
    t.panelAbwarten();
    t.zufall.lege(1, 5, 1);
    t.falsch();
    t.ui().Text10->setText(QStringLiteral("nebe"));
    t.ui().Text10->show();

    QTest::mouseClick(ui.Image44, Qt::LeftButton);
    QVERIFY(!ui.Text10->isVisible());
    QCOMPARE(ui.Text10->text(), QString());
    for (Bild *b : {ui.Image37, ui.Image55, ui.Image47, ui.Image49})
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
    for (Bild *b : {ui.Image41, ui.Image44, ui.Image45, ui.Image64, ui.Image65})
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
    QCOMPARE(twips::links(ui.Image55), 4320);
    QCOMPARE(twips::oben(ui.Image55), 4680);
    QCOMPARE(twips::links(ui.Image47), 240);
    QCOMPARE(twips::links(ui.Image49), 8640);
    for (Beschriftung *l : {ui.Label14, ui.Label19, ui.Label20, ui.Label22, ui.Label25, ui.Label24})
        QVERIFY2(!l->isVisible(), qPrintable(l->objectName()));
    QVERIFY(!ui.Text9->isVisible());
    QCOMPARE(ui.Label1->text(), QStringLiteral("Der nächste Versuch"));
    QCOMPARE(ui.Label2->text(), QString());
    QCOMPARE(t.stand().Fragen.wert(), 0);
    QCOMPARE(t.stand().ZufallFrage.wert(), 0);
    QCOMPARE(t.stand().Verloren.wert(), 0);
    QCOMPARE(t.stand().BonusTakt.wert(), 0);
    QCOMPARE(t.stand().Buttons.wert(), 4);
    QVERIFY(!ui.Line1->isVisible());
    QCOMPARE(ui.Line1->x2(), 8000);
    QCOMPARE(ui.Line1->farbe(), farbe(0x0000FFFF));
    QCOMPARE(ui.Label18->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(ui.Label18->text().startsWith(QStringLiteral("Du kannst nun 100, 110 oder 120 Punkte")));

    // The second attempt: the name typed before is still in the field, and
    // the bonus shows its amount at the first tick and ends at the fifth.
    QTest::mouseClick(ui.Image37, Qt::LeftButton);
    QCOMPARE(ui.Text12->text(), QStringLiteral("Emil"));
    QTest::keyClick(ui.Text12, Qt::Key_A);
    QCOMPARE(ui.Text12->text(), QStringLiteral("Emila"));
    QTest::mouseClick(ui.Image50, Qt::LeftButton);
    QVERIFY(ui.Image52->isEnabled());
    t.zufall.lege(1, 3, 1);
    QTest::mouseClick(ui.Image52, Qt::LeftButton);
    QCOMPARE(t.stand().Punktestand.wert(), 100);
    t.zufall.lege(5, 11, 5);
    t.zufall.lege(4, 8, 1);
    t.zufall.lege(7, 40, 1);
    t.f->Timer4_Timer();
    QCOMPARE(ui.Label19->text(), QStringLiteral("100"));
    QVERIFY(ui.Label19->isVisible());
    for (int i = 2; i <= 5; ++i)
        t.f->Timer4_Timer();
    QCOMPARE(t.stand().Fragen.wert(), 1);
    QCOMPARE(t.stand().Versuche.wert(), 2);
    QVERIFY(ui.Frame1->isVisible());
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
    Form1Ui &ui = t.ui();
    t.oeffneAufgabe(aufgabe, Ziehung[aufgabe].idA);
    QCOMPARE(t.stand().Fragen.wert(), aufgabe);
    QVERIFY(ui.Timer3->isActive());
    if (sieg) {
        t.richtig();
        QCOMPARE(t.stand().Fragen.wert(), 16);
        t.f->Timer5_Timer();
    } else {
        for (int tick = 0; tick < 300; ++tick)
            t.f->Timer3_Timer();
        QCOMPARE(t.stand().Verloren.wert(), 1);
        QCOMPARE(ui.Line1->x2(), 2000);
    }

    QTest::mouseClick(ui.Image44, Qt::LeftButton);
    // Every control that is wrong is named at once.
    QStringList falsch;
    for (QWidget *w : std::initializer_list<QWidget *>{ui.Image37, ui.Image47, ui.Image49, ui.Image55})
        if (!w->isVisible())
            falsch << w->objectName() + QStringLiteral(" hidden");
    for (QWidget *w : std::initializer_list<QWidget *>{ui.Image40, ui.Image41, ui.Image44, ui.Image45, ui.Image64,
                                                       ui.Image65, ui.Text9})
        if (w->isVisible())
            falsch << w->objectName() + QStringLiteral(" shown");
    QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QStringLiteral(", "))));
    QCOMPARE(twips::links(ui.Image49), 8640);
    QVERIFY(!ui.Line1->isVisible());
    QCOMPARE(ui.Line1->x2(), 8000);
    QCOMPARE(ui.Line1->farbe(), farbe(0x0000FFFF));

    // Task 1 of the new attempt: the bar runs down from full and the time
    // is up on the 300th tick, not before and not never.
    t.starte(QString(), 1, 5, 1, 1);
    t.panelAbwarten();
    QVERIFY(ui.Timer3->isActive());
    for (int tick = 1; tick < 300; ++tick)
        t.f->Timer3_Timer();
    QCOMPARE(ui.Line1->x2(), 2020);
    QCOMPARE(t.stand().Verloren.wert(), 0);
    t.f->Timer3_Timer();
    QCOMPARE(t.stand().Verloren.wert(), 1);
    QVERIFY(!ui.Timer3->isActive());
}

void TestSpielablauf::zweiterKlickTutNichts()
{
    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Fe"), 1, 5, 1, 3);
    t.panelAbwarten();
    Knopf *rechts = ui.antwort(rechterKnopf(3));
    QTest::mouseClick(rechts, Qt::LeftButton);
    QTest::mouseClick(rechts, Qt::LeftButton);
    QCOMPARE(t.stand().Fragen.wert(), 2);
    QCOMPARE(t.stand().Punktestand.wert(), 105);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(ui.antwort(i)->isVisible());
        QVERIFY(!ui.antwort(i)->isEnabled());
    }
    QVERIFY(ui.Image40->isVisible());
    QVERIFY(ui.Image42->isVisible());

    // The next-task picture hides itself: a second click on it hits nothing.
    t.zufall.lege(10, 6, 10);
    t.zufall.lege(1, 8, 1);
    t.zufall.lege(21, 20, 21);
    QTest::mouseClick(ui.Image42, Qt::LeftButton);
    QVERIFY(!ui.Image42->isVisible());
    const QString protokoll = t.zufall.protokoll;
    QTest::mouseClick(ui.Image42, Qt::LeftButton);
    QCOMPARE(t.zufall.protokoll, protokoll);
}

void TestSpielablauf::schliessenWaehrendAufgabe()
{
    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Gabi"), 1, 5, 1, 1);
    t.spieleBis(9);
    const QByteArray vorher = t.bytes();
    QVERIFY(ui.Timer3->isActive());
    QSignalSpy verlassen(t.f.get(), &Form1::verlassen);
    t.f->close();
    QCOMPARE(verlassen.count(), 1);
    for (QTimer *timer : {ui.Timer1, ui.Timer2, ui.Timer3, ui.Timer4, ui.Timer5})
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    QCOMPARE(t.bytes(), vorher);
    QCOMPARE(vorher, QByteArray("[Wissolant]\r\nNr=1\r\n"));
}

void TestSpielablauf::ziehungenUndReseeds()
{
    Spieltisch t;
    t.f->Image37_Click();
    t.f->Image50_Click();
    t.zufall.lege(1, 3, 1);
    t.f->Image53_Click();
    QCOMPARE(t.zufall.protokoll, QStringLiteral("Rn"));
    t.zufall.lege(15, 11, 5);
    t.zufall.lege(8, 8, 1);
    t.zufall.lege(40, 40, 1);
    for (int i = 0; i < 5; ++i)
        t.f->Timer4_Timer();
    // Stake and layout share a reseed; the id has its own.
    QCOMPARE(t.zufall.protokoll, QStringLiteral("RnRnnRn"));
    QCOMPARE(t.stand().Punkte.wert(), 15);
    QCOMPARE(t.ui().Label20->text(), QStringLiteral("15"));
    QCOMPARE(t.stand().Buttons.wert(), 8);
    QCOMPARE(t.stand().ZufallFrage.wert(), 40);

    // Each next-task draw: the highest value of every range, to show each
    // range ends where it should.
    t.panelAbwarten();
    for (int k = 2; k <= 15; ++k) {
        t.richtig();
        QCOMPARE(t.stand().Fragen.wert(), k);
        const int vorher = t.zufall.protokoll.size();
        const int hoechsterEinsatz = Ziehung[k].einsatzA + Ziehung[k].einsatzN - 1;
        const int hoechsteId = Ziehung[k].idA + Ziehung[k].idN - 1;
        t.zufall.legeRoh(0.9999999);
        t.zufall.legeRoh(0.9999999);
        if (k >= 14)
            t.zufall.legeRoh(0.9999999);
        t.zufall.legeRoh(0.9999999);
        k <= 8 ? t.f->Image42_Click() : t.f->Image43_Click();
        QCOMPARE(t.zufall.protokoll.mid(vorher), k >= 14 ? QStringLiteral("RnnnRn") : QStringLiteral("RnnRn"));
        QCOMPARE(t.stand().Punkte.wert(), hoechsterEinsatz);
        QCOMPARE(t.ui().Label20->text(), QString::number(hoechsterEinsatz));
        QCOMPARE(t.stand().Buttons.wert(), 8);
        if (k == 14)
            QCOMPARE(t.stand().Buttons2.wert(), 2);
        if (k == 15)
            QCOMPARE(t.stand().Buttons2.wert(), 6);
        QCOMPARE(t.stand().ZufallFrage.wert(), hoechsteId);
        t.panelAbwarten();
    }
    QVERIFY(!t.zufall.leerGelaufen);
}

void TestSpielablauf::ergebnisbildVorne_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<bool>("richtig");
    QTest::addColumn<QString>("bild");

    QTest::newRow("right, task 1") << 1 << true << "Image40";
    QTest::newRow("wrong, task 1") << 1 << false << "Image41";
    QTest::newRow("victory") << 15 << true << "Image40";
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
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Eva"), 1, 5, 1, 1);
    t.spieleBis(aufgabe);
    QList<QWidget *> knoepfe;
    for (int i = 0; i < 8; ++i)
        if (ui.antwort(i)->isVisible())
            knoepfe << ui.antwort(i);
    richtig ? t.richtig() : t.falsch();

    auto *b = t.f->findChild<Bild *>(bild);
    QVERIFY(b && b->isVisible());
    const QRect bildPlatz = b->geometry();
    const auto mitteUeber = [&](QWidget *w) { return (w->geometry() & bildPlatz).center(); };
    int ueberdeckt = 0;
    for (QWidget *l : {static_cast<QWidget *>(ui.Label1), static_cast<QWidget *>(ui.Label2)}) {
        if (!l->isVisible() || !l->geometry().intersects(bildPlatz))
            continue;
        ++ueberdeckt;
        QCOMPARE(t.f->childAt(mitteUeber(l)), b);
    }
    QVERIFY(ueberdeckt > 0);
    for (QWidget *k : knoepfe)
        if (k->isVisible() && k->geometry().intersects(bildPlatz))
            QCOMPARE(t.f->childAt(mitteUeber(k)), k);

    // After a victory the text comes out once Timer5 takes the picture away.
    if (aufgabe == 15) {
        QVERIFY(ui.Image65->isVisible());
        QCOMPARE(t.f->childAt(mitteUeber(ui.Image65)), ui.Image65);
        QCOMPARE(ui.Label1->text(), Siegtext);
        const QPoint text = mitteUeber(ui.Label1);
        t.f->Timer5_Timer();
        QCOMPARE(t.f->childAt(text), ui.Label1);
    }
}

QTEST_MAIN(TestSpielablauf)
#include "tst_spielablauf.moc"
