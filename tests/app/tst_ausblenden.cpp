// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ausblenden.h"
#include "Bildfeld.h"
#include "Bilder.h"
#include "SkriptZufall.h"
#include "Twips.h"

#include <QPainter>
#include <QtTest>

namespace {

constexpr QRgb Schwarz = qRgb(0, 0, 0);
constexpr QRgb Stift = qRgb(0x12, 0x34, 0x56);

// A box like the splash's: black back, a picture that is nowhere black.
void richteEin(Bildfeld &feld, int breite, int hoehe)
{
    feld.setHintergrund(Schwarz);
    feld.setzeTwips(0, 0, breite, hoehe);
    QPixmap bild(QSize(twips::px(breite), twips::px(hoehe)) * 2);
    bild.setDevicePixelRatio(2);
    bild.fill(QColor(200, 40, 10));
    feld.setBild(bild);
    feld.setzeZeichenFarbe(Stift);
}

int zaehle(const QImage &bild, QRgb farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixel(x, y) == farbe;
    return n;
}

QString muster(const Aufzeichnung &a)
{
    QString s;
    for (const Schritt &x : a.schritte())
        s += x.art == Schritt::Farbe ? u'C' : x.art == Schritt::Fuellen ? u'F' : u'P';
    return s;
}

QList<int> ecken(const Schritt &s)
{
    return {s.x1, s.y1, s.x2, s.y2};
}

} // namespace

class TstAusblenden : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registriereSchriften(); }

    void rundung_data();
    void rundung();
    void stile_data();
    void stile();
    void stil5Rechtecke();
    void stil2Reihenfolge();
    void stil4_data();
    void stil4();
    void stil4MitEchtemZufall();
    void bildschirmZeigtDasGesicht();
};

void TstAusblenden::rundung_data()
{
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("75.75") << 75.75 << 76;
    QTest::newRow("halb gerade ab") << 12.5 << 12;
    QTest::newRow("halb gerade auf") << 13.5 << 14;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("knapp unter halb") << 24.4999 << 24;
}

void TstAusblenden::rundung()
{
    QFETCH(double, wert);
    QFETCH(int, erwartet);
    QCOMPARE(rundeGerade(wert), erwartet);
}

// Counts and order of the fills and pumps, the clamp, the block size, the
// colour, and the box left wholly in its back colour.
void TstAusblenden::stile_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("stil");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("geklemmt");
    QTest::addColumn<QList<int>>("erste");
    QTest::addColumn<int>("fuellungen");
    QTest::addColumn<int>("pausen");
    QTest::addColumn<bool>("ganz");

    // The splash's two ordered dissolves: blocks of 76 x 35 and 51 x 24 twips.
    QTest::newRow("maker's logo, Stil 5, 320") << 7575 << 3495 << 5 << 320 << 100
                                          << QList<int>{50 * 76, 50 * 35, 51 * 76, 51 * 35} << 51 << 51 * 101 << true;
    QTest::newRow("Present, Stil 2, 80") << 4095 << 1935 << 2 << 80 << 80 << QList<int>{0, 0, 51, 24} << 6561 << 6642
                                         << true;
    QTest::newRow("Stil 5, 101 wird 100") << 7575 << 3495 << 5 << 101 << 100
                                          << QList<int>{50 * 76, 50 * 35, 51 * 76, 51 * 35} << 51 << 51 * 101 << true;
    // Clamped from below: blocks of 819 x 387.
    QTest::newRow("Stil 2, 3 wird 5") << 4095 << 1935 << 2 << 3 << 5 << QList<int>{0, 0, 819, 387} << 36 << 42 << true;
    // k = 5 / 2 = 2.5 goes to 2; k = 7 / 2 = 3.5 goes to 4, whose first
    // rectangle is a single point.
    QTest::newRow("Stil 5, 5: k ab 2") << 4095 << 1935 << 5 << 5 << 5 << QList<int>{2 * 819, 2 * 387, 4 * 819, 4 * 387}
                                       << 3 << 18 << true;
    QTest::newRow("Stil 5, 7: k ab 4") << 4095 << 1935 << 5 << 7 << 7 << QList<int>{4 * 585, 4 * 276, 4 * 585, 4 * 276}
                                       << 5 << 40 << true;
    // Exact halves go to the even neighbour: 12.5 -> 12, 13.5 -> 14. The
    // extra column then falls short of the right edge, as it would have.
    QTest::newRow("halbe Bloecke") << 1250 << 1350 << 2 << 100 << 100 << QList<int>{0, 0, 12, 14} << 10201 << 10302
                                   << false;
}

