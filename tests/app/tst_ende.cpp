// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OffenesFenster.h"
#include "Bild.h"
#include "Bilder.h"
#include "Einstrahlen.h"
#include "Ende.h"
#include "Handuhr.h"
#include "Hauptfenster.h"
#include "Fensterteile.h"
#include "Intro.h"
#include "StummerKlang.h"
#include "Programm.h"
#include "Zufall.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

constexpr QRgb Schwarz = qRgb(0, 0, 0);
using ms = std::chrono::milliseconds;

// A box of 217 x 113 whose every pixel has its own, never black, colour.
QImage rauschen()
{
    QImage bild(217, 113, QImage::Format_RGB32);
    QRandomGenerator zufall(4711);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(1 + zufall.bounded(255), zufall.bounded(256), zufall.bounded(256)));
    return bild;
}

// Writes down every ray, to check the order and colours Einstrahlen gives.
struct Strahl
{
    QPoint von, nach;
    QRgb farbe;
};
class Strahlenliste final : public Strahlenziel
{
public:
    void linie(QPoint von, QPoint nach, QRgb farbe) override { linien.append({von, nach, farbe}); }
    QList<Strahl> linien;
};

// The closing picture as the window should show it: the box at (110, 200),
// black everywhere else.
QRgb soll(const QImage &box, int x, int y)
{
    const bool imBild = x >= 110 && x < 327 && y >= 200 && y < 313;
    return imBild ? box.pixel(x - 110, y - 200) : Schwarz;
}

// Calls back when a window of the given name is shown.
class BeimZeigen : public QObject
{
public:
    BeimZeigen(QString name, std::function<void(QWidget *)> danach)
        : m_name(std::move(name))
        , m_danach(std::move(danach))
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && o->objectName() == m_name)
            m_danach(static_cast<QWidget *>(o));
        return false;
    }

private:
    QString m_name;
    std::function<void(QWidget *)> m_danach;
};

} // namespace

class TstEnde : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registriereSchriften(); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("QImage"))); }

    void strahlen();
    void bild();
    void zeitleiste();
    void verlassenFuehrtZumEnde_data();
    void verlassenFuehrtZumEnde();
};

void TstEnde::strahlen()
{
    const QImage box = rauschen();
    qint16 sx = 340, sy = 400, links = 110, oben = 200;
    QString farbe = QStringLiteral("255"); // red, so that erasing rays can be told apart
    Strahlenliste liste;
    Einstrahlen(box, sx, sy, links, oben, farbe, liste);
    const QList<Strahl> &l = liste.linien;
    QCOMPARE(l.size(), 218 * 114 + 218 + 114);
    for (const Strahl &x : l)
        QCOMPARE(x.von, QPoint(340, 400));
    // Column by column; each column ends with its erasing ray to row H.
    QCOMPARE(l[0].nach, QPoint(110, 200));
    QCOMPARE(l[0].farbe, box.pixel(0, 0));
    QCOMPARE(l[112].nach, QPoint(110, 312));
    QCOMPARE(l[112].farbe, box.pixel(0, 112));
    QCOMPARE(l[113].nach, QPoint(110, 313));
    QCOMPARE(l[113].farbe, qRgb(255, 0, 0));
    QCOMPARE(l[114].nach, QPoint(110, 313));
    QCOMPARE(l[115].nach, QPoint(111, 200));
    QCOMPARE(l[115].farbe, box.pixel(1, 0));
    // The box's bottom-right pixel lands on (326, 312).
    QCOMPARE(l[216 * 115 + 112].nach, QPoint(326, 312));
    QCOMPARE(l[216 * 115 + 112].farbe, box.pixel(216, 112));
    // The column past the box carries the erasing colour only.
    for (int i = 217 * 115; i < 218 * 115; ++i) {
        QCOMPARE(l[i].nach.x(), 327);
        QCOMPARE(l[i].farbe, qRgb(255, 0, 0));
    }
    // Last, the fan to the right of the picture.
    for (int j = 0; j <= 113; ++j) {
        QCOMPARE(l[218 * 115 + j].nach, QPoint(327, 200 + j));
        QCOMPARE(l[218 * 115 + j].farbe, qRgb(255, 0, 0));
    }
    QCOMPARE(sx, 340);
    QCOMPARE(farbe, QStringLiteral("255"));
}

