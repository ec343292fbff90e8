// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Anzeige.h"
#include "Aufgabenbuch.h"
#include "SkriptZufall.h"
#include "Spiel.h"
#include "Urteil.h"

#include <QTest>

#include <cmath>

using aufgabenbuch::Bereich;
using aufgabenbuch::Panel;

namespace {

// Lowest and highest value of a draw, as a player meets them.
struct VonBis
{
    // Both bounds are inclusive: {5, 15} means a draw can give 5, 15 and every whole number
    // between.
    int von, bis;
};

// The highest r the chance gives: just below 1.
const double FastEins = std::nextafter(1.0, 0.0);

// Every value from `von` to `bis` comes out of `b`, none outside: the
// lowest r gives `von`, the highest `bis`, and the middle of each value's
// share of [0, 1) gives that value.
void pruefeBereich(Bereich b, int von, int bis, const char *was)
{
    SkriptZufall z;
    // The two raw values are queued now and used in order by the next two draws, so the first draw
    // meets r = 0 and the second meets FastEins.
    z.legeRoh(0.0);
    z.legeRoh(FastEins);
    QVERIFY2(aufgabenbuch::ziehe(z, b) == von, was);
    QVERIFY2(aufgabenbuch::ziehe(z, b) == bis, was);
    // Each value owns an equal share of [0, 1); for the stake {5, 15} that is 11 values, each 1/11
    // wide.
    const int anzahl = bis - von + 1;
    for (int wert = von; wert <= bis; ++wert) {
        // The middle of a value's share keeps it clear of rounding at either edge: for {5, 15},
        // wert 5 gives 0.5/11 ≈ 0.045 and wert 15 gives 10.5/11 ≈ 0.955.
        z.legeRoh((wert - von + 0.5) / anzahl);
        QVERIFY2(aufgabenbuch::ziehe(z, b) == wert, qPrintable(QStringLiteral("%1 %2").arg(was).arg(wert)));
    }
    // Each ziehe above is paired with exactly one queued value, so the script must never have run
    // dry.
    QVERIFY(!z.leerGelaufen);
}

} // namespace

// Without this registration VonBis could not serve as an addColumn type or be read back by QFETCH.
Q_DECLARE_METATYPE(VonBis)

class TestRegeln : public QObject
{
    Q_OBJECT
private slots:
    void aufgaben_data();
    void aufgaben();
    void allgemeineZiehungen();
    void skriptZufallGibtNurWasDerZufallGibt();
    void urteil_data();
    void urteil();
    void texte_data();
    void texte();
};

