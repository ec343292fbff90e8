// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window is to show of each task and each way it ends,
// worked out beside the game without a window. The expected screens are
// written out here, task by task, not read from the task book.

#include "Anzeige.h"
#include "Rekordbuch.h"
#include "Spielrunde.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using P = Anzeige::Panel;
using namespace std::chrono_literals;

struct Tisch
{
    QTemporaryDir ordner;
    SkriptZufall zufall;
    Handuhr uhr;
    Rekordbuch buch{ordner.filePath(QStringLiteral("Wissolant.wso"))};
    Spiel spiel{zufall, buch, uhr};
    Anzeige anzeige{spiel};
    Spielrunde runde() { return {spiel, zufall, uhr}; }
    const Anzeige::Stand &zeigt() const { return anzeige.stand(); }
};

enum class Ende { Richtig, Falsch, Zeit };

// One task as the screen has it: the question the test draws, the photo it
// brings, the introduction panel, the buttons standing, and after a right
// answer the buttons left standing and the next-task picture.
struct Zeile
{
    int aufgabe;
    int frage;
    int foto;
    P panel;
    int knoepfe;
    int nachRichtig;
    P weiter;
};

constexpr Zeile Zeilen[] = {
    {1, 1, 0, P::EinfuehrungBisAcht, 0x0F, 0x0F, P::EinfuehrungBisAcht},
    {2, 21, 0, P::EinfuehrungBisAcht, 0x0F, 0x0F, P::EinfuehrungBisAcht},
    {3, 41, 0, P::EinfuehrungBisAcht, 0x03, 0x03, P::EinfuehrungBisAcht},
    {4, 75, 15, P::EinfuehrungBisAcht, 0x0F, 0x0F, P::EinfuehrungBisAcht},
    {5, 81, 0, P::EinfuehrungBisAcht, 0x0F, 0x0F, P::EinfuehrungBisAcht},
    {6, 101, 0, P::EinfuehrungBisAcht, 0x0F, 0x0F, P::EinfuehrungBisAcht},
    {7, 121, 0, P::EinfuehrungBisAcht, 0x0F, 0x0F, P::EinfuehrungBisAcht},
    // Task 9 opens in the second panel: so does the picture that leads to it.
    {8, 141, 0, P::EinfuehrungBisAcht, 0x0F, 0x0F, P::EinfuehrungAbNeun},
    {9, 161, 0, P::EinfuehrungAbNeun, 0x0F, 0x0F, P::EinfuehrungAbNeun},
    {10, 181, 0, P::EinfuehrungAbNeun, 0x07, 0x07, P::EinfuehrungAbNeun},
    {11, 201, 0, P::EinfuehrungAbNeun, 0x0F, 0x0F, P::EinfuehrungAbNeun},
    {12, 221, 0, P::EinfuehrungAbNeun, 0x0F, 0x0F, P::EinfuehrungAbNeun},
    {13, 241, 0, P::EinfuehrungAbNeun, 0x0F, 0x0F, P::EinfuehrungAbNeun},
    // Task 15 brings all eight back: E and F go with the answer.
    {14, 261, 0, P::EinfuehrungAbNeun, 0x3F, 0x0F, P::EinfuehrungAbNeun},
    // The victory clears the buttons and leads nowhere.
    {15, 281, 0, P::EinfuehrungAbNeun, 0xFF, 0x00, P::Keins},
};

// The values the window is told of by a signal of their own, each pair of
// values by one signal.
auto gemeldet(const Anzeige::Stand &s)
{
    return std::tie(s.knoepfeSichtbar, s.knoepfeBedienbar, s.richtig, s.falsch, s.weiter, s.foto, s.balken,
                    s.bonusWaehlbar);
}

// The screen state as a window that knows nothing but the signals puts it
// together, and the signals that told it nothing new.
struct Fenstersicht
{
    Anzeige::Stand gehoert;
    QStringList ohneAenderung;
    QObject kontext;

