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
#include <QPointer>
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
    void hoechststandUndSeitenfenster_data();
    void hoechststandUndSeitenfenster();
    void tastenNachDemBild_data();
    void tastenNachDemBild();
    void fokusInBildschirmfolge();
    void langeNamen_data();
    void langeNamen();
    void vorlesbar_data();
    void vorlesbar();
    void zugangsaktionVerdeckt();
};

// Places "x,y" in twips and the key an answer button shows there.
using Plaetze = QMap<QString, int>;

namespace {

// Whether an open panel that does not hold `w` lies over it, worked out from
// the places of the controls alone.
bool unterPanel(Fensterteile &ui, QWidget *w)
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

// The number key shown on answer button `knopf` (0..7 = A..H).
Qt::Key ziffer(Spieltisch &t, int knopf)
{
    const int n = t.ui().antworten[knopf]->taste();
    return n > 0 ? Qt::Key(Qt::Key_0 + n) : Qt::Key_unknown;
}

// How much of the band just inside the edge changes when `w` takes the
// focus: a frame that can be seen changes much of it, a dotted hairline little.
double rahmenAnteil(QWidget *w)
{
    QWidget *fenster = w->window();
    fenster->setFocus();
    const QImage ohne = w->grab().toImage();
    w->setFocus(Qt::TabFocusReason);
    const QImage mit = w->grab().toImage();
    int gesamt = 0, anders = 0;
    for (int y = 0; y < ohne.height(); ++y) {
        for (int x = 0; x < ohne.width(); ++x) {
            const int rand = std::min({x, y, ohne.width() - 1 - x, ohne.height() - 1 - y});
            if (rand < 1 || rand > 4)
                continue;
            ++gesamt;
            if (ohne.pixel(x, y) != mit.pixel(x, y))
                ++anders;
        }
    }
    return gesamt ? double(anders) / gesamt : 0;
}

// Where a control stands in the window, in twips.
QPoint twipsPlatz(QWidget *w)
{
    const QPoint p = w->mapTo(w->window(), QPoint());
    return {p.x() * 15, p.y() * 15};
}

// Plays by mouse to task `k` with the given layouts; its question is on show.
void oeffneMitAnordnung(Spieltisch &t, int k, int innen, int aussen)
{
    if (k == 1) {
        t.starte(QStringLiteral("Rita"), 1, 5, innen, 1);
    } else {
        t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
        t.spieleBis(k - 1);
        t.richtig();
        t.naechste(aufgabenbuch::aufgabe(k).einsatz.a, innen, aussen, aufgabenbuch::aufgabe(k).kennungen.a);
    }
    t.panelAbwarten();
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
    Fensterteile &ui = t.ui();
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
        QCOMPARE(t.verloren(), true);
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
    QCOMPARE(t.verloren(), false);
    QCOMPARE(t.stand().punktestand, punkte);
    QVERIFY(ui.falschBild->isHidden());
    QVERIFY(!t.spiel().laeuft(Uhr::Countdown));

    // After the panel the task is answered once, with its stake counted once.
    t.panelAbwarten();
    QVERIFY(t.spiel().laeuft(Uhr::Countdown));
    const int einsatz = t.stand().einsatz;
    Knopf *rechter = ui.antworten[rechterKnopf(t.stand().aufgabe, t.stand().frage)];
    const Qt::Key rechteTaste = ziffer(t, rechterKnopf(t.stand().aufgabe, t.stand().frage));
    QTest::mouseClick(rechter, Qt::LeftButton);
    QCOMPARE(t.stand().aufgabe, fragen + 1);
    QCOMPARE(t.stand().punktestand, punkte + einsatz);
    QTest::mouseClick(rechter, Qt::LeftButton);
    taste(t, rechteTaste);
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
    Fensterteile &ui = t.ui();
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
    QTest::addColumn<bool>("ende");      // leaves the result screen by Escape
    QTest::newRow("victory") << 0 << false;
    QTest::newRow("victory, Escape") << 0 << true;
    QTest::newRow("defeat in task 1") << 1 << false;
    QTest::newRow("defeat in task 9") << 9 << false;
    QTest::newRow("defeat in task 9, Escape") << 9 << true;
}

void TestTastatur::spielMitTasten()
{
    QFETCH(int, verlorenIn);
    QFETCH(bool, ende);

    // Only the ticks of the timers are driven directly; every step a player
    // takes is a key sent to the window.
    Spieltisch t;
    Fensterteile &ui = t.ui();
    QVERIFY(aktiviere(t));
    taste(t, Qt::Key_Return);
    QVERIFY(ui.namePanel->isVisible());
    QCOMPARE(QApplication::focusWidget(), ui.namensfeld);
    // What the field shows is what the first key does: it replaces the default.
    QCOMPARE(ui.namensfeld->selectedText(), QStringLiteral("unbekannt"));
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
            taste(t, ziffer(t, falscherKnopf(k, id)));
            QCOMPARE(t.verloren(), true);
            QVERIFY(ui.neuerVersuchBild->isVisible());
            break;
        }
        punkte += t.stand().einsatz;
        // Half of the tasks by number key, the other half by Tab and Space.
        if (k % 2) {
            taste(t, ziffer(t, rechterKnopf(k, id)));
        } else {
            Knopf *ziel = ui.antworten[rechterKnopf(k, id)];
            for (int i = 0; i < 12 && QApplication::focusWidget() != ziel; ++i)
                taste(t, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ziel);
            taste(t, Qt::Key_Space);
        }
        QCOMPARE(t.stand().aufgabe, k + 1);
        QCOMPARE(t.stand().punktestand, punkte);
        if (k < 15) {
            const int n = k + 1;
            t.zufall.lege(aufgabenbuch::aufgabe(n).einsatz.a, aufgabenbuch::aufgabe(n).einsatz.n, aufgabenbuch::aufgabe(n).einsatz.a);
            t.zufall.lege(1, 8, 1);
            if (n == 14)
                t.zufall.lege(1, 2, 1);
            if (n == 15)
                t.zufall.lege(3, 4, 3);
            t.zufall.lege(aufgabenbuch::aufgabe(n).kennungen.a, aufgabenbuch::aufgabe(n).kennungen.n, aufgabenbuch::aufgabe(n).kennungen.a);
            taste(t, Qt::Key_Return); // nächste Aufgabe
            QVERIFY(n < 9 ? ui.einfuehrungBisAcht->isVisible() : ui.einfuehrungAbNeun->isVisible());
        }
    }
    if (!verlorenIn)
        QVERIFY(ui.winnerBild->isVisible());

    // The step key that came by habit right after the answer leaves the
    // result screen alone for a moment, by Return, Space on a focused
    // picture or Escape alike.
    t.uhr.vergehe(takte::intervall::Ergebnisruhe - 1ms);
    QSignalSpy verlassen(t.f.get(), &Hauptfenster::verlassen);
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
        taste(t, k);
        QVERIFY(ui.neuerVersuchBild->isVisible());
        QVERIFY(ui.endeBild->isVisible());
    }
    ui.neuerVersuchBild->setFocus(Qt::TabFocusReason);
    taste(t, Qt::Key_Space);
    QVERIFY(ui.neuerVersuchBild->isVisible());
    QVERIFY(verlorenIn || ui.winnerBild->isVisible());
    QCOMPARE(verlassen.count(), 0);
    t.uhr.vergehe(1ms);
    if (ende) {
        taste(t, Qt::Key_Escape); // Ende
        QCOMPARE(verlassen.count(), 1);
        QVERIFY(!t.f->isVisible());
        return;
    }
    // Where the screen reader leaves the focus, and a Tab would take it.
    ui.neuerVersuchBild->setFocus(Qt::TabFocusReason);
    taste(t, Qt::Key_Return); // neuer Versuch
    QVERIFY(ui.startBild->isVisible());
    QVERIFY(ui.neuerVersuchBild->isHidden());
    // The focus the picture had goes on to the new screen's way on.
    QCOMPARE(QApplication::focusWidget(), ui.startBild);
    taste(t, Qt::Key_Return);
    QVERIFY(ui.namePanel->isVisible());
    QCOMPARE(ui.namensfeld->text(), QStringLiteral("ute"));
}