void TstAusblenden::stile()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(int, stil);
    QFETCH(int, blocks);
    QFETCH(int, geklemmt);
    QFETCH(QList<int>, erste);
    QFETCH(int, fuellungen);
    QFETCH(int, pausen);
    QFETCH(bool, ganz);

    Bildfeld feld;
    richteEin(feld, breite, hoehe);
    QVERIFY(zaehle(feld.ansicht(), Schwarz) == 0);

    Aufzeichnung auf(feld);
    qint16 anzahl = static_cast<qint16>(blocks);
    SkriptZufall zufall;
    Ausblenden(auf, static_cast<qint16>(stil), anzahl, zufall);
    QCOMPARE(anzahl, geklemmt);
    QCOMPARE(zufall.gezogen, 0);

    const QString m = muster(auf);
    QCOMPARE(m.count(u'F'), fuellungen);
    QCOMPARE(m.count(u'P'), pausen);
    // The drawing colour becomes the back colour first and the old one last.
    QCOMPARE(m.count(u'C'), 2);
    QVERIFY(m.startsWith(u'C') && m.endsWith(u'C'));
    QCOMPARE(auf.schritte().first().farbe, Schwarz);
    QCOMPARE(auf.schritte().last().farbe, Stift);

    const int B = geklemmt;
    if (stil == 5) {
        // B + 1 pumps before each fill, none after.
        const QString runde = QString(B + 1, u'P') + u'F';
        QCOMPARE(m, u'C' + runde.repeated(fuellungen) + u'C');
    } else {
        // A pump after each block and one more after each column.
        const QString spalte = QStringLiteral("FP").repeated(B + 1) + u'P';
        QCOMPARE(m, u'C' + spalte.repeated(B + 1) + u'C');
    }
    QCOMPARE(ecken(auf.schritte()[m.indexOf(u'F')]), erste);
    for (const Schritt &s : auf.schritte())
        if (s.art == Schritt::Fuellen)
            QCOMPARE(s.farbe, Schwarz);

    // Played on the box: nothing of the picture is left, and the box's own
    // drawing colour is back to what it was.
    QCOMPARE(auf.abspielen(feld, 0, auf.schritte().size()), auf.schritte().size());
    if (ganz)
        QCOMPARE(zaehle(feld.ansicht(), Schwarz), feld.ansicht().width() * feld.ansicht().height());
    QCOMPARE(feld.zeichenFarbe(), Stift);
}

void TstAusblenden::stil5Rechtecke()
{
    Bildfeld feld;
    richteEin(feld, 7575, 3495);
    Aufzeichnung auf(feld);
    qint16 blocks = 100;
    SkriptZufall zufall;
    Ausblenden(auf, 5, blocks, zufall);
    QList<Schritt> fuellungen;
    for (const Schritt &s : auf.schritte())
        if (s.art == Schritt::Fuellen)
            fuellungen.append(s);
    // From the single middle block (50, 50) outward, one block per side each time.
    for (int n = 0; n < fuellungen.size(); ++n) {
        const int k = 50 - n;
        QCOMPARE(ecken(fuellungen[n]), (QList<int>{k * 76, k * 35, (101 - k) * 76, (101 - k) * 35}));
    }
    QCOMPARE(ecken(fuellungen.last()), (QList<int>{0, 0, 101 * 76, 101 * 35}));
}

void TstAusblenden::stil2Reihenfolge()
{
    Bildfeld feld;
    richteEin(feld, 4095, 1935);
    Aufzeichnung auf(feld);
    qint16 blocks = 80;
    SkriptZufall zufall;
    Ausblenden(auf, 2, blocks, zufall);
    int n = 0;
    for (const Schritt &s : auf.schritte()) {
        if (s.art != Schritt::Fuellen)
            continue;
        // Top to bottom, then the next column to the right.
        const int c = n / 81, r = n % 81;
        QCOMPARE(ecken(s), (QList<int>{c * 51, r * 24, (c + 1) * 51, (r + 1) * 24}));
        ++n;
    }
    QCOMPARE(n, 6561);
}

// Style 4 with scripted draws: which cells are filled, when the random phase
// ends, and the final sweep.
void TstAusblenden::stil4_data()
{
    QTest::addColumn<QList<double>>("werte");
    QTest::addColumn<QList<QPoint>>("zellen");
    QTest::addColumn<int>("ziehungen");

    // 5 blocks: cells (x, y) come from int(5 * r). 0.9999999 still gives 4,
    // never the index 5. Once everything is taken, 0.0 hits (0, 0) for ever.
    QList<double> alle;
    QList<QPoint> alleZellen;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            alle << (x == 4 ? 0.9999999 : x / 5.0 + 0.01) << (y == 4 ? 0.9999999 : y / 5.0 + 0.01);
            alleZellen << QPoint(x, y);
        }
    QTest::newRow("alle Zellen, dann 50 Fehlgriffe") << alle << alleZellen << 50 + 2 * 50;

    // 49 misses in a row, then a fresh cell: the counter starts over, so it
    // takes 50 more misses to end.
    QList<double> neunundvierzig{0.0, 0.0};
    for (int n = 0; n < 49; ++n)
        neunundvierzig << 0.0 << 0.0;
    neunundvierzig << 0.5 << 0.5;
    QTest::newRow("Zaehler beginnt neu") << neunundvierzig << QList<QPoint>{{0, 0}, {2, 2}} << 2 * (1 + 49 + 1 + 50);

    QTest::newRow("nur Fehlgriffe nach einer Zelle") << QList<double>{} << QList<QPoint>{{0, 0}} << 2 * 51;
}

