// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game through the keyboard, the input method, the clipboard and the
// accessibility interface: every path answers a task at most once, and only
// while its question can be seen.

#include "Spieltisch.h"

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
bool unterPanel(HauptfensterUi &ui, QWidget *w)
{
    QWidget *fenster = w->window();
    const QRect r(w->mapTo(fenster, QPoint()), w->size());
    for (QWidget *p : {static_cast<QWidget *>(ui.einfuehrungBisAcht), static_cast<QWidget *>(ui.einfuehrungAbNeun),
                       static_cast<QWidget *>(ui.highscorePanel), static_cast<QWidget *>(ui.namePanel),
                       static_cast<QWidget *>(ui.bonusPanel)}) {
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
    for (int i = 0; i < 400 && t.spiel().laeuft(Uhr::Countdown); ++i)
        t.uhr.tick(Uhr::Countdown);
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
    HauptfensterUi &ui = t.ui();
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    if (aufgabe15) {
        t.spieleBis(14);
        t.richtig();
        t.naechste(100, 1, 3, 281);
        QVERIFY(ui.einfuehrungAbNeun->isVisible());
        QVERIFY(ui.antworten[6]->isVisible());
    } else {
        // The attempt before ends by time-out, with the buttons still enabled.
        t.panelAbwarten();
        zeitAblaufen(t);
        QCOMPARE(t.stand().verloren, true);
        klickeAuf(ui.neuerVersuchBild);
        t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
        QVERIFY(ui.einfuehrungBisAcht->isVisible());
        QVERIFY(ui.antworten[0]->isVisible());
    }
    const int fragen = t.stand().aufgabe;
    const int punkte = t.stand().punktestand;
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
    QCOMPARE(t.stand().aufgabe, fragen);
    QCOMPARE(t.stand().verloren, false);
    QCOMPARE(t.stand().punktestand, punkte);
    QVERIFY(ui.falschBild->isHidden());
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));

    // After the panel the task is answered once, with its stake counted once.
    t.panelAbwarten();
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));
    const int einsatz = t.stand().einsatz;
    Knopf *rechter = ui.antworten[rechterKnopf(t.stand().frage)];
    QTest::mouseClick(rechter, Qt::LeftButton);
    QCOMPARE(t.stand().aufgabe, fragen + 1);
    QCOMPARE(t.stand().punktestand, punkte + einsatz);
    QTest::mouseClick(rechter, Qt::LeftButton);
    taste(t, ziffer(rechterKnopf(t.stand().frage)));
    QCOMPARE(t.stand().aufgabe, fragen + 1);
    QCOMPARE(t.stand().punktestand, punkte + einsatz);
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));
    if (aufgabe15) {
        QVERIFY(ui.winnerBild->isVisible());
        QCOMPARE(ui.status->text(), QStringLiteral("Versuche hast du gebraucht, um das Spiel durchzuspielen."));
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
    HauptfensterUi &ui = t.ui();
    QVERIFY(aktiviere(t));
    QTest::mouseClick(ui.startBild, Qt::LeftButton);
    QVERIFY(ui.namePanel->isVisible());
    ui.namensfeld->setText(vorher);
    ui.namensfeld->setFocus();
    QVERIFY(ui.namensfeld->hasFocus());

    switch (weg) {
    case 0: {
        QInputMethodEvent vorschau(QStringLiteral("´"), {});
        QApplication::sendEvent(ui.namensfeld, &vorschau);
        QInputMethodEvent fertig;
        fertig.setCommitString(QStringLiteral("É"));
        QApplication::sendEvent(ui.namensfeld, &fertig);
        QTest::keyClicks(ui.namensfeld, QStringLiteral("mile"));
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
        const QPointF mitte = QRectF(ui.namensfeld->rect()).center();
        QDragEnterEvent hinein(mitte.toPoint(), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui.namensfeld, &hinein);
        QDragMoveEvent ueber(mitte.toPoint(), Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui.namensfeld, &ueber);
        QDropEvent ab(mitte, Qt::CopyAction, daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ui.namensfeld, &ab);
        delete daten;
        break;
    }
    }
    QCOMPARE(ui.namensfeld->text(), nachher);
    QTest::mouseClick(ui.nameWeiterBild, Qt::LeftButton);
    QCOMPARE(t.stand().spieler, nachher);
    QVERIFY(ui.bonusPanel->isVisible());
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
    HauptfensterUi &ui = t.ui();
    QVERIFY(aktiviere(t));
    taste(t, Qt::Key_Return);
    QVERIFY(ui.namePanel->isVisible());
    QCOMPARE(QApplication::focusWidget(), ui.namensfeld);
    for (Qt::Key k : {Qt::Key_U, Qt::Key_T, Qt::Key_E})
        taste(t, k);
    taste(t, Qt::Key_Return);
    QCOMPARE(t.stand().spieler, QStringLiteral("ute"));
    QVERIFY(ui.bonusPanel->isVisible());
    t.zufall.lege(2, 3, 1);
    taste(t, Qt::Key_3);
    QCOMPARE(t.stand().punktestand, 110);
    t.zufall.lege(5, 11, 5);
    t.zufall.lege(1, 8, 1);
    t.zufall.lege(1, 40, 1);
    for (int i = 0; i < 5; ++i)
        t.uhr.tick(Uhr::Bonus);
    int punkte = 110;

    for (int k = 1; k <= 15; ++k) {
        QCOMPARE(t.stand().aufgabe, k);
        const bool zweites = k >= 9;
        for (int i = 0; i < 3; ++i)
            zweites ? t.uhr.tick(Uhr::Einfuehrung) : t.uhr.tick(Uhr::Einfuehrung);
        taste(t, Qt::Key_Return); // weiter
        QVERIFY(t.spiel().laeuft(Uhr::Countdown));
        const int id = t.stand().frage;
        if (k == verlorenIn) {
            taste(t, ziffer(falscherKnopf(id)));
            QCOMPARE(t.stand().verloren, true);
            QVERIFY(ui.neuerVersuchBild->isVisible());
            break;
        }
        punkte += t.stand().einsatz;
        // Half of the tasks by number key, the other half by Tab and Space.
        if (k % 2) {
            taste(t, ziffer(rechterKnopf(id)));
        } else {
            Knopf *ziel = ui.antworten[rechterKnopf(id)];
            for (int i = 0; i < 12 && QApplication::focusWidget() != ziel; ++i)
                taste(t, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ziel);
            taste(t, Qt::Key_Space);
        }
        QCOMPARE(t.stand().aufgabe, k + 1);
        QCOMPARE(t.stand().punktestand, punkte);
        if (k < 15) {
            const int n = k + 1;
            t.zufall.lege(ziehung::einsatz(n).a, ziehung::einsatz(n).n, ziehung::einsatz(n).a);
            t.zufall.lege(1, 8, 1);
            if (n == 14)
                t.zufall.lege(1, 2, 1);
            if (n == 15)
                t.zufall.lege(3, 4, 3);
            t.zufall.lege(ziehung::kennungen(n).a, ziehung::kennungen(n).n, ziehung::kennungen(n).a);
            taste(t, Qt::Key_Return); // nächste Aufgabe
            QVERIFY(n <= 8 ? ui.einfuehrungBisAcht->isVisible() : ui.einfuehrungAbNeun->isVisible());
        }
    }
    if (!verlorenIn)
        QVERIFY(ui.winnerBild->isVisible());

    taste(t, Qt::Key_Return); // neuer Versuch
    QVERIFY(ui.startBild->isVisible());
    QVERIFY(ui.neuerVersuchBild->isHidden());
    taste(t, Qt::Key_Return);
    QVERIFY(ui.namePanel->isVisible());
    QCOMPARE(ui.namensfeld->text(), QStringLiteral("ute"));
}