void TestTastatur::hoechststandUndSeitenfenster_data()
{
    QTest::addColumn<QString>("oeffner");
    QTest::newRow("highscore panel") << "highscoreBild";
    QTest::newRow("Infos") << "infosBild";
    QTest::newRow("Spiel-Infos") << "spielInfosBild";
}

void TestTastatur::hoechststandUndSeitenfenster()
{
    // Escape closes what a key opened and gives the focus back to the
    // control that opened it, where the player goes on from.
    QFETCH(QString, oeffner);
    Spieltisch t;
    Fensterteile &ui = t.ui();
    QVERIFY(aktiviere(t));
    auto *bild = t.f->findChild<Bild *>(oeffner);
    QVERIFY(bild);
    for (int i = 0; i < 8 && QApplication::focusWidget() != bild; ++i)
        taste(t, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bild);
    taste(t, Qt::Key_Space);
    if (bild == ui.highscoreBild) {
        QVERIFY(ui.highscorePanel->isVisible());
        // Nothing under the open panel can be reached.
        for (int i = 0; i < 6; ++i) {
            taste(t, Qt::Key_Tab);
            QWidget *fokus = QApplication::focusWidget();
            QVERIFY(fokus == t.f.get() || !unterPanel(ui, fokus));
        }
        taste(t, Qt::Key_Escape);
        QVERIFY(ui.highscorePanel->isHidden());
    } else {
        // A side window goes away when it is closed: held by a guard, not a plain pointer.
        QPointer<QWidget> seite;
        QTRY_VERIFY((seite = QApplication::activeWindow()) && seite != t.f.get());
        QTest::keyClick(seite->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!seite || !seite->isVisible());
        QVERIFY(aktiviere(t));
    }
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bild));
}

