// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Abspieler.h"
#include "Bild.h"
#include "Bildfeld.h"
#include "Bilder.h"
#include "Handuhr.h"
#include "Intro.h"
#include "Klang.h"
#include "SkriptZufall.h"
#include "Start.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QtTest>

namespace {

// Writes down what is asked of the sound, and how the splash looks then.
class FalscherKlang final : public Klang
{
public:
    void abspielen() override { protokoll << QStringLiteral("abspielen"); }
    // With fenster set, the entry records whether the window and its zumSpielBild show the wait
    // cursor when the sound is stopped; "anhalten Sanduhr 1 1" means both do.
    void anhalten() override
    {
        QString s = QStringLiteral("anhalten");
        if (fenster)
            s += QStringLiteral(" Sanduhr %1 %2")
                     .arg(fenster->cursor().shape() == Qt::WaitCursor)
                     .arg(fenster->findChild<QWidget *>(QStringLiteral("zumSpielBild"))->cursor().shape()
                          == Qt::WaitCursor);
        protokoll << s;
    }
    QStringList protokoll;
    // Left null, the entry is plain "anhalten", as schliessenBeendetDasAusblenden expects.
    Intro *fenster = nullptr;
};

template <class T = QWidget>
T *kind(const Intro &intro, const char *name)
{
    // Returns null when no child of that type and name exists; the callers dereference the result
    // directly.
    return intro.findChild<T *>(QLatin1String(name));
}

// The pictures of the timeline that are not hidden, by name.
QString sichtbar(const Intro &intro)
{
    QStringList s;
    // The order of this list fixes the order in the joined string, e.g. "spielname zumSpielBild".
    for (const char *name : {"macherLogo", "presentBild", "titelspruch", "spielname", "zumSpielBild"})
        if (!kind(intro, name)->isHidden())
            s << QLatin1String(name);
    return s.join(u' ');
}

// Returns true for an image with no pixels.
bool ganzSchwarz(const Bildfeld *feld)
{
    const QImage &b = feld->ansicht();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != qRgb(0, 0, 0))
                return false;
    return true;
}

Abspieler *laufenderSpieler(const Intro &intro)
{
    // Returns the first child player whose laeuft() is true, or null when none is running.
    for (Abspieler *a : intro.findChildren<Abspieler *>())
        if (a->laeuft())
            return a;
    return nullptr;
}

using ms = std::chrono::milliseconds;
constexpr auto Zeitleiste = Fensteruhr::Uhr::Zeitleiste;
constexpr auto Scheiben = Fensteruhr::Uhr::Scheiben;

} // namespace

class TstIntro : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registriereSchriften(); }

    void fenster();
    void zeitleiste();
    void zeitleisteLaeuftWaehrendDesAusblendens();
    void schliessenBeendetDasAusblenden();
    void klickAufZumSpiel();
    void standardschrift_data();
    void standardschrift();
};

