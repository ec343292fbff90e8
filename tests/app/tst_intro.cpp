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
                     .arg(fenster->Image5->cursor().shape() == Qt::WaitCursor);
        protokoll << s;
    }
    QStringList protokoll;
    Intro *fenster = nullptr;
};

QString sichtbar(const Intro &intro)
{
    QStringList s;
    for (const QWidget *w : std::initializer_list<const QWidget *>{intro.Picture1, intro.Picture2, intro.Picture3,
                                                                   intro.Picture4, intro.Image5})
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
    QCOMPARE(intro.Picture1->geometry(), QRect(24, 16, 505, 233));
    QCOMPARE(intro.Image5->geometry(), QRect(184, 272, 185, 72));
    QVERIFY(intro.Image5->gestreckt());
    // The load hides all but the maker's logo and starts the timeline; the
    // clip starts with the first picture on the screen.
    QCOMPARE(sichtbar(intro), QStringLiteral("Picture1"));
    QVERIFY(klang.protokoll.isEmpty());
    QVERIFY(intro.Timer1->isActive());
    QCOMPARE(intro.Timer1->interval(), 1000);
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
    const QMap<int, QString> nach{{1, "Picture1"}, {4, "Picture1"}, {5, "Picture2"}, {7, "Picture2"},
                                  {8, "Picture3"}, {11, "Picture3"}, {12, "Picture4"}, {13, "Picture4"},
                                  {14, "Picture4 Image5"}, {23, "Picture4 Image5"}, {30, "Picture4 Image5"}};
    QString erwartet = QStringLiteral("Picture1");
    for (int takt = 1; takt <= 30; ++takt) {
        intro.Timer1_Timer();
        QCOMPARE(intro.introTakt(), takt);
        erwartet = nach.value(takt, erwartet);
        QCOMPARE(sichtbar(intro), erwartet);
        QCOMPARE(intro.Timer1->isActive(), takt < 23);
        if (takt == 5)
            QVERIFY(ganzSchwarz(intro.Picture1));
        if (takt == 8)
            QVERIFY(ganzSchwarz(intro.Picture2));
        if (takt == 12)
            QVERIFY(ganzSchwarz(intro.Picture3));
    }
    // The game's name is never erased; the generator is never reseeded.
    QVERIFY(!ganzSchwarz(intro.Picture4));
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
        tick(intro.Timer1);
    QVERIFY(intro.blendetAus());
    QCOMPARE(sichtbar(intro), QStringLiteral("Picture1"));
    tick(intro.Timer1);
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
    QCOMPARE(sichtbar(intro), QStringLiteral("Picture2"));
    QVERIFY(ganzSchwarz(intro.Picture1));
    tick(intro.Timer1);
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
        intro.Timer1_Timer();
    QCOMPARE(sichtbar(intro), QStringLiteral("Picture2"));
    Abspieler *spieler = laufenderSpieler(intro);
    QVERIFY(spieler);
    uhr.jetzt = std::chrono::milliseconds(1000);
    spieler->weiter();
    QVERIFY(spieler->erledigt() > 0);

    intro.close();
    QVERIFY(!spieler->laeuft());
    QVERIFY(!intro.Timer1->isActive());
    const QImage vorher = intro.Picture2->ansicht();
    const qsizetype erledigt = spieler->erledigt();
    uhr.jetzt = std::chrono::milliseconds(30000);
    spieler->weiter();
    QCoreApplication::processEvents();
    QCOMPARE(spieler->erledigt(), erledigt);
    QCOMPARE(intro.Picture2->ansicht(), vorher);
    QVERIFY(!ganzSchwarz(intro.Picture2));
    QCOMPARE(sichtbar(intro), QStringLiteral("Picture2"));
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
        intro.Timer1_Timer();
    QCOMPARE(intro.Image5->cursor().pixmap().cacheKey(), Bilder::schwarzerPfeil().pixmap().cacheKey());

    connect(&intro, &Intro::hauptfensterZeigen, this, [&] {
        klang.protokoll << QStringLiteral("Form1, Splash sichtbar %1").arg(intro.isVisible());
    });
    QTest::mouseClick(intro.Image5, Qt::LeftButton);
    QCOMPARE(klang.protokoll, (QStringList{QStringLiteral("abspielen"), QStringLiteral("anhalten Sanduhr 1 1"),
                                           QStringLiteral("Form1, Splash sichtbar 1")}));
    QVERIFY(!intro.isVisible());
    QVERIFY(!intro.Timer1->isActive());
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
