// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spielstand.h"
#include "Zufall.h"

#include <QStringList>
#include <QtTest>

class TestSpielstand : public QObject
{
    Q_OBJECT

private slots:
    // The order in which things happen is what the player sees, so the
    // protocol records every display update and reaction.
    void reaktionenLaufenVerschachteltUndInReihenfolge()
    {
        // Each test builds its own Spielstand, so no reactions carry over.
        Spielstand s;
        QStringList protokoll;
        // Binding calls the display at once with the current value, as the next test shows;
        // clearing drops that first entry.
        s.Punktestand.bindeAnzeige([&](int v) { protokoll << QStringLiteral("Anzeige Punktestand %1").arg(v); });
        protokoll.clear();
        s.Verloren.beiAenderung([&] {
            protokoll << QStringLiteral("Verloren %1").arg(s.Verloren());
            if (s.Verloren() == 1)
                s.Punktestand.setze(s.Punktestand() + 5);
        });
        s.Fragen.beiAenderung([&] {
            protokoll << QStringLiteral("Fragen %1").arg(s.Fragen());
            if (s.Fragen() == 2)
                s.Verloren.erhoehe();
        });

        s.Fragen.erhoehe(); // 0 -> 1
        s.Fragen.erhoehe(); // 1 -> 2: nests Verloren, which nests Punktestand
        protokoll << QStringLiteral("zurueck");
        // Each reaction logs before it changes anything, and each nested change finishes before
        // the outer call returns. "Verloren 1" triggers the +5 from 0 to 5, and only then does
        // "zurueck" come.
        QCOMPARE(protokoll, QStringList({"Fragen 1", "Fragen 2", "Verloren 1", "Anzeige Punktestand 5", "zurueck"}));
    }

    void gleicherWertLoestNichtsAusAberZeigtAn()
    {
        Spielstand s;
        int reaktionen = 0;
        QStringList angezeigt;
        s.Spieler.bindeAnzeige([&](const QString &t) { angezeigt << t; });
        s.Spieler.beiAenderung([&] { ++reaktionen; });
        s.Buttons.beiAenderung([&] { ++reaktionen; });

        // Both values equal the starting ones ("Spieler1" and 0), so no reaction runs, yet the
        // bound display is still called.
        s.Spieler.setze(QStringLiteral("Spieler1"));
        s.Buttons.setze(0);
        QCOMPARE(reaktionen, 0);
        QCOMPARE(angezeigt, QStringList({"Spieler1", "Spieler1"})); // on binding, then on the assignment

        s.Spieler.setze(QStringLiteral("Gast"));
        s.Buttons.setze(3);
        // Assigning 3 again changes nothing, so only the two real changes count.
        s.Buttons.setze(3);
        QCOMPARE(reaktionen, 2);
        QCOMPARE(angezeigt.last(), QStringLiteral("Gast"));
    }

    // A reaction that assigns its own field runs again, nested, with that value.
    void reaktionAufEigenesFeld()
    {
        Spielstand s;
        QList<int> gesehen;
        s.Takt1.beiAenderung([&] {
            gesehen << s.Takt1();
            if (s.Takt1() == 7)
                s.Takt1.setze(0);
        });
        for (int i = 0; i < 7; ++i)
            s.Takt1.erhoehe();
        // The reaction sees 7 and sets 0, which runs the reaction again, nested, with 0. Its own
        // check then ends the chain.
        QCOMPARE(gesehen, QList<int>({1, 2, 3, 4, 5, 6, 7, 0}));
        QCOMPARE(s.Takt1(), 0);
    }

    void anfangswerte()
    {
        // const, so wert() and the call operator must be usable on a const Spielstand.
        const Spielstand s;
        for (const Feld<int> *f : {&s.Fragen, &s.ZufallFrage, &s.Buttons, &s.Buttons2, &s.Verloren, &s.Takt1,
                                   &s.Takt2, &s.Spruch, &s.Versuche, &s.Punkte, &s.BonusWahl, &s.BonusTakt,
                                   &s.Punktestand})
            QCOMPARE(f->wert(), 0);
        QCOMPARE(s.Rekord(), QStringLiteral("0"));
        QCOMPARE(s.Rekordhalter(), QStringLiteral("unbekannt"));
        QCOMPARE(s.Spieler(), QStringLiteral("Spieler1"));
    }

    void zufallBleibtImBereich()
    {
        UhrZufall z;
        QSet<int> gesehen;
        for (int i = 0; i < 2000; ++i) {
            const double r = z.next();
            QVERIFY(r >= 0.0 && r < 1.0);
            // ziehe(11, 5) gives 5 to 15, which is eleven values. In 2000 draws each one is
            // expected at least once.
            const int n = z.ziehe(11, 5);
            QVERIFY(n >= 5 && n <= 15);
            gesehen.insert(n);
        }
        QCOMPARE(gesehen.size(), 11);
        // Two reseeds in a row must not repeat the sequence.
        z.reseed();
        const double a = z.next();
        z.reseed();
        QVERIFY(z.next() != a);
    }
};

// No widgets are made, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSpielstand)
#include "tst_spielstand.moc"