void TstAusblenden::stil4()
{
    QFETCH(QList<double>, werte);
    QFETCH(QList<QPoint>, zellen);
    QFETCH(int, ziehungen);

    Bildfeld feld;
    richteEin(feld, 5295, 2535);
    Aufzeichnung auf(feld);
    qint16 blocks = 5;
    SkriptZufall zufall(werte, 0.0);
    Ausblenden(auf, 4, blocks, zufall);
    QCOMPARE(zufall.gezogen, ziehungen);
    QCOMPARE(zufall.reseeds, 0);

    const int w = 1059, h = 507; // 5295 / 5, 2535 / 5
    QList<QPoint> gefuellt;
    const QList<Schritt> &s = auf.schritte();
    for (qsizetype n = 0; n < s.size(); ++n) {
        if (s[n].art != Schritt::Fuellen)
            continue;
        if (n == s.size() - 2) {
            // The last fill sweeps the whole box, and no pump follows it.
            QCOMPARE(ecken(s[n]), (QList<int>{0, 0, 5295, 2535}));
            continue;
        }
        QCOMPARE(s[n + 1].art, Schritt::Pumpen);
        QVERIFY(s[n].x1 % w == 0 && s[n].y1 % h == 0);
        const QPoint zelle(s[n].x1 / w, s[n].y1 / h);
        QVERIFY2(zelle.x() < 5 && zelle.y() < 5, "a cell with index blocks was drawn");
        QCOMPARE(ecken(s[n]), (QList<int>{zelle.x() * w, zelle.y() * h, (zelle.x() + 1) * w, (zelle.y() + 1) * h}));
        gefuellt << zelle;
    }
    QCOMPARE(gefuellt, zellen);

    auf.abspielen(feld, 0, s.size());
    QCOMPARE(zaehle(feld.ansicht(), Schwarz), feld.ansicht().width() * feld.ansicht().height());
    QCOMPARE(feld.zeichenFarbe(), Stift);
}

// The splash's own call: 80 blocks with the real generator. Every cell is
// taken at most once and never with index 80; the box ends black.
void TstAusblenden::stil4MitEchtemZufall()
{
    Bildfeld feld;
    richteEin(feld, 5295, 2535);
    Aufzeichnung auf(feld);
    qint16 blocks = 80;
    UhrZufall zufall;
    Ausblenden(auf, 4, blocks, zufall);
    QSet<QPair<int, int>> gesehen;
    const QList<Schritt> &s = auf.schritte();
    for (qsizetype n = 0; n + 2 < s.size(); ++n) {
        if (s[n].art != Schritt::Fuellen)
            continue;
        const QPair<int, int> zelle(s[n].x1 / 66, s[n].y1 / 32);
        QVERIFY(zelle.first < 80 && zelle.second < 80);
        QVERIFY(!gesehen.contains(zelle));
        gesehen.insert(zelle);
    }
    // 800 misses in a row come only when nearly every cell is taken.
    QVERIFY(gesehen.size() > 6000);
    auf.abspielen(feld, 0, s.size());
    QCOMPARE(zaehle(feld.ansicht(), Schwarz), feld.ansicht().width() * feld.ansicht().height());
}

// What the box paints on the screen is its face, before the first block (when
// it draws back colour and picture directly) and after.
void TstAusblenden::bildschirmZeigtDasGesicht()
{
    Bildfeld feld;
    feld.setHintergrund(Schwarz);
    feld.setzeTwips(0, 0, 1500, 900);
    QPixmap bild(60, 40); // smaller than the box: the back colour shows around it
    bild.fill(QColor(200, 40, 10));
    feld.setBild(bild);
    feld.setzeZeichenFarbe(Stift);
    const auto gemalt = [&feld] { return feld.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Painted first: asking for the face builds it.
    const QImage vorher = gemalt();
    QCOMPARE(vorher, feld.ansicht().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(vorher.pixel(0, 0), qRgb(200, 40, 10));
    QCOMPARE(vorher.pixel(80, 50), Schwarz);
    feld.fuellen(0, 0, 300, 150);
    const QImage nachher = gemalt();
    QCOMPARE(nachher, feld.ansicht().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(nachher.pixel(10, 5), Stift);
    QCOMPARE(nachher.pixel(10, 30), qRgb(200, 40, 10));
}

QTEST_MAIN(TstAusblenden)
#include "tst_ausblenden.moc"
