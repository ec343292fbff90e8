// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Abspieler.h"
#include "Bild.h"
#include "Bildfeld.h"
#include "Bilder.h"
#include "Intro.h"
#include "Klang.h"
#include "SkriptZufall.h"
#include "Start.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace {

// Writes down what is asked of the sound, and how the splash looks then.
class FalscherKlang final : public Klang
{
public:
    void abspielen() override { protokoll << QStringLiteral("abspielen"); }
    void anhalten() override
    {
        QString s = QStringLiteral("anhalten");
        if (fenster)
            s += QStringLiteral(" Sanduhr %1 %2")
                     .arg(fenster->cursor().shape() == Qt::WaitCursor)
                     .arg(fenster->zumSpielBild->cursor().shape() == Qt::WaitCursor);
        protokoll << s;
    }
    QStringList protokoll;
    Intro *fenster = nullptr;
};

QString sichtbar(const Intro &intro)
{
    QStringList s;
    for (const QWidget *w : std::initializer_list<const QWidget *>{intro.macherLogo, intro.presentBild, intro.titelspruch,
                                                                   intro.spielname, intro.zumSpielBild})
        if (!w->isHidden())
            s << w->objectName();
    return s.join(u' ');
}

bool ganzSchwarz(const Bildfeld *feld)
{
    const QImage &b = feld->ansicht();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != qRgb(0, 0, 0))
                return false;
    return true;
}

// A clock the test moves by hand, for the pacing of the dissolves.
struct Stelluhr
{
    std::chrono::milliseconds jetzt{0};
    Tempo::Uhr uhr()
    {
        return [this] { return jetzt; };
    }
};

Abspieler *laufenderSpieler(const Intro &intro)
{
    for (Abspieler *a : intro.findChildren<Abspieler *>())
        if (a->laeuft())
            return a;
    return nullptr;
}

// A tick as the timer itself gives it.
void tick(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout");
}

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
    Intro intro(zufall, klang, Tempo::ungebremst());
    QCOMPARE(intro.size(), QSize(551, 374));
    QVERIFY(intro.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(intro.macherLogo->geometry(), QRect(24, 16, 505, 233));
    QCOMPARE(intro.zumSpielBild->geometry(), QRect(184, 272, 185, 72));
    QVERIFY(intro.zumSpielBild->gestreckt());
    // The load hides all but the maker's logo and starts the timeline; the
    // clip starts with the first picture on the screen.
    QCOMPARE(sichtbar(intro), QStringLiteral("macherLogo"));
    QVERIFY(klang.protokoll.isEmpty());
    QVERIFY(intro.sekundenTakt->isActive());
    QCOMPARE(intro.sekundenTakt->interval(), 1000);
    QCOMPARE(intro.introTakt(), 0);
    intro.show();
    QTRY_COMPARE(klang.protokoll, QStringList{QStringLiteral("abspielen")});
    QCOMPARE(intro.introTakt(), 0);
}

// Tick by tick: what is visible afterwards, and whether the timeline runs.
void TstIntro::zeitleiste()
{
    SkriptZufall zufall({}, 0.3);
    FalscherKlang klang;
    Intro intro(zufall, klang, Tempo::ungebremst());
    const QMap<int, QString> nach{{1, "macherLogo"}, {4, "macherLogo"}, {5, "presentBild"}, {7, "presentBild"},
                                  {8, "titelspruch"}, {11, "titelspruch"}, {12, "spielname"}, {13, "spielname"},
                                  {14, "spielname zumSpielBild"}, {23, "spielname zumSpielBild"}, {30, "spielname zumSpielBild"}};
    QString erwartet = QStringLiteral("macherLogo");
    for (int takt = 1; takt <= 30; ++takt) {
        intro.sekunde();
        QCOMPARE(intro.introTakt(), takt);
        erwartet = nach.value(takt, erwartet);
        QCOMPARE(sichtbar(intro), erwartet);
        QCOMPARE(intro.sekundenTakt->isActive(), takt < 23);
        if (takt == 5)
            QVERIFY(ganzSchwarz(intro.macherLogo));
        if (takt == 8)
            QVERIFY(ganzSchwarz(intro.presentBild));
        if (takt == 12)
            QVERIFY(ganzSchwarz(intro.titelspruch));
    }
    // The game's name is never erased; the generator is never reseeded.
    QVERIFY(!ganzSchwarz(intro.spielname));
    QCOMPARE(zufall.reseeds, 0);
    QVERIFY(zufall.gezogen > 0);
    QCOMPARE(klang.protokoll, QStringList{QStringLiteral("abspielen")});
}