void TstIntro::fenster()
{
    SkriptZufall zufall;
    FalscherKlang klang;
    FensterHanduhr uhr;
    Intro intro(zufall, klang, Tempo::ungebremst(), &uhr);
    QCOMPARE(intro.size(), QSize(551, 374));
    QVERIFY(intro.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(kind(intro, "macherLogo")->geometry(), QRect(24, 16, 505, 233));
    auto *zumSpiel = kind<Bild>(intro, "zumSpielBild");
    QCOMPARE(zumSpiel->geometry(), QRect(184, 272, 185, 72));
    QVERIFY(zumSpiel->gestreckt());
    // The load hides all but the maker's logo and starts the timeline; the
    // clip starts with the first picture on the screen.
    QCOMPARE(sichtbar(intro), QStringLiteral("macherLogo"));
    QVERIFY(klang.protokoll.isEmpty());
    QVERIFY(uhr.laeuft(Zeitleiste));
    // One timeline tick per second; introTakt counts these ticks.
    QCOMPARE(uhr.intervall(Zeitleiste), ms(1000));
    QCOMPARE(intro.introTakt(), 0);
    intro.show();
    // QTRY because the clip starts only after the show is processed; introTakt still 0 shows that
    // showing does not advance the timeline.
    QTRY_COMPARE(klang.protokoll, QStringList{QStringLiteral("abspielen")});
    QCOMPARE(intro.introTakt(), 0);
}

// Second by second: what is visible afterwards, and whether the timeline
// runs; once it has stopped, time changes nothing.
void TstIntro::zeitleiste()
{
    SkriptZufall zufall({}, 0.3);
    FalscherKlang klang;
    FensterHanduhr uhr;
    Intro intro(zufall, klang, Tempo::ungebremst(), &uhr);
    const QMap<int, QString> nach{{1, "macherLogo"}, {4, "macherLogo"}, {5, "presentBild"}, {7, "presentBild"},
                                  {8, "titelspruch"}, {11, "titelspruch"}, {12, "spielname"}, {13, "spielname"},
                                  {14, "spielname zumSpielBild"}, {23, "spielname zumSpielBild"}};
    QString erwartet = QStringLiteral("macherLogo");
    for (int takt = 1; takt <= 23; ++takt) {
        uhr.vergehe(ms(1000));
        QCOMPARE(intro.introTakt(), takt);
        // Seconds missing from the map keep the previous expectation, e.g. seconds 2 and 3 keep
        // "macherLogo" and second 6 keeps "presentBild".
        erwartet = nach.value(takt, erwartet);
        QCOMPARE(sichtbar(intro), erwartet);
        // The timeline runs through second 22 and is stopped by the tick of second 23.
        QCOMPARE(uhr.laeuft(Zeitleiste), takt < 23);
        // With Tempo::ungebremst() the erasing is already complete in the tick that switches
        // pictures.
        if (takt == 5)
            QVERIFY(ganzSchwarz(kind<Bildfeld>(intro, "macherLogo")));
        if (takt == 8)
            QVERIFY(ganzSchwarz(kind<Bildfeld>(intro, "presentBild")));
        if (takt == 12)
            QVERIFY(ganzSchwarz(kind<Bildfeld>(intro, "titelspruch")));
    }
    // A minute after the stop, neither the tick count nor the visible pictures change.
    uhr.vergehe(ms(60000));
    QCOMPARE(intro.introTakt(), 23);
    QCOMPARE(sichtbar(intro), erwartet);
    // The game's name is never erased; the generator is never reseeded.
    QVERIFY(!ganzSchwarz(kind<Bildfeld>(intro, "spielname")));
    QCOMPARE(zufall.reseeds, 0);
    QVERIFY(zufall.gezogen > 0);
    QCOMPARE(klang.protokoll, QStringList{QStringLiteral("abspielen")});
}

// At its own pace the maker's logo is erased over one and a half seconds:
// the second that falls due meanwhile is counted, and the next picture
// shows once the dissolve is done.
void TstIntro::zeitleisteLaeuftWaehrendDesAusblendens()
{
    SkriptZufall zufall;
    FalscherKlang klang;
    FensterHanduhr uhr;
    // Tempo{} runs at the default pace, so the dissolve takes real clock time instead of finishing
    // inside one tick.
    Intro intro(zufall, klang, Tempo{}, &uhr);
    // The tick at second 5 starts the logo's dissolve on the Scheiben clock, while the logo stays
    // the visible picture.
    uhr.vergehe(ms(5000));
    QVERIFY(intro.blendetAus());
    QVERIFY(uhr.laeuft(Scheiben));
    QCOMPARE(sichtbar(intro), QStringLiteral("macherLogo"));
    Abspieler *spieler = laufenderSpieler(intro);
    QVERIFY(spieler);
    uhr.vergehe(ms(750));
    // The amount done at 5750 ms is later compared with the amount at 6000 ms to show that the
    // dissolve kept going.
    const qsizetype halb = spieler->erledigt();
    QVERIFY(halb > 0);
    uhr.vergehe(ms(250));
    // The tick due at 6000 ms is counted even though the dissolve is still running.
    QCOMPARE(intro.introTakt(), 6);
    QVERIFY(intro.blendetAus());
    QVERIFY(spieler->erledigt() > halb);
    QCOMPARE(sichtbar(intro), QStringLiteral("macherLogo"));
    // At 6490 ms, 1490 ms after the start, the dissolve still runs; at 6500 ms it ends, the
    // Scheiben clock stops and presentBild takes over.
    uhr.vergehe(ms(490));
    QVERIFY(intro.blendetAus());
    uhr.vergehe(ms(10));
    QVERIFY(!intro.blendetAus());
    QVERIFY(!uhr.laeuft(Scheiben));
    QCOMPARE(sichtbar(intro), QStringLiteral("presentBild"));
    QVERIFY(ganzSchwarz(kind<Bildfeld>(intro, "macherLogo")));
    // At 7000 ms the next tick comes on time, unaffected by the dissolve.
    uhr.vergehe(ms(500));
    QCOMPARE(intro.introTakt(), 7);
}

void TstIntro::schliessenBeendetDasAusblenden()
{
    SkriptZufall zufall;
    FalscherKlang klang;
    FensterHanduhr uhr;
    Tempo tempo = Tempo::ungebremst();
    // With stil2 raised to 60000 ms, the test expects a player to be running at second 8 and still
    // unfinished one second later.
    tempo.stil2 = ms(60000);
    Intro intro(zufall, klang, tempo, &uhr);
    intro.show();
    uhr.vergehe(ms(8000));
    QCOMPARE(sichtbar(intro), QStringLiteral("presentBild"));
    Abspieler *spieler = laufenderSpieler(intro);
    QVERIFY(spieler);
    uhr.vergehe(ms(1000));
    QVERIFY(spieler->erledigt() > 0);

    // Closing must stop the running player and both clocks at once.
    intro.close();
    QVERIFY(!spieler->laeuft());
    QVERIFY(!uhr.laeuft(Zeitleiste));
    QVERIFY(!uhr.laeuft(Scheiben));
    auto *present = kind<Bildfeld>(intro, "presentBild");
    const QImage vorher = present->ansicht();
    const qsizetype erledigt = spieler->erledigt();
    uhr.vergehe(ms(30000));
    // Calling weiter directly after the close must draw nothing: the count done and the picture
    // stay as they were at the close.
    spieler->weiter();
    QCoreApplication::processEvents();
    QCOMPARE(spieler->erledigt(), erledigt);
    QCOMPARE(present->ansicht(), vorher);
    QVERIFY(!ganzSchwarz(present));
    QCOMPARE(sichtbar(intro), QStringLiteral("presentBild"));
    // The tick count freezes at 9, its value when the window closed.
    QCOMPARE(intro.introTakt(), 9);
    // Closing silences the clip, as the click does.
    QCOMPARE(klang.protokoll.last(), QStringLiteral("anhalten"));
}

void TstIntro::klickAufZumSpiel()
{
    SkriptZufall zufall;
    FalscherKlang klang;
    FensterHanduhr uhr;
    Intro intro(zufall, klang, Tempo::ungebremst(), &uhr);
    // Setting fenster makes anhalten log the cursors at the moment the sound stops.
    klang.fenster = &intro;
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    uhr.vergehe(ms(14000));
    auto *zumSpiel = kind<Bild>(intro, "zumSpielBild");
    QVERIFY(zumSpiel->isVisible());
    // Equal cache keys show that the picture uses the same cursor pixmap as
    // Bilder::schwarzerPfeil().
    QCOMPARE(zumSpiel->cursor().pixmap().cacheKey(), Bilder::schwarzerPfeil().pixmap().cacheKey());

    connect(&intro, &Intro::hauptfensterZeigen, this, [&] {
        klang.protokoll << QStringLiteral("Hauptfenster, Splash sichtbar %1").arg(intro.isVisible());
    });
    QTest::mouseClick(zumSpiel, Qt::LeftButton);
    // The expected order: the sound stops while both cursors are the wait cursor, then
    // hauptfensterZeigen is emitted while the splash is still visible, and only afterwards is the
    // splash hidden.
    QCOMPARE(klang.protokoll, (QStringList{QStringLiteral("abspielen"), QStringLiteral("anhalten Sanduhr 1 1"),
                                           QStringLiteral("Hauptfenster, Splash sichtbar 1")}));
    QVERIFY(!intro.isVisible());
    QVERIFY(!uhr.laeuft(Zeitleiste));
}

// Once set up, a control without a face of its own, a text field laying out
// its empty text for one, draws in the bundled font at the system's size,
// whether that size is given in points or in pixels.
void TstIntro::standardschrift_data()
{
    QTest::addColumn<QFont>("system");
    // One font is sized in points and one in pixels; the size that is not set reads as -1, so
    // comparing both sizes also checks that the unit is kept.
    QFont punkte(QStringLiteral("Sans Serif"));
    punkte.setPointSizeF(9);
    QFont pixel(QStringLiteral("Sans Serif"));
    pixel.setPixelSize(13);
    QTest::newRow("Punkte") << punkte;
    QTest::newRow("Pixel") << pixel;
}

void TstIntro::standardschrift()
{
    QFETCH(QFont, system);
    const QFont vorher = QApplication::font();
    QApplication::setFont(system);
    Start::spaeterEinrichten();
    QLineEdit feld;
    const QFont schrift = feld.font();
    // The application font is restored before the checks, because a failing QCOMPARE returns at
    // once and would otherwise leave the test's font in place.
    QApplication::setFont(vorher);
    QCOMPARE(QFontInfo(schrift).family(), QStringLiteral("Wissolant Sans"));
    QCOMPARE(schrift.pointSizeF(), system.pointSizeF());
    QCOMPARE(schrift.pixelSize(), system.pixelSize());
}

QTEST_MAIN(TstIntro)
#include "tst_intro.moc"