    explicit Fenstersicht(const Anzeige &a)
        : gehoert(a.stand())
    {
        Anzeige::Stand *g = &gehoert;
        hoere(a, &Anzeige::knoepfeGeaendert, [this, g](int sichtbar, int bedienbar) {
            merke("knoepfe", std::tie(g->knoepfeSichtbar, g->knoepfeBedienbar), std::tuple(sichtbar, bedienbar));
        });
        hoere(a, &Anzeige::urteilGeaendert, [this, g](bool richtig, bool falsch) {
            merke("urteil", std::tie(g->richtig, g->falsch), std::tuple(richtig, falsch));
        });
        hoere(a, &Anzeige::weiterGeaendert,
              [this, g](Anzeige::Panel p) { merke("weiter", std::tie(g->weiter), std::tuple(p)); });
        hoere(a, &Anzeige::fotoGeaendert, [this, g](int foto) { merke("foto", std::tie(g->foto), std::tuple(foto)); });
        hoere(a, &Anzeige::balkenSichtbarGeaendert,
              [this, g](bool sichtbar) { merke("balken", std::tie(g->balken), std::tuple(sichtbar)); });
        hoere(a, &Anzeige::bonusWaehlbarGeaendert, [this, g](bool waehlbar) {
            merke("bonusWaehlbar", std::tie(g->bonusWaehlbar), std::tuple(waehlbar));
        });
    }

    template <typename Signal, typename Slot>
    void hoere(const Anzeige &a, Signal signal, Slot slot)
    {
        QObject::connect(&a, signal, &kontext, slot);
    }

    template <typename Felder, typename Werte>
    void merke(const char *signal, Felder felder, const Werte &werte)
    {
        if (felder == werte)
            ohneAenderung << QLatin1String(signal);
        felder = werte;
    }
};

} // namespace

class TestAnzeige : public QObject
{
    Q_OBJECT
private slots:
    void aufgabe_data();
    void aufgabe();
    void panelfolge();
    void neuerVersuch_data();
    void neuerVersuch();
    void countdownFarben();
    void meldetNurAenderungen_data();
    void meldetNurAenderungen();
};

void TestAnzeige::aufgabe_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<Ende>("ende");
    for (int i = 0; i < int(std::size(Zeilen)); ++i) {
        const int k = Zeilen[i].aufgabe;
        QTest::addRow("task %d, right", k) << i << Ende::Richtig;
        QTest::addRow("task %d, wrong", k) << i << Ende::Falsch;
        QTest::addRow("task %d, time up", k) << i << Ende::Zeit;
    }
}