void TestTastatur::hoechststandUndSeitenfenster()
{
    Spieltisch t;
    HauptfensterUi &ui = t.ui();
    QVERIFY(aktiviere(t));
    for (int i = 0; i < 8 && QApplication::focusWidget() != ui.highscoreBild; ++i)
        taste(t, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.highscoreBild);
    taste(t, Qt::Key_Space);
    QVERIFY(ui.highscorePanel->isVisible());
    // Nothing under the open panel can be reached.
    for (int i = 0; i < 6; ++i) {
        taste(t, Qt::Key_Tab);
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY(fokus == t.f.get() || !unterPanel(ui, fokus));
    }
    taste(t, Qt::Key_Escape);
    QVERIFY(ui.highscorePanel->isHidden());

    for (int i = 0; i < 8 && QApplication::focusWidget() != ui.infosBild; ++i)
        taste(t, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.infosBild);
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
    QTest::newRow("startBild") << "startBild" << knopf << "Start";
    QTest::newRow("endeBild") << "endeBild" << knopf << "Ende";
    QTest::newRow("naechsteBisAcht") << "naechsteBisAcht" << knopf << "nächste Aufgabe";
    QTest::newRow("naechsteAbNeun") << "naechsteAbNeun" << knopf << "nächste Aufgabe";
    QTest::newRow("highscoreBild") << "highscoreBild" << knopf << "Highscore";
    QTest::newRow("infosBild") << "infosBild" << knopf << "Infos";
    QTest::newRow("spielInfosBild") << "spielInfosBild" << knopf << "Spiel-Infos";
    QTest::newRow("cheatsBild") << "cheatsBild" << knopf << "Cheats";
    QTest::newRow("neuerVersuchBild") << "neuerVersuchBild" << knopf << "neuer Versuch";
    QTest::newRow("zurueckBild") << "zurueckBild" << knopf << "zurück";
    QTest::newRow("weiterBisAcht") << "weiterBisAcht" << knopf << "weiter";
    QTest::newRow("weiterAbNeun") << "weiterAbNeun" << knopf << "weiter";
    QTest::newRow("nameWeiterBild") << "nameWeiterBild" << knopf << "weiter";
    QTest::newRow("bonusBild1") << "bonusBild1" << knopf << "1";
    QTest::newRow("bonusBild3") << "bonusBild3" << knopf << "3";
    QTest::newRow("winnerBild") << "winnerBild" << bild << "Winner";
    QTest::newRow("richtigBild") << "richtigBild" << bild << "Richtig";
    QTest::newRow("falschBild") << "falschBild" << bild << "Falsch";
    QTest::newRow("task title") << "status" << int(QAccessible::StaticText) << "1. Aufgabe: Ganz normale Frage";
    QTest::newRow("stake") << "einsatzAnzeige" << int(QAccessible::StaticText) << "5";
    QTest::newRow("score") << "punkteAnzeige" << int(QAccessible::StaticText) << "100";
    QTest::newRow("antwortA") << "antwortA" << int(QAccessible::Button) << "64";
    QTest::newRow("time") << "countdownBalken" << int(QAccessible::ProgressBar) << "30 Sekunden";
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
    if (name == QLatin1String("countdownBalken")) {
        for (int i = 0; i < 10; ++i)
            t.uhr.tick(Uhr::Countdown);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("29 Sekunden"));
    }
}