// The finished window: the box pixel for pixel at (110, 200), every trail
// painted over.
void TstEnde::bild()
{
    int beendet = 0;
    FensterHanduhr uhr;
    Ende ende([&] { ++beendet; }, Tempo::ungebremst(), &uhr);
    QCOMPARE(ende.size(), QSize(405, 376));
    uhr.vergehe(ms(10));
    QCOMPARE(ende.autorenbild().size(), QSize(217, 113));
    // The author's picture on the box's black margin.
    QImage autor = Bilder::lade(QStringLiteral("autor_1x")).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(autor.size(), QSize(215, 111));
    for (int x = 0; x < 217; ++x)
        for (int y = 0; y < 113; ++y)
            QCOMPARE(ende.autorenbild().pixel(x, y), (x < 215 && y < 111) ? autor.pixel(x, y) : Schwarz);

    QCOMPARE(beendet, 1);
    QCOMPARE(ende.gezeichneteLinien(), 25184);
    // What the rays drew, in the part of the window they reach...
    const QImage &f = ende.flaeche();
    const QRect feld = ende.strahlenFeld();
    QCOMPARE(f.size(), feld.size());
    int falsch = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            const QRgb s = soll(ende.autorenbild(), feld.x() + x, feld.y() + y);
            if (f.pixel(x, y) != s && falsch++ < 5)
                qWarning("Pixel (%d, %d): %08x statt %08x", feld.x() + x, feld.y() + y, f.pixel(x, y), s);
        }
    QCOMPARE(falsch, 0);
    // ...and what the window paints, all of it, wherever no label or
    // picture lies on top.
    const QImage schirm = ende.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(schirm.size(), ende.size());
    QRegion bedeckt;
    for (const QWidget *kind : ende.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!kind->isHidden())
            bedeckt += kind->geometry();
    for (int y = 0; y < schirm.height(); ++y)
        for (int x = 0; x < schirm.width(); ++x) {
            if (bedeckt.contains(QPoint(x, y)))
                continue;
            const QRgb s = soll(ende.autorenbild(), x, y);
            if (schirm.pixel(x, y) != s && falsch++ < 5)
                qWarning("Bildschirm (%d, %d): %08x statt %08x", x, y, schirm.pixel(x, y), s);
        }
    QCOMPARE(falsch, 0);
}

// At its own pace: the rays begin 10 ms after the window is built and take
// two seconds, the finished picture stays a second, then the process ends,
// once.
void TstEnde::zeitleiste()
{
    int beendet = 0;
    FensterHanduhr uhr;
    Ende ende([&] { ++beendet; }, Tempo{}, &uhr);
    QCOMPARE(ende.schritt(), 0);
    QVERIFY(uhr.laeuft(Fensteruhr::Uhr::Zeitleiste));
    uhr.vergehe(ms(9));
    QCOMPARE(ende.gezeichneteLinien(), 0);
    uhr.vergehe(ms(1));
    QCOMPARE(ende.schritt(), 1);
    QVERIFY(!uhr.laeuft(Fensteruhr::Uhr::Zeitleiste));
    QVERIFY(uhr.laeuft(Fensteruhr::Uhr::Scheiben));
    uhr.vergehe(ms(1000));
    QVERIFY(ende.gezeichneteLinien() > 25184 / 3);
    QVERIFY(ende.gezeichneteLinien() < 25184 * 2 / 3);
    uhr.vergehe(ms(990));
    QVERIFY(ende.gezeichneteLinien() < 25184);
    uhr.vergehe(ms(10));
    QCOMPARE(ende.gezeichneteLinien(), 25184);
    QVERIFY(!uhr.laeuft(Fensteruhr::Uhr::Scheiben));
    QCOMPARE(ende.flaeche().pixel(QPoint(110, 200) - ende.strahlenFeld().topLeft()), ende.autorenbild().pixel(0, 0));
    uhr.vergehe(ms(999));
    QCOMPARE(beendet, 0);
    uhr.vergehe(ms(1));
    QCOMPARE(beendet, 1);
    QCOMPARE(ende.schritt(), 2);
    uhr.vergehe(ms(60000));
    QCOMPARE(beendet, 1);
    QVERIFY(!uhr.laeuft(Fensteruhr::Uhr::Zeitleiste));
    QVERIFY(!uhr.laeuft(Fensteruhr::Uhr::Scheiben));
}