void TestAnzeige::aufgabe()
{
    QFETCH(int, zeile);
    QFETCH(Ende, ende);
    const Zeile &z = Zeilen[zeile];
    Tisch t;
    Spielrunde r = t.runde();
    QSignalSpy geoeffnet(&t.anzeige, &Anzeige::panelGeoeffnet);
    QSignalSpy geschlossen(&t.anzeige, &Anzeige::panelGeschlossen);
    if (z.aufgabe == 1) {
        QVERIFY(r.beginne(QStringLiteral("Ida"), 1, 5, 1, z.frage));
    } else {
        QVERIFY(r.oeffneAufgabe(z.aufgabe - 1, Zeilen[zeile - 1].frage));
        r.richtig();
        const aufgabenbuch::Aufgabe &naechste = aufgabenbuch::aufgabe(z.aufgabe);
        r.naechste(naechste.einsatz.a, 1, naechste.anordnungAussen.a, z.frage);
    }

    // The introduction: the task's buttons stand, A to F out of use; nothing else of the last task.
    QCOMPARE(geoeffnet.last().at(0).value<P>(), z.panel);
    QCOMPARE(t.zeigt().knoepfeSichtbar, z.knoepfe);
    QCOMPARE(t.zeigt().knoepfeBedienbar & z.knoepfe & 0x3F, 0);
    QCOMPARE(t.zeigt().foto, z.foto);
    QCOMPARE(t.zeigt().weiter, P::Keins);
    QVERIFY(!t.zeigt().richtig);
    QVERIFY(!t.zeigt().falsch);
    QVERIFY(!t.zeigt().balken);
    QCOMPARE(t.zeigt().status, aufgabenbuch::titel(z.aufgabe));
    const Quizfrage *frage = Fragenkatalog::finde(z.aufgabe, z.frage);
    QVERIFY(frage);
    QCOMPARE(t.zeigt().meldung, frage->text);

    // The countdown: the panel goes, every button standing takes a click.
    geschlossen.clear();
    r.einfuehrungAbwarten();
    QCOMPARE(geschlossen.size(), 1);
    QCOMPARE(geschlossen.at(0).at(0).value<P>(), z.panel);
    QCOMPARE(t.zeigt().knoepfeSichtbar, z.knoepfe);
    QCOMPARE(t.zeigt().knoepfeBedienbar, 0xFF);
    QVERIFY(t.zeigt().balken);

    t.zufall.lege(2, 5, 1);
    switch (ende) {
    case Ende::Richtig:
        r.richtig();
        break;
    case Ende::Falsch:
        r.falsch();
        break;
    case Ende::Zeit:
        r.countdown(takte::CountdownTakte);
        break;
    }
    const bool gewonnen = ende == Ende::Richtig && z.aufgabe == 15;
    const Anzeige::Stand &a = t.zeigt();
    QCOMPARE(a.richtig, ende == Ende::Richtig);
    QCOMPARE(a.falsch, ende == Ende::Falsch);
    // After a right answer the bar stands where it stopped until the next task.
    QCOMPARE(a.balken, ende == Ende::Richtig && !gewonnen);
    if (ende == Ende::Richtig) {
        QCOMPARE(a.knoepfeSichtbar, z.nachRichtig);
        QCOMPARE(a.knoepfeBedienbar, 0xC0);
        QCOMPARE(a.weiter, z.weiter);
        QCOMPARE(a.foto, z.foto);
        QCOMPARE(a.meldung, gewonnen ? Anzeige::siegText() : frage->text);
        QCOMPARE(a.status, gewonnen ? Anzeige::versucheText() : aufgabenbuch::titel(z.aufgabe));
    } else {
        QCOMPARE(a.knoepfeSichtbar, 0);
        // A wrong answer takes A to F out of use; the time-out leaves them as they were.
        QCOMPARE(a.knoepfeBedienbar, ende == Ende::Falsch ? 0xC0 : 0xFF);
        QCOMPARE(a.weiter, P::Keins);
        QCOMPARE(a.foto, 0);
        QCOMPARE(a.meldung, ende == Ende::Falsch ? Anzeige::spruchText(2) : Anzeige::zeitmeldung());
        QCOMPARE(a.status, QStringLiteral("Verloren"));
    }
}

// From the start picture to task 2: each panel opens and closes once, in the order the player meets them.
void TestAnzeige::panelfolge()
{
    Tisch t;
    QStringList folge;
    const auto name = [](P p) { return QLatin1String(QMetaEnum::fromType<P>().valueToKey(int(p))); };
    connect(&t.anzeige, &Anzeige::panelGeoeffnet, this, [&](P p) { folge << "auf " + name(p); });
    connect(&t.anzeige, &Anzeige::panelGeschlossen, this, [&](P p) { folge << "zu " + name(p); });
    connect(&t.anzeige, &Anzeige::weiterGeaendert, this, [&](P p) { folge << "weiter " + name(p); });
    Spielrunde r = t.runde();
    QVERIFY(r.beginne(QStringLiteral("Jan"), 1, 5, 1, 1));
    r.einfuehrungAbwarten();
    r.richtig();
    r.naechste(10, 1, 0, 21);
    // A panel that follows another opens before the other one goes.
    QCOMPARE(folge, QStringList({"auf Namenseingabe", "auf Bonus", "zu Namenseingabe",
                                 "auf EinfuehrungBisAcht", "zu Bonus", "zu EinfuehrungBisAcht",
                                 "weiter EinfuehrungBisAcht", "auf EinfuehrungBisAcht", "weiter Keins"}));
    QVERIFY(!t.zeigt().bonusWaehlbar);
}

// After a victory 'Richtig' stays up for its two seconds, also over the next
// attempt's start screen; after a defeat 'Falsch' goes at once.
void TestAnzeige::neuerVersuch_data()
{
    QTest::addColumn<bool>("sieg");
    QTest::newRow("after a victory") << true;
    QTest::newRow("after a defeat") << false;
}