// Every task's row, written out here by hand: a slip in the task book
// meets a number it was not computed from.
void TestRegeln::aufgaben_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<VonBis>("einsatz");   // {lowest, highest}
    QTest::addColumn<VonBis>("kennungen"); // {lowest, highest}
    QTest::addColumn<VonBis>("aussen");    // {lowest, highest} layout of E..H; {0, 0}: none
    QTest::addColumn<int>("knoepfe");
    QTest::addColumn<bool>("zweitesPanel");
    QTest::addColumn<bool>("foto");
    QTest::addColumn<QString>("titel");

    // One entry per data column, in the same order, so each row can be streamed in a single line.
    struct Zeile
    {
        int aufgabe;
        VonBis einsatz, kennungen, aussen;
        int knoepfe;
        bool zweites, foto;
        const char *titel;
    };
    const Zeile zeilen[] = {
        {1, {5, 15}, {1, 40}, {0, 0}, 4, false, false, "1. Aufgabe: Ganz normale Frage"},
        {2, {10, 15}, {21, 40}, {0, 0}, 4, false, false, "2. Aufgabe: Der Partner"},
        {3, {10, 20}, {41, 60}, {0, 0}, 2, false, false, "3. Aufgabe: Guinness Rekorde"},
        {4, {15, 20}, {61, 80}, {0, 0}, 4, false, true, "4. Aufgabe: Fotoaction?"},
        {5, {10, 30}, {81, 100}, {0, 0}, 4, false, false, "5. Aufgabe: ABCXYZ"},
        {6, {20, 30}, {101, 120}, {0, 0}, 4, false, false, "6. Aufgabe: Computer@Frage"},
        {7, {10, 40}, {121, 140}, {0, 0}, 4, false, false, "7. Aufgabe: Jeopardy"},
        {8, {20, 40}, {141, 160}, {0, 0}, 4, false, false, "8. Aufgabe: Werbung"},
        {9, {10, 50}, {161, 180}, {0, 0}, 4, true, false, "9. Aufgabe: Tierworld"},
        {10, {20, 50}, {181, 200}, {0, 0}, 3, true, false, "10. Aufgabe: Tipptime"},
        {11, {30, 60}, {201, 220}, {0, 0}, 4, true, false, "11. Aufgabe: Sport ist Mord"},
        {12, {30, 80}, {221, 240}, {0, 0}, 4, true, false, "12. Aufgabe: Reimtime"},
        {13, {40, 90}, {241, 260}, {0, 0}, 4, true, false, "13. Aufgabe: What`s wrong?"},
        {14, {50, 110}, {261, 280}, {1, 2}, 6, true, false, "14. Aufgabe: Die unmögliche Frage"},
        {15, {100, 200}, {281, 300}, {3, 6}, 8, true, false, "15. Aufgabe: Die unmögliche Frage"},
    };
    // Adding a task to the book without a row here stops the build rather than leaving it
    // untested.
    static_assert(std::size(zeilen) == aufgabenbuch::Aufgaben);
    for (const Zeile &z : zeilen) {
        QTest::addRow("task %d", z.aufgabe) << z.aufgabe << z.einsatz << z.kennungen << z.aussen << z.knoepfe
                                            << z.zweites << z.foto << QString::fromUtf8(z.titel);
    }
}

void TestRegeln::aufgaben()
{
    QFETCH(int, aufgabe);
    QFETCH(VonBis, einsatz);
    QFETCH(VonBis, kennungen);
    QFETCH(VonBis, aussen);
    QFETCH(int, knoepfe);
    QFETCH(bool, zweitesPanel);
    QFETCH(bool, foto);
    QFETCH(QString, titel);

    // Looking a task up by number must return the task with that same number, which the next line
    // checks.
    const aufgabenbuch::Aufgabe &a = aufgabenbuch::aufgabe(aufgabe);
    QCOMPARE(a.nummer, aufgabe);
    pruefeBereich(a.einsatz, einsatz.von, einsatz.bis, "stake");
    pruefeBereich(a.kennungen, kennungen.von, kennungen.bis, "question id");
    // The layout of A..D is drawn from one shared range of 1..8, whatever the task.
    pruefeBereich(aufgabenbuch::Anordnungen, 1, 8, "layout of A..D");
    // A {0, 0} row means the task has no E..H layout, so its range must hold no values at all
    // rather than be drawn from.
    if (aussen.von == 0)
        QCOMPARE(a.anordnungAussen.n, 0);
    else
        pruefeBereich(a.anordnungAussen, aussen.von, aussen.bis, "layout of E..H");
    QCOMPARE(a.knoepfe, knoepfe);
    // The second panel is only compared as a yes or no: in the table it is on for tasks 9 to 15
    // and off below.
    QCOMPARE(a.panel == Panel::AbNeun, zweitesPanel);
    QCOMPARE(a.mitFoto, foto);
    QCOMPARE(aufgabenbuch::titel(aufgabe), titel);
    QVERIFY(!aufgabenbuch::einfuehrung(aufgabe).isEmpty());
}

// The taunt after a defeat and the bonus before task 1.
void TestRegeln::allgemeineZiehungen()
{
    pruefeBereich(aufgabenbuch::Sprueche, 1, 5, "taunt");
    pruefeBereich(aufgabenbuch::Bonuswahl, 1, 3, "bonus");
    // Bonus pick n is worth 90 + 10·n points: 1 gives 100, 3 gives 120.
    QCOMPARE(aufgabenbuch::bonusPunkte(1), 100);
    QCOMPARE(aufgabenbuch::bonusPunkte(2), 110);
    QCOMPARE(aufgabenbuch::bonusPunkte(3), 120);
    QCOMPARE(aufgabenbuch::bonusBetraege(), QStringLiteral("100, 110 oder 120"));
}

