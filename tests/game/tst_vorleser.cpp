// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told without being asked: the notifications that
// appear in the accessibility layer at each turn of a game, and where the
// focus is left for the screen reader to name next.

#include "Spieltisch.h"

#include "Knopf.h"

#include <QAccessible>
#include <QApplication>

namespace {

using Uhr = Taktgeber::Uhr;

// Every notification that appears, by its accessible name: a screen reader
// speaks a notification as it is shown. (Without a screen reader, as here,
// Qt sends no accessibility events; the showing is what they would report.)
class Ohr : public QObject
{
public:
    explicit Ohr(QWidget *fenster)
        : QObject(fenster)
    {
        m_ansage = fenster->findChild<QWidget *>(QStringLiteral("ansage"));
        if (m_ansage)
            m_ansage->installEventFilter(this);
    }
    bool gefunden() const { return m_ansage != nullptr; }
    QStringList gehoert;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(m_ansage);
            if (zugang && zugang->role() == QAccessible::Notification)
                gehoert.append(zugang->text(QAccessible::Name));
        }
        return false;
    }

private:
    QWidget *m_ansage = nullptr;
};

// The game's notifications go out once the event loop has turned.
void ruhe()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents();
}

enum Schritt { Name, Bonus, Einfuehrung, Frage, Richtig, Falsch, Zeit, Sieg, NeuerVersuch };

const QString Spruch1 = QStringLiteral("Tja das Quiz ist wohl zu schwer für dich");

} // namespace

class TestVorleser : public QObject
{
    Q_OBJECT
private slots:
    void ansagen_data();
    void ansagen();
    void unsichtbar();
    void mausFokus();
    void antwortMitTaste();
};

void TestVorleser::ansagen_data()
{
    QTest::addColumn<int>("schritt");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<QString>("fokus");

    QTest::newRow("name prompt") << int(Name)
                                 << QStringList{QStringLiteral("Bitte geben sie ihren Namen ein. Weiter mit Return.")}
                                 << "namensfeld";
    QTest::newRow("bonus rules") << int(Bonus)
                                 << QStringList{QStringLiteral(
                                        "Bonus-Chance. Du kannst nun 100, 110 oder 120 Punkte gewinnen. Hinter jeder Zahl "
                                        "steckt ein Betrag den du dazu bekommst. Wenn du Glück hast 120, wenn du Pech hast "
                                        "100 Punkte. Wähle mit 1, 2 oder 3.")}
                                 << "bonusBild1";
    // The panel takes the focus as it opens: the screen reader names it by
    // its task's title and reads the explanation in it; the stake follows.
    QTest::newRow("intro") << int(Einfuehrung)
                           << QStringList{QStringLiteral("110 Punkte hast du gewonnen."),
                                          QStringLiteral("Du spielst um 5 Punkte.")}
                           << "einfuehrungBisAcht";
    // Question 1 in layout 1: the keys follow the screen, not the letters.
    QTest::newRow("question") << int(Frage) << QStringList{QStringLiteral("1: 64. 2: 48. 3: 36. 4: 56.")}
                              << "meldung";
    QTest::newRow("right") << int(Richtig)
                           << QStringList{QStringLiteral("Richtig! 5 Punkte gewonnen. Punktestand: 115.")}
                           << "naechsteBisAcht";
    QTest::newRow("wrong") << int(Falsch)
                           << QStringList{QStringLiteral("Falsch. ") + Spruch1 + QStringLiteral(". Verloren. Punktestand: 110.")}
                           << "neuerVersuchBild";
    QTest::newRow("time up") << int(Zeit)
                             << QStringList{QStringLiteral("Noch 10 Sekunden."), QStringLiteral("Noch 5 Sekunden."),
                                            QStringLiteral("Du warst zu langsam und hast damit verloren. 30 Sekunden "
                                                           "sind wohl zu wenig für dich. Verloren. Punktestand: 110.")}
                             << "neuerVersuchBild";
    QTest::newRow("victory") << int(Sieg)
                             << QStringList{QStringLiteral(
                                    "UNGLAUBLICH. Du hast es wirklich geschafft, das Grübelturm. GRATULATION du bist der "
                                    "Champ. 1 Versuche hast du gebraucht, um das Spiel durchzuspielen. Punktestand: ")}
                             << "neuerVersuchBild";
    QTest::newRow("next attempt") << int(NeuerVersuch)
                                  << QStringList{QStringLiteral("Der nächste Versuch. Start mit Return.")} << "";
}