void TestAnzeige::neuerVersuch()
{
    QFETCH(bool, sieg);
    Tisch t;
    Spielrunde r = t.runde();
    QVERIFY(r.oeffneAufgabe(15, 281));
    sieg ? r.richtig() : r.falsch();
    t.spiel.neuerVersuch();
    const Anzeige::Stand &a = t.zeigt();
    QCOMPARE(a.meldung, Anzeige::naechsterVersuch());
    QCOMPARE(a.status, QString());
    QVERIFY(a.bonusWaehlbar);
    QCOMPARE(a.richtig, sieg);
    QVERIFY(!a.falsch);
    QCOMPARE(a.knoepfeSichtbar, 0);
    t.uhr.vergehe(2s);
    QVERIFY(!a.richtig);
}

// The bar turns warmer with 200, 150, 100 and 50 tenths left: on ticks 100, 150, 200 and 250.
void TestAnzeige::countdownFarben()
{
    Tisch t;
    Spielrunde r = t.runde();
    QVERIFY(r.oeffneAufgabe(1, 1));
    QList<int> wechsel;
    int stufe = 0;
    int takt = 0;
    int rest = -1;
    connect(&t.anzeige, &Anzeige::balkenGeaendert, this, [&](int neuerRest, int neu) {
        ++takt;
        rest = neuerRest;
        if (neu != stufe)
            wechsel << takt;
        stufe = neu;
    });
    r.countdown(takte::CountdownTakte);
    QCOMPARE(wechsel, QList<int>({100, 150, 200, 250}));
    QCOMPARE(takt, 300);
    QCOMPARE(rest, 0);
    QCOMPARE(stufe, 4);
}

// The window hears of the screen state by signals alone: what it hears must
// add up to the state after every step, and no signal may tell it what it
// already has. A step may change one value of a pair alone (the countdown
// enables the buttons, a new attempt after a defeat takes 'Falsch' away).
void TestAnzeige::meldetNurAenderungen_data()
{
    QTest::addColumn<bool>("sieg");
    QTest::newRow("defeat in task 2, then a new attempt") << false;
    QTest::newRow("victory, then a new attempt") << true;
}

void TestAnzeige::meldetNurAenderungen()
{
    QFETCH(bool, sieg);
    Tisch t;
    Fenstersicht fenster(t.anzeige);
    QSignalSpy knoepfe(&t.anzeige, &Anzeige::knoepfeGeaendert);
    QSignalSpy urteil(&t.anzeige, &Anzeige::urteilGeaendert);
    Spielrunde r = t.runde();
    using Schritt = std::pair<const char *, std::function<void()>>;
    const std::vector<Schritt> schritte =
        sieg ? std::vector<Schritt>{
                   {"task 15 on show", [&] { QVERIFY(r.oeffneAufgabe(15, 281)); }},
                   {"right answer", [&] { r.richtig(); }},
                   {"new attempt", [&] { t.spiel.neuerVersuch(); }},
                   {"'Richtig' has had its time", [&] { t.uhr.vergehe(2s); }},
               }
             : std::vector<Schritt>{
                   {"task 1 introduced", [&] { QVERIFY(r.beginne(QStringLiteral("Ida"), 1, 5, 1, 1)); }},
                   {"countdown of task 1", [&] { r.einfuehrungAbwarten(); }},
                   {"right answer", [&] { r.richtig(); }},
                   {"task 2 introduced", [&] { r.naechste(10, 1, 0, 21); }},
                   {"countdown of task 2", [&] { r.einfuehrungAbwarten(); }},
                   {"wrong answer",
                    [&] {
                        t.zufall.lege(2, 5, 1);
                        r.falsch();
                    }},
                   {"new attempt", [&] { t.spiel.neuerVersuch(); }},
               };
    for (const auto &[name, schritt] : schritte) {
        schritt();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(gemeldet(fenster.gehoert) == gemeldet(t.zeigt()), name);
        QVERIFY2(fenster.ohneAenderung.isEmpty(), qPrintable(name + (": " + fenster.ohneAenderung.join(", "))));
    }
    QVERIFY(!knoepfe.isEmpty());
    QVERIFY(!urteil.isEmpty());
}

QTEST_GUILESS_MAIN(TestAnzeige)

#include "tst_anzeige.moc"