// A paced dissolve runs on its own timer: the ticks that fall due meanwhile
// are counted and acted on, and the next picture shows once it is done.
void TstIntro::zeitleisteLaeuftWaehrendDesAusblendens()
{
    SkriptZufall zufall;
    FalscherKlang klang;
    Stelluhr uhr;
    Tempo tempo = Tempo::ungebremst();
    tempo.stil5 = std::chrono::milliseconds(300);
    tempo.uhr = uhr.uhr();
    Intro intro(zufall, klang, tempo);
    for (int n = 0; n < 5; ++n)
        tick(intro.sekundenTakt);
    QVERIFY(intro.blendetAus());
    QCOMPARE(sichtbar(intro), QStringLiteral("macherLogo"));
    tick(intro.sekundenTakt);
    QCOMPARE(intro.introTakt(), 6);
    Abspieler *spieler = laufenderSpieler(intro);
    QVERIFY(spieler);
    uhr.jetzt = std::chrono::milliseconds(150);
    spieler->weiter();
    QVERIFY(intro.blendetAus());
    QVERIFY(spieler->erledigt() > 0);
    uhr.jetzt = std::chrono::milliseconds(300);
    spieler->weiter();
    QVERIFY(!intro.blendetAus());
    QCOMPARE(sichtbar(intro), QStringLiteral("presentBild"));
    QVERIFY(ganzSchwarz(intro.macherLogo));
    tick(intro.sekundenTakt);
    QCOMPARE(intro.introTakt(), 7);
}

void TstIntro::schliessenBeendetDasAusblenden()
{
    SkriptZufall zufall;
    FalscherKlang klang;
    Stelluhr uhr;
    Tempo tempo = Tempo::ungebremst();
    tempo.stil2 = std::chrono::milliseconds(60000);
    tempo.uhr = uhr.uhr();
    Intro intro(zufall, klang, tempo);
    intro.show();
    for (int n = 0; n < 8; ++n)
        intro.sekunde();
    QCOMPARE(sichtbar(intro), QStringLiteral("presentBild"));
    Abspieler *spieler = laufenderSpieler(intro);
    QVERIFY(spieler);
    uhr.jetzt = std::chrono::milliseconds(1000);
    spieler->weiter();
    QVERIFY(spieler->erledigt() > 0);

    intro.close();
    QVERIFY(!spieler->laeuft());
    QVERIFY(!intro.sekundenTakt->isActive());
    const QImage vorher = intro.presentBild->ansicht();
    const qsizetype erledigt = spieler->erledigt();
    uhr.jetzt = std::chrono::milliseconds(30000);
    spieler->weiter();
    QCoreApplication::processEvents();
    QCOMPARE(spieler->erledigt(), erledigt);
    QCOMPARE(intro.presentBild->ansicht(), vorher);
    QVERIFY(!ganzSchwarz(intro.presentBild));
    QCOMPARE(sichtbar(intro), QStringLiteral("presentBild"));
    // Closing silences the clip, as the click does.
    QCOMPARE(klang.protokoll.last(), QStringLiteral("anhalten"));
}

void TstIntro::klickAufZumSpiel()
{
    SkriptZufall zufall;
    FalscherKlang klang;
    Intro intro(zufall, klang, Tempo::ungebremst());
    klang.fenster = &intro;
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    for (int n = 0; n < 14; ++n)
        intro.sekunde();
    QCOMPARE(intro.zumSpielBild->cursor().pixmap().cacheKey(), Bilder::schwarzerPfeil().pixmap().cacheKey());

    connect(&intro, &Intro::hauptfensterZeigen, this, [&] {
        klang.protokoll << QStringLiteral("Hauptfenster, Splash sichtbar %1").arg(intro.isVisible());
    });
    QTest::mouseClick(intro.zumSpielBild, Qt::LeftButton);
    QCOMPARE(klang.protokoll, (QStringList{QStringLiteral("abspielen"), QStringLiteral("anhalten Sanduhr 1 1"),
                                           QStringLiteral("Hauptfenster, Splash sichtbar 1")}));
    QVERIFY(!intro.isVisible());
    QVERIFY(!intro.sekundenTakt->isActive());
}

// Once set up, a control without a face of its own, a text field laying out
// its empty text for one, draws in the bundled font at the system's size,
// whether that size is given in points or in pixels.
void TstIntro::standardschrift_data()
{
    QTest::addColumn<QFont>("system");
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
    QApplication::setFont(vorher);
    QCOMPARE(QFontInfo(schrift).family(), QStringLiteral("Wissolant Sans"));
    QCOMPARE(schrift.pointSizeF(), system.pointSizeF());
    QCOMPARE(schrift.pixelSize(), system.pixelSize());
}

QTEST_MAIN(TstIntro)
#include "tst_intro.moc"