// The whole process: splash, main window, leaving it by its exit picture or
// its close button, the closing window, the end with every window closed.
void TstEnde::verlassenFuehrtZumEnde_data()
{
    QTest::addColumn<bool>("schliessknopf");
    QTest::newRow("Schließknopf") << true;
    QTest::newRow("Image45") << false;
}

void TstEnde::verlassenFuehrtZumEnde()
{
    QFETCH(bool, schliessknopf);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Wissolant.wso"));
    UhrZufall zufall;
    StummerKlang klang;
    int beendet = 0;
    QWidget fremdesFenster;
    FensterHanduhr uhr;
    Programm programm(
        datei, zufall, klang, Tempo::ungebremst(),
        [&] {
            ++beendet;
            Programm::allesBeenden();
        },
        nullptr, &uhr);
    programm.starten();
    QPointer<Intro> intro = offenesFenster<Intro>();
    QVERIFY(intro && intro->isVisible());
    QVERIFY(!offenesFenster<Hauptfenster>());
    uhr.vergehe(ms(14000));
    QTest::mouseClick(intro->findChild<QWidget *>(QStringLiteral("zumSpielBild")), Qt::LeftButton);
    Hauptfenster *hauptfensterZeiger = offenesFenster<Hauptfenster>();
    QVERIFY(hauptfensterZeiger && hauptfensterZeiger->isVisible());
    QTRY_VERIFY(!intro);
    // An info window opened meanwhile; it does not hold the process up.
    fremdesFenster.setAttribute(Qt::WA_QuitOnClose, false);
    fremdesFenster.show();

    // Inside the real event loop: the closing window must keep the process
    // alive when the main window goes, until its drawing is done; and the
    // main window is gone, pictures, buffer and all, before that window is
    // even built.
    QVERIFY(!offenesFenster<Ende>());
    QPointer<Hauptfenster> hauptfenster = hauptfensterZeiger;
    bool fortVorDemEnde = false;
    bool zeichnetNoch = false;
    QPointer<Ende> ende;
    BeimZeigen beimZeigen(QStringLiteral("Ende"), [&](QWidget *w) {
        auto *e = qobject_cast<Ende *>(w);
        ende = e;
        fortVorDemEnde = !hauptfenster;
        zeichnetNoch = e && e == offenesFenster<Ende>() && uhr.laeuft(Fensteruhr::Uhr::Zeitleiste) && beendet == 0;
        // The closing window's clock moves on once it is up.
        QTimer::singleShot(0, this, [&] { uhr.vergehe(ms(10)); });
    });
    qApp->installEventFilter(&beimZeigen);
    QTimer::singleShot(0, this, [&] {
        if (schliessknopf) {
            hauptfensterZeiger->close();
        } else {
            // 'Ende', as the end screens show it.
            Fensterteile(hauptfensterZeiger).endeBild->show();
            QTest::mouseClick(Fensterteile(hauptfensterZeiger).endeBild, Qt::LeftButton);
        }
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(qApp->exec(), 0);
    QVERIFY(fortVorDemEnde);
    QVERIFY(zeichnetNoch);
    QVERIFY(!offenesFenster<Hauptfenster>());
    QCOMPARE(beendet, 1);
    QVERIFY(ende);
    QCOMPARE(ende->gezeichneteLinien(), 25184);
    QVERIFY(!ende->isVisible());
    QVERIFY(!fremdesFenster.isVisible());
    // Leaving writes nothing.
    QVERIFY(!QFile::exists(datei));
}

QTEST_MAIN(TstEnde)
#include "tst_ende.moc"