void TestTastatur::tastenNachDemBild_data()
{
    // Each row: a task and its layouts; `plaetze` gives, for every place
    // an answer button can stand on, the key it must show there.
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("innen");
    QTest::addColumn<int>("aussen");
    const Plaetze vier = {{"2640,4320", 1}, {"5400,4320", 2}, {"2640,5400", 3}, {"5400,5400", 4}};
    QTest::addColumn<Plaetze>("plaetze");
    for (int innen = 1; innen <= 8; ++innen)
        QTest::addRow("task 1, layout %d", innen) << 1 << innen << 1 << vier;
    const Plaetze sechs = {{"2640,4320", 1}, {"5400,4320", 2}, {"120,4800", 3},
                                      {"7920,4800", 4}, {"2640,5400", 5}, {"5400,5400", 6}};
    for (int aussen = 1; aussen <= 2; ++aussen)
        QTest::addRow("task 14, outer layout %d", aussen) << 14 << 4 << aussen << sechs;
    const Plaetze acht = {{"120,4320", 1}, {"2640,4320", 2}, {"5400,4320", 3}, {"7920,4320", 4},
                                     {"120,5400", 5}, {"2640,5400", 6}, {"5400,5400", 7}, {"7920,5400", 8}};
    for (int aussen = 3; aussen <= 6; ++aussen)
        QTest::addRow("task 15, outer layout %d", aussen) << 15 << 7 << aussen << acht;
}

