// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game through the keyboard, the input method, the clipboard and the
// accessibility interface: every path answers a task at most once, and only
// while its question can be seen.

#include "Spieltisch.h"

#include "Countdown.h"
#include "Info.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>

class TestTastatur : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registriereSchriften(); }

    void verdeckterKnopf_data();
    void verdeckterKnopf();
    void namensfeld_data();
    void namensfeld();
    void spielMitTasten_data();
    void spielMitTasten();
    void hoechststandUndSeitenfenster();
    void vorlesbar_data();
    void vorlesbar();
    void zugangsaktionVerdeckt();
};

namespace {

// Whether an open panel that does not hold `w` lies over it, worked out from
// the places of the controls alone.
bool unterPanel(Form1Ui &ui, QWidget *w)
{
    QWidget *fenster = w->window();
    const QRect r(w->mapTo(fenster, QPoint()), w->size());
    for (QWidget *p : {static_cast<QWidget *>(ui.Frame1), static_cast<QWidget *>(ui.Frame2),
                       static_cast<QWidget *>(ui.Frame3), static_cast<QWidget *>(ui.Frame4),
                       static_cast<QWidget *>(ui.Frame5)}) {
        if (p->isVisible() && !p->isAncestorOf(w) && p->geometry().intersects(r))
            return true;
    }
    return false;
}

bool aktiviere(Spieltisch &t)
{
    t.f->activateWindow();
    return QTest::qWaitForWindowActive(t.f.get());
}

void taste(Spieltisch &t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(t.f->windowHandle(), k, m);
}

Qt::Key ziffer(int knopf)
{
    return Qt::Key(Qt::Key_1 + knopf);
}

// Ticks the countdown until it runs out or stops.
void zeitAblaufen(Spieltisch &t)
{
    for (int i = 0; i < 400 && t.ui().Timer3->isActive(); ++i)
        t.f->Timer3_Timer();
}

} // namespace

void TestTastatur::verdeckterKnopf_data()
{
    QTest::addColumn<bool>("aufgabe15");
    QTest::newRow("A in task 1 after a time-out") << false;
    QTest::newRow("G in task 15") << true;
}

void TestTastatur::verdeckterKnopf()
{
    QFETCH(bool, aufgabe15);

    Spieltisch t;
    Form1Ui &ui = t.ui();
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    if (aufgabe15) {
        t.spieleBis(14);
        t.richtig();
        t.naechste(100, 1, 3, 281);
        QVERIFY(ui.Frame2->isVisible());
        QVERIFY(ui.Commandg->isVisible());
    } else {
        // The attempt before ends by time-out, with the buttons still enabled.
        t.panelAbwarten();
        zeitAblaufen(t);
        QCOMPARE(t.stand().Verloren.wert(), 1);
        t.f->Image44_Click();
        t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
        QVERIFY(ui.Frame1->isVisible());
        QVERIFY(ui.Commanda->isVisible());
    }
    const int fragen = t.stand().Fragen.wert();
    const int punkte = t.stand().Punktestand.wert();
    QVERIFY(aktiviere(t));

    // Tab through the whole chain and press Space wherever the focus lands.
    for (int i = 0; i < 14; ++i) {
        taste(t, Qt::Key_Tab);
        QWidget *fokus = QApplication::focusWidget();
        if (fokus && fokus != t.f.get()) {
            QVERIFY2(!unterPanel(ui, fokus), qPrintable(fokus->objectName()));
            QVERIFY2(fokus->isVisible(), qPrintable(fokus->objectName()));
        }
        taste(t, Qt::Key_Space);
        taste(t, Qt::Key_Return);
    }
    QCOMPARE(t.stand().Fragen.wert(), fragen);
    QCOMPARE(t.stand().Verloren.wert(), 0);
    QCOMPARE(t.stand().Punktestand.wert(), punkte);
    QVERIFY(ui.Image41->isHidden());
    QVERIFY(!ui.Timer3->isActive());

    // After the panel the task is answered once, with its stake counted once.
    t.panelAbwarten();
    QVERIFY(ui.Timer3->isActive());
    const int einsatz = t.stand().Punkte.wert();
    Knopf *rechter = ui.antwort(rechterKnopf(t.stand().ZufallFrage.wert()));
    QTest::mouseClick(rechter, Qt::LeftButton);
    QCOMPARE(t.stand().Fragen.wert(), fragen + 1);
    QCOMPARE(t.stand().Punktestand.wert(), punkte + einsatz);
    QTest::mouseClick(rechter, Qt::LeftButton);
    taste(t, ziffer(rechterKnopf(t.stand().ZufallFrage.wert())));
    QCOMPARE(t.stand().Fragen.wert(), fragen + 1);
    QCOMPARE(t.stand().Punktestand.wert(), punkte + einsatz);
    QVERIFY(!ui.Timer3->isActive());
    if (aufgabe15) {
        QVERIFY(ui.Image65->isVisible());
        QCOMPARE(ui.Label2->text(), QStringLiteral("Versuche hast du gebraucht, um das Spiel durchzuspielen."));
    }
}