void TestVorleser::ansagen()
{
    QFETCH(int, schritt);
    QFETCH(QStringList, erwartet);
    QFETCH(QString, fokus);

    Spieltisch t;
    Fensterteile &ui = t.ui();
    Ohr ohr(t.f.get());
    QVERIFY(ohr.gefunden());
    QStringList &m_gehoert = ohr.gehoert;
    ruhe();
    // A key that does nothing but tell the game that keys are used.
    QTest::keyClick(t.f->windowHandle(), Qt::Key_Shift);
    ruhe();
    m_gehoert.clear();
    // Each row plays up to the step before its own, unheard.
    const auto bis = [&](Schritt s) { return schritt > s; };
    klickeAuf(ui.startBild);
    ruhe();
    if (bis(Name)) {
        if (schritt == Bonus)
            m_gehoert.clear();
        klickeAuf(ui.nameWeiterBild);
        ruhe();
        if (bis(Bonus)) {
            t.zufall.lege(2, aufgabenbuch::Bonuswahl.n, aufgabenbuch::Bonuswahl.a);
            klickeAuf(ui.bonusBilder[0]);
            t.zufall.lege(5, aufgabenbuch::aufgabe(1).einsatz.n, aufgabenbuch::aufgabe(1).einsatz.a);
            t.zufall.lege(1, aufgabenbuch::Anordnungen.n, aufgabenbuch::Anordnungen.a);
            t.zufall.lege(1, aufgabenbuch::aufgabe(1).kennungen.n, aufgabenbuch::aufgabe(1).kennungen.a);
            if (schritt == Einfuehrung)
                m_gehoert.clear();
            t.uhr.vergehe(takte::intervall::Bonus * takte::BonusEndetBei);
        }
    }
    ruhe();
    if (schritt > Einfuehrung) {
        m_gehoert.clear();
        t.panelAbwarten();
        ruhe();
    }
    if (schritt > Frage)
        m_gehoert.clear();
    if (schritt == Falsch || schritt == Zeit || schritt == NeuerVersuch)
        t.zufall.lege(1, aufgabenbuch::Sprueche.n, aufgabenbuch::Sprueche.a);
    switch (schritt) {
    case Richtig:
        t.richtig();
        break;
    case Falsch:
        t.falsch();
        break;
    case Zeit:
        // Warnings and the end come as the ticks go by, each its own.
        for (int i = 0; i < 400 && t.spiel().laeuft(Uhr::Countdown); ++i) {
            t.uhr.tick(Uhr::Countdown);
            ruhe();
        }
        break;
    case Sieg:
        t.spieleBis(15);
        ruhe();
        m_gehoert.clear();
        t.richtig();
        break;
    case NeuerVersuch:
        t.falsch();
        t.uhr.vergehe(takte::intervall::Ergebnisruhe);
        ruhe();
        m_gehoert.clear();
        klickeAuf(ui.neuerVersuchBild);
        break;
    default:
        break;
    }
    ruhe();

    QCOMPARE(m_gehoert.size(), erwartet.size());
    for (int i = 0; i < erwartet.size(); ++i) {
        if (schritt == Sieg)
            QVERIFY2(m_gehoert.at(i).startsWith(erwartet.at(i)), qPrintable(m_gehoert.at(i)));
        else
            QCOMPARE(m_gehoert.at(i), erwartet.at(i));
    }
    if (schritt == Sieg)
        QVERIFY(m_gehoert.constFirst().endsWith(ui.punkteAnzeige->text() + QLatin1Char('.')));
    if (!fokus.isEmpty()) {
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), fokus);
    }
}

void TestVorleser::unsichtbar()
{
    // The notification shows nothing and takes no click: the screen looks
    // as it did, and a click in the corner reaches what lies there.
    Spieltisch t;
    klickeAuf(t.ui().startBild);
    ruhe();
    QWidget *ansage = t.f->findChild<QWidget *>(QStringLiteral("ansage"));
    QVERIFY(ansage);
    QVERIFY(ansage->isVisible());
    QVERIFY(ansage->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(ansage->focusPolicy(), Qt::NoFocus);
    QVERIFY(ansage->size().width() <= 1 && ansage->size().height() <= 1);
    QCOMPARE(t.f->childAt(0, 0), nullptr);
}

void TestVorleser::mausFokus()
{
    // Played by mouse, the focus is left alone: no picture shows a frame.
    Spieltisch t;
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    ruhe();
    t.panelAbwarten();
    ruhe();
    t.richtig();
    ruhe();
    QWidget *fokus = QApplication::focusWidget();
    QVERIFY(fokus == nullptr || fokus == t.f.get());
    QVERIFY(t.ui().naechsteBisAcht->isVisible());
}

void TestVorleser::antwortMitTaste()
{
    // On focus a screen reader names an answer with its key, and Tab goes
    // from the question to the answers in the order of their keys.
    Spieltisch t;
    QTest::keyClick(t.f->windowHandle(), Qt::Key_Shift);
    t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
    t.panelAbwarten();
    ruhe();
    QCOMPARE(QApplication::focusWidget(), t.ui().meldung);
    for (int ziffer = 1; ziffer <= 4; ++ziffer) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *k = qobject_cast<Knopf *>(QApplication::focusWidget());
        QVERIFY(k);
        QCOMPARE(k->taste(), ziffer);
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(k);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("%1: %2").arg(ziffer).arg(k->text()));
    }
}

QTEST_MAIN(TestVorleser)
#include "tst_vorleser.moc"