void TestTastatur::tastenNachDemBild()
{
    QFETCH(int, aufgabe);
    QFETCH(int, innen);
    QFETCH(int, aussen);
    QFETCH(Plaetze, plaetze);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    oeffneMitAnordnung(t, aufgabe, innen, aussen);
    QCOMPARE(t.stand().anordnung, innen);
    QVERIFY(aktiviere(t));

    // Which key stands where: 1 at the top left, on along the rows.
    QMap<int, Knopf *> nachTaste;
    for (Knopf *k : ui.antworten) {
        if (!k->isVisible())
            continue;
        const QPoint p = twipsPlatz(k);
        const QString wo = QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
        QVERIFY2(plaetze.contains(wo), qPrintable(k->objectName() + QLatin1Char(' ') + wo));
        QCOMPARE(k->taste(), plaetze.value(wo));
        nachTaste.insert(k->taste(), k);
        // The key is the press action's binding, and it comes first in the name.
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(k);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("%1: %2").arg(k->taste()).arg(k->text()));
        QCOMPARE(zugang->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QString::number(k->taste())});
    }
    QCOMPARE(nachTaste.size(), plaetze.size());

    // Played by mouse so far: the buttons look as they always did.
    Knopf *eins = nachTaste.value(1);
    const auto hinweisFarbe = [](Knopf *k) {
        const QRect h = Knopf::hinweisBereich(k->rect());
        return k->grab().toImage().pixelColor(h.left() + 1, h.top() + 1);
    };
    QCOMPARE(hinweisFarbe(eins), eins->farbe());

    // The arrow keys go to the neighbour on the screen, the focus frame
    // plain to see; Tab and Shift+Tab go along the keys.
    taste(t, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), eins);
    QCOMPARE(hinweisFarbe(eins), QColor(Qt::black));
    QVERIFY2(rahmenAnteil(eins) > 0.3, qPrintable(QString::number(rahmenAnteil(eins))));
    for (int n = 2; n <= nachTaste.size(); ++n) {
        taste(t, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nachTaste.value(n));
    }
    for (int n = nachTaste.size() - 1; n >= 1; --n) {
        taste(t, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), nachTaste.value(n));
    }
    const int ueberEck = aufgabe == 15 ? 4 : 2; // the end of the top row
    const int darunter = aufgabe == 1 ? 3 : 5;  // straight below the top left
    taste(t, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), nachTaste.value(darunter));
    taste(t, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), eins);
    taste(t, Qt::Key_Up); // nothing above: the focus stays
    QCOMPARE(QApplication::focusWidget(), eins);
    for (int n = 2; n <= ueberEck; ++n)
        taste(t, Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), nachTaste.value(ueberEck));
    taste(t, Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), nachTaste.value(ueberEck - 1));

    // The key shown on the right answer answers with it.
    Knopf *rechter = ui.antworten[rechterKnopf(t.stand().aufgabe, t.stand().frage)];
    t.f->setFocus();
    taste(t, Qt::Key(Qt::Key_0 + rechter->taste()));
    QCOMPARE(t.stand().aufgabe, aufgabe + 1);
}

void TestTastatur::fokusInBildschirmfolge()
{
    // The start screen: Tab visits every picture button in reading order,
    // each with a frame, and never stops on the window itself.
    Spieltisch t;
    QVERIFY(aktiviere(t));
    QList<QWidget *> stopps;
    for (int i = 0; i < 12; ++i) {
        taste(t, Qt::Key_Tab);
        QWidget *fokus = QApplication::focusWidget();
        QVERIFY(fokus && fokus != t.f.get());
        if (stopps.contains(fokus))
            break;
        stopps << fokus;
    }
    QCOMPARE(QApplication::focusWidget(), stopps.first());
    QVERIFY(stopps.contains(t.ui().infosBild));
    for (int i = 1; i < stopps.size(); ++i) {
        const QPoint a = twipsPlatz(stopps.at(i - 1)), b = twipsPlatz(stopps.at(i));
        QVERIFY2(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()), qPrintable(stopps.at(i)->objectName()));
    }
    for (QWidget *w : stopps)
        QVERIFY2(rahmenAnteil(w) > 0.2, qPrintable(w->objectName()));
    stopps.first()->setFocus(Qt::TabFocusReason);
    for (qsizetype i = stopps.size() - 1; i >= 0; --i) {
        taste(t, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stopps.at(i));
    }
}

void TestTastatur::langeNamen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("two words") << QStringLiteral("Jürgen Taste");
    QTest::newRow("long") << QStringLiteral("Maximiliane Wolkenstein-Übermut");
    QTest::newRow("very long") << QString(QStringLiteral("Wolkenkuckucksheim ")).repeated(12).trimmed();
}