void TestTastatur::namensfeld_data()
{
    QTest::addColumn<int>("weg");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    // 0: dead key and letter as an input-method commit, 1: Ctrl+V,
    // 2: Shift+Insert, 3: dropped text
    QTest::newRow("dead key") << 0 << "unbekannt" << "Émile";
    QTest::newRow("Ctrl+V") << 1 << "unbekannt" << "Émile";
    QTest::newRow("Shift+Insert") << 2 << "unbekannt" << "Émile";
    QTest::newRow("drop") << 3 << "unbekannt" << "Émile";
    QTest::newRow("dead key, other case kept") << 0 << "Unbekannt" << "UnbekanntÉmile";
    QTest::newRow("paste into an earlier name") << 1 << "Ute " << "Ute Émile";
}

void TestTastatur::namensfeld()
{
    QFETCH(int, weg);
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);

    Spieltisch t;
    Form1Ui &ui = t.ui();
    QVERIFY(aktiviere(t));
    QTest::mouseClick(ui.Image37, Qt::LeftButton);
    QVERIFY(ui.Frame4->isVisible());
    ui.Text12->setText(vorher);
    ui.Text12->setFocus();
    QVERIFY(ui.Text12->hasFocus());

    switch (weg) {
    case 0: {
        QInputMethodEvent vorschau(QStringLiteral("´"), {});
        QApplication::sendEvent(ui.Text12, &vorschau);
        QInputMethodEvent fertig;
        fertig.setCommitString(QStringLiteral("É"));
        QApplication::sendEvent(ui.Text12, &fertig);
        QTest::keyClicks(ui.Text12, QStringLiteral("mile"));
        break;
    }
    case 1:
    case 2:
        QGuiApplication::clipboard()->setText(QStringLiteral("Émile"));
        taste(t, weg == 1 ? Qt::Key_V : Qt::Key_Insert, weg == 1 ? Qt::ControlModifier : Qt::ShiftModifier);
        break;
    case 3: {
        auto *daten = new QMimeData;
        daten->setText(QStringLiteral("Émile"));
        const QPointF mitte = QRectF(ui.Text12->rect()).center();
        QDragEnterEvent hinein(mitte.toPoint(), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui.Text12, &hinein);
        QDragMoveEvent ueber(mitte.toPoint(), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui.Text12, &ueber);
        QDropEvent ab(mitte, Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui.Text12, &ab);
        delete daten;
        break;
    }
    }
    QCOMPARE(ui.Text12->text(), nachher);
    QTest::mouseClick(ui.Image50, Qt::LeftButton);
    QCOMPARE(t.stand().Spieler.wert(), nachher);
    QVERIFY(ui.Frame5->isVisible());
}

void TestTastatur::spielMitTasten_data()
{
    QTest::addColumn<int>("verlorenIn"); // 0: the whole game right
    QTest::newRow("victory") << 0;
    QTest::newRow("defeat in task 1") << 1;
    QTest::newRow("defeat in task 9") << 9;
}