// The scripted chance refuses what the real one never gives, so that a test
// cannot make the game draw below or above a range.
void TestRegeln::skriptZufallGibtNurWasDerZufallGibt()
{
    SkriptZufall z;
    // Raw values must lie in [0, 1): just below 0 and exactly 1.0 are both refused.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, z.legeRoh(-0.001));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, z.legeRoh(1.0));
    // A value for the range 1..40 must lie inside it; 0 is one too low and 41 one too high.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, z.lege(0, 40, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, z.lege(41, 40, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, SkriptZufall({0.5, 1.5}));
    // A refused value leaves nothing behind, not even from the constructor's list whose first
    // value was in range.
    QVERIFY(z.folge.empty());
    // Raw values and range values share one queue, drawn in order: r = 0 and the value 1 both give
    // 1, while FastEins and the value 40 both give 40.
    z.legeRoh(0.0);
    z.legeRoh(FastEins);
    z.lege(1, 40, 1);
    z.lege(40, 40, 1);
    QCOMPARE(z.ziehe(40, 1), 1);
    QCOMPARE(z.ziehe(40, 1), 40);
    QCOMPARE(z.ziehe(40, 1), 1);
    QCOMPARE(z.ziehe(40, 1), 40);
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
    // Id 21 belongs to task 2's pool (21..40), not task 3's (41..60), so no button wins.
    QTest::newRow("id of another task") << 3 << 21 << -1;
    QTest::newRow("no task") << 0 << 1 << -1;
}

void TestRegeln::urteil()
{
    QFETCH(int, aufgabe);
    QFETCH(int, kennung);
    QFETCH(int, richtig);
    // The loop also asks about -1 and Antwortknoepfe itself; only the one listed button may win.
    // For task 3, id 42, only button 1 is right.
    for (int knopf = -1; knopf <= aufgabenbuch::Antwortknoepfe; ++knopf)
        QCOMPARE(urteil::richtig(aufgabe, kennung, knopf), richtig >= 0 && knopf == richtig);
}

// The game's lines at the end of an attempt, letter for letter; the window
// tests read them from the screen state.
void TestRegeln::texte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("time-out") << Anzeige::zeitmeldung()
                              << u"Du warst zu langsam und hast damit verloren. 30 Sekunden sind wohl zu wenig für dich"_qs;
    QTest::newRow("victory") << Anzeige::siegText()
                             << u"UNGLAUBLICH. Du hast es wirklich geschafft, das Grübelturm. GRATULATION du bist der Champ."_qs;
    const char16_t *sprueche[] = {
        u"Tja das Quiz ist wohl zu schwer für dich",
        u"Du wirst das Grübelturm nie schaffen, aber versuch es ruhig",
        u"Sind die Fragen zu schwer oder bist du zu dumm?",
        u"Wissolant ist zu schwer für dich, oder?",
        u"Nicht so einfach wie du gedacht hast, nicht wahr?",
    };
    // Adding a taunt to the book without its text here stops the build.
    static_assert(std::size(sprueche) == aufgabenbuch::Sprueche.n);
    // Taunts are numbered from 1, while the array counts from 0, hence sprueche[n - 1].
    for (int n = 1; n <= aufgabenbuch::Sprueche.n; ++n)
        QTest::addRow("taunt %d", n) << Anzeige::spruchText(n) << QString::fromUtf16(sprueche[n - 1]);
}

void TestRegeln::texte()
{
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    // The text must match to the letter, umlauts and punctuation included.
    QCOMPARE(text, erwartet);
}

// The tests run under a core application with no windows, so they need no display.
QTEST_GUILESS_MAIN(TestRegeln)
#include "tst_regeln.moc"