void TestTastatur::langeNamen()
{
    // Whatever the field takes can be read where the name is shown: whole
    // on the line, or cut short with the whole name in the tooltip and for
    // the screen reader.
    QFETCH(QString, name);
    Spieltisch t;
    Fensterteile &ui = t.ui();
    QVERIFY(aktiviere(t));
    taste(t, Qt::Key_Return);
    QVERIFY(ui.namensfeld->hasFocus());
    // The whole name as one input-method commit, as a compose key or an
    // on-screen keyboard delivers it.
    QInputMethodEvent eingabe;
    eingabe.setCommitString(name);
    QApplication::sendEvent(ui.namensfeld, &eingabe);
    QCOMPARE(ui.namensfeld->text(), name);
    taste(t, Qt::Key_Return);
    QCOMPARE(t.stand().spieler, name);

    const auto lesbar = [&name](QWidget *w, const QString &gezeigt, int breite, const QString &fuerVorleser) {
        QVERIFY2(w->fontMetrics().horizontalAdvance(gezeigt) <= breite, qPrintable(gezeigt));
        QVERIFY(w->font().pointSizeF() >= 9);
        if (gezeigt != name) {
            QVERIFY2(gezeigt.endsWith(QChar(0x2026)), qPrintable(gezeigt));
            QVERIFY(name.startsWith(gezeigt.chopped(1)));
            QCOMPARE(w->toolTip(), name);
            QCOMPARE(fuerVorleser, name);
        }
    };
    t.zufall.lege(1, aufgabenbuch::Bonuswahl.n, aufgabenbuch::Bonuswahl.a);
    taste(t, Qt::Key_1);
    t.zufall.lege(5, aufgabenbuch::aufgabe(1).einsatz.n, aufgabenbuch::aufgabe(1).einsatz.a);
    t.zufall.lege(1, aufgabenbuch::Anordnungen.n, aufgabenbuch::Anordnungen.a);
    t.zufall.lege(1, aufgabenbuch::aufgabe(1).kennungen.n, aufgabenbuch::aufgabe(1).kennungen.a);
    t.uhr.vergehe(takte::intervall::Bonus * takte::BonusEndetBei);
    QVERIFY(ui.spielerAnzeige->isVisible());
    lesbar(ui.spielerAnzeige, ui.spielerAnzeige->text(), ui.spielerAnzeige->contentsRect().width(),
           QAccessible::queryAccessibleInterface(ui.spielerAnzeige)->text(QAccessible::Name));
    if (name == QStringLiteral("Jürgen Taste"))
        QCOMPARE(ui.spielerAnzeige->text(), name);

    // A record under that name: the highscore panel shows its holder.
    t.panelAbwarten();
    t.richtig();
    t.naechste(aufgabenbuch::aufgabe(2).einsatz.a, 1, 1, aufgabenbuch::aufgabe(2).kennungen.a);
    t.panelAbwarten();
    t.falsch();
    klickeAuf(ui.highscoreBild);
    QVERIFY(ui.highscorePanel->isVisible());
    QCOMPARE(t.stand().rekordhalter, name);
    lesbar(ui.rekordhalterAnzeige, ui.rekordhalterAnzeige->text(), ui.rekordhalterAnzeige->contentsRect().width(),
           QAccessible::queryAccessibleInterface(ui.rekordhalterAnzeige)->text(QAccessible::Description));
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
    QTest::newRow("task title") << "status" << int(QAccessible::StaticText) << aufgabenbuch::titel(1);
    QTest::newRow("stake") << "einsatzAnzeige" << int(QAccessible::StaticText) << "5";
    QTest::newRow("score") << "punkteAnzeige" << int(QAccessible::StaticText) << "100";
    QTest::newRow("antwortA") << "antwortA" << int(QAccessible::Button) << "1: 64";
    QTest::newRow("time") << "countdownBalken" << int(QAccessible::ProgressBar)
                          << QStringLiteral("%1 Sekunden").arg(takte::CountdownSekunden);
    // Panels are parts of the window: read as frames, they were windows in
    // the background, and screen readers kept quiet about the focus in them.
    // Named, they say where the focus has gone when they take it.
    QTest::newRow("name panel") << "namePanel" << int(QAccessible::Grouping) << "Name";
    QTest::newRow("bonus panel") << "bonusPanel" << int(QAccessible::Grouping) << "Bonus-Chance";
    QTest::newRow("intro panel") << "einfuehrungBisAcht" << int(QAccessible::Grouping) << aufgabenbuch::titel(1);
    QTest::newRow("highscore panel") << "highscorePanel" << int(QAccessible::Grouping) << "Highscore";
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
        t.uhr.vergehe(1s);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("%1 Sekunden").arg(takte::CountdownSekunden - 1));
    }
}

void TestTastatur::zugangsaktionVerdeckt()
{
    // The decorations say nothing; a press through the accessibility
    // interface reaches neither a covered picture nor a covered button.
    Spieltisch t;
    Fensterteile &ui = t.ui();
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
        QCOMPARE(t.verloren(), false);
    }
    QAccessibleInterface *start = QAccessible::queryAccessibleInterface(ui.startBild);
    QVERIFY(start->actionInterface());
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(ui.namePanel->isHidden());
}

QTEST_MAIN(TestTastatur)
#include "tst_tastatur.moc"