void TestTastatur::spielMitTasten()
{
    QFETCH(int, verlorenIn);

    // Only the ticks of the timers are driven directly; every step a player
    // takes is a key sent to the window.
    Spieltisch t;
    Form1Ui &ui = t.ui();
    QVERIFY(aktiviere(t));
    taste(t, Qt::Key_Return);
    QVERIFY(ui.Frame4->isVisible());
    QCOMPARE(QApplication::focusWidget(), ui.Text12);
    for (Qt::Key k : {Qt::Key_U, Qt::Key_T, Qt::Key_E})
        taste(t, k);
    taste(t, Qt::Key_Return);
    QCOMPARE(t.stand().Spieler.wert(), QStringLiteral("ute"));
    QVERIFY(ui.Frame5->isVisible());
    t.zufall.lege(2, 3, 1);
    taste(t, Qt::Key_3);
    QCOMPARE(t.stand().Punktestand.wert(), 110);
    t.zufall.lege(5, 11, 5);
    t.zufall.lege(1, 8, 1);
    t.zufall.lege(1, 40, 1);
    for (int i = 0; i < 5; ++i)
        t.f->Timer4_Timer();
    int punkte = 110;

    for (int k = 1; k <= 15; ++k) {
        QCOMPARE(t.stand().Fragen.wert(), k);
        const bool zweites = k >= 9;
        for (int i = 0; i < 3; ++i)
            zweites ? t.f->Timer2_Timer() : t.f->Timer1_Timer();
        taste(t, Qt::Key_Return); // weiter
        QVERIFY(ui.Timer3->isActive());
        const int id = t.stand().ZufallFrage.wert();
        if (k == verlorenIn) {
            taste(t, ziffer(falscherKnopf(id)));
            QCOMPARE(t.stand().Verloren.wert(), 1);
            QVERIFY(ui.Image44->isVisible());
            break;
        }
        punkte += t.stand().Punkte.wert();
        // Half of the tasks by number key, the other half by Tab and Space.
        if (k % 2) {
            taste(t, ziffer(rechterKnopf(id)));
        } else {
            Knopf *ziel = ui.antwort(rechterKnopf(id));
            for (int i = 0; i < 12 && QApplication::focusWidget() != ziel; ++i)
                taste(t, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ziel);
            taste(t, Qt::Key_Space);
        }
        QCOMPARE(t.stand().Fragen.wert(), k + 1);
        QCOMPARE(t.stand().Punktestand.wert(), punkte);
        if (k < 15) {
            const int n = k + 1;
            t.zufall.lege(Ziehung[n].einsatzA, Ziehung[n].einsatzN, Ziehung[n].einsatzA);
            t.zufall.lege(1, 8, 1);
            if (n == 14)
                t.zufall.lege(1, 2, 1);
            if (n == 15)
                t.zufall.lege(3, 4, 3);
            t.zufall.lege(Ziehung[n].idA, Ziehung[n].idN, Ziehung[n].idA);
            taste(t, Qt::Key_Return); // nächste Aufgabe
            QVERIFY(n <= 8 ? ui.Frame1->isVisible() : ui.Frame2->isVisible());
        }
    }
    if (!verlorenIn)
        QVERIFY(ui.Image65->isVisible());

    taste(t, Qt::Key_Return); // neuer Versuch
    QVERIFY(ui.Image37->isVisible());
    QVERIFY(ui.Image44->isHidden());
    taste(t, Qt::Key_Return);
    QVERIFY(ui.Frame4->isVisible());
    QCOMPARE(ui.Text12->text(), QStringLiteral("ute"));
}

void TestTastatur::hoechststandUndSeitenfenster()
{
    Spieltisch t;
    Form1Ui &ui = t.ui();
    QVERIFY(aktiviere(t));
    for (int i = 0; i < 8 && QApplication::focusWidget() != ui.Image47; ++i)
        taste(t, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.Image47);
    taste(t, Qt::Key_Space);
    QVERIFY(ui.Frame3->isVisible());
    // Nothing under the open panel can be reached.
    for (int i = 0; i < 6; ++i) {
        taste(t, Qt::Key_Tab);
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY(fokus == t.f.get() || !unterPanel(ui, fokus));
    }
    taste(t, Qt::Key_Escape);
    QVERIFY(ui.Frame3->isHidden());

    for (int i = 0; i < 8 && QApplication::focusWidget() != ui.Image49; ++i)
        taste(t, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.Image49);
    taste(t, Qt::Key_Return);
    QPointer<Info> info = Info::offen();
    QVERIFY(info);
    QVERIFY(QTest::qWaitForWindowActive(info.data()));
    QTest::keyClick(info->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!Info::offen());
}