void TestTastatur::zugangsaktionVerdeckt()
{
    // The decorations say nothing; a press through the accessibility
    // interface reaches neither a covered picture nor a covered button.
    Spieltisch t;
    HauptfensterUi &ui = t.ui();
    for (Bild *b : {ui.logo, ui.weihnachtsDeko[0], ui.geisterDeko[0], ui.geisterDeko[3]}) {
        QAccessibleInterface *deko = QAccessible::queryAccessibleInterface(b);
        QVERIFY(deko->text(QAccessible::Name).isEmpty());
        QVERIFY(deko->role() != QAccessible::Button && deko->role() != QAccessible::Graphic);
    }
    // Task 1 of an attempt after a time-out: A is enabled under the panel.
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    t.panelAbwarten();
    zeitAblaufen(t);
    klickeAuf(ui.neuerVersuchBild);
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    QVERIFY(ui.einfuehrungBisAcht->isVisible());
    for (int i = 0; i < 4; ++i) {
        Knopf *k = ui.antworten[i];
        QSignalSpy geklickt(k, &QAbstractButton::clicked);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(k);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (k->isEnabled())
            QVERIFY(geklickt.wait(2000));
        QCOMPARE(t.stand().aufgabe, 1);
        QCOMPARE(t.stand().verloren, false);
    }
    QAccessibleInterface *start = QAccessible::queryAccessibleInterface(ui.startBild);
    QVERIFY(start->actionInterface());
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(ui.namePanel->isHidden());
}

QTEST_MAIN(TestTastatur)
#include "tst_tastatur.moc"