void TestTastatur::vorlesbar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rolle");
    QTest::addColumn<QString>("text");
    const int knopf = QAccessible::Button, bild = QAccessible::Graphic;
    QTest::newRow("Image37") << "Image37" << knopf << "Start";
    QTest::newRow("Image45") << "Image45" << knopf << "Ende";
    QTest::newRow("Image42") << "Image42" << knopf << "nächste Aufgabe";
    QTest::newRow("Image43") << "Image43" << knopf << "nächste Aufgabe";
    QTest::newRow("Image47") << "Image47" << knopf << "Highscore";
    QTest::newRow("Image49") << "Image49" << knopf << "Infos";
    QTest::newRow("Image55") << "Image55" << knopf << "Spiel-Infos";
    QTest::newRow("Image64") << "Image64" << knopf << "Cheats";
    QTest::newRow("Image44") << "Image44" << knopf << "neuer Versuch";
    QTest::newRow("Image48") << "Image48" << knopf << "zurück";
    QTest::newRow("Image38") << "Image38" << knopf << "weiter";
    QTest::newRow("Image39") << "Image39" << knopf << "weiter";
    QTest::newRow("Image50") << "Image50" << knopf << "weiter";
    QTest::newRow("Image51") << "Image51" << knopf << "1";
    QTest::newRow("Image53") << "Image53" << knopf << "3";
    QTest::newRow("Image65") << "Image65" << bild << "Winner";
    QTest::newRow("Image40") << "Image40" << bild << "Richtig";
    QTest::newRow("Image41") << "Image41" << bild << "Falsch";
    QTest::newRow("Label2 task title") << "Label2" << int(QAccessible::StaticText) << "1. Aufgabe: Ganz normale Frage";
    QTest::newRow("Label20 stake") << "Label20" << int(QAccessible::StaticText) << "5";
    QTest::newRow("Label25 score") << "Label25" << int(QAccessible::StaticText) << "100";
    QTest::newRow("Commanda") << "Commanda" << int(QAccessible::Button) << "64";
    QTest::newRow("Line1 time") << "Line1" << int(QAccessible::ProgressBar) << "30 Sekunden";
}

void TestTastatur::vorlesbar()
{
    QFETCH(QString, name);
    QFETCH(int, rolle);
    QFETCH(QString, text);

    Spieltisch t;
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    t.panelAbwarten();
    QWidget *w = t.f->findChild<QWidget *>(name);
    QVERIFY(w);
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(w);
    QVERIFY(zugang);
    QCOMPARE(int(zugang->role()), rolle);
    QCOMPARE(zugang->text(QAccessible::Name), text);
    if (rolle == QAccessible::Button && name.startsWith(QLatin1String("Image")))
        QVERIFY(zugang->actionInterface());

    // The remaining time goes down with the bar.
    if (name == QLatin1String("Line1")) {
        for (int i = 0; i < 10; ++i)
            t.f->Timer3_Timer();
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("29 Sekunden"));
    }
}

void TestTastatur::zugangsaktionVerdeckt()
{
    // The decorations say nothing; a press through the accessibility
    // interface reaches neither a covered picture nor a covered button.
    Spieltisch t;
    Form1Ui &ui = t.ui();
    for (int n : {21, 56, 60, 63}) {
        QAccessibleInterface *deko = QAccessible::queryAccessibleInterface(ui.bild(n));
        QVERIFY(deko->text(QAccessible::Name).isEmpty());
        QVERIFY(deko->role() != QAccessible::Button && deko->role() != QAccessible::Graphic);
    }
    // Task 1 of an attempt after a time-out: A is enabled under the panel.
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    t.panelAbwarten();
    zeitAblaufen(t);
    t.f->Image44_Click();
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    QVERIFY(ui.Frame1->isVisible());
    for (int i = 0; i < 4; ++i) {
        Knopf *k = ui.antwort(i);
        QSignalSpy geklickt(k, &QAbstractButton::clicked);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(k);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (k->isEnabled())
            QVERIFY(geklickt.wait(2000));
        QCOMPARE(t.stand().Fragen.wert(), 1);
        QCOMPARE(t.stand().Verloren.wert(), 0);
    }
    QAccessibleInterface *start = QAccessible::queryAccessibleInterface(ui.Image37);
    QVERIFY(start->actionInterface());
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(ui.Frame4->isHidden());
}

QTEST_MAIN(TestTastatur)
#include "tst_tastatur.moc"
