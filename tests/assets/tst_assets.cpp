// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The compiled-in pictures and the sound clip, checked against the sizes the
// windows are laid out for.


#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QtEndian>
#include <QtCore/QCryptographicHash>
#include <QtCore/QResource>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtTest/QtTest>

#include "Bilder.h"

#include <cmath>

namespace {

struct Soll
{
    const char *name;
    int breite, hoehe; // logical pixels
};

constexpr int px(int twips) { return twips / 15; }

// Task pictures and photographs take the sizes of their controls, in twips.
const Soll bilder[] = {
    {"logo", 417, 127}, {"richtig", 433, 160}, {"falsch", 417, 160}, {"naechste_aufgabe", 127, 65},
    {"neuer_versuch", 142, 71}, {"winner", px(5865), px(1710)}, {"start", 150, 76},
    {"spiel_infos_knopf", px(2160), px(585)}, {"highscore", 126, 39}, {"infos", 105, 39}, {"cheats_knopf", 133, 33},
    {"ende", 142, 76}, {"der_beste", px(6150), px(1830)}, {"zurueck", 189, 56}, {"weiter", 102, 52},
    {"bonus_chance", px(4515), px(1200)}, {"bonus1", 83, 80}, {"bonus2", 83, 80}, {"bonus3", 83, 80},
    {"aufgabe01", px(7365), px(2745)}, {"aufgabe02", px(7170), px(3060)}, {"aufgabe03", px(6360), px(2925)},
    {"aufgabe04", px(6360), px(2925)}, {"aufgabe05", px(6360), px(2925)}, {"aufgabe06", px(7050), px(2925)},
    {"aufgabe07", px(7095), px(2985)}, {"aufgabe08", px(7050), px(2925)}, {"aufgabe09", px(7050), px(2925)},
    {"aufgabe10", px(6360), px(2925)}, {"aufgabe11", px(6690), px(2940)}, {"aufgabe12", px(7050), px(2925)},
    {"aufgabe13", px(6360), px(2925)}, {"aufgabe14", px(7170), px(2940)}, {"aufgabe15", px(7050), px(2940)},
    {"foto01", px(2250), px(3075)}, {"foto02", px(2580), px(3225)}, {"foto03", px(2400), px(2895)},
    {"foto04", px(1995), px(3060)}, {"foto05", px(1800), px(2205)}, {"foto06", px(1860), px(2235)},
    {"foto07", px(1845), px(3090)}, {"foto08", px(2070), px(2610)}, {"foto09", px(2235), px(2430)},
    {"foto10", px(2400), px(2490)}, {"foto11", px(2175), px(2760)}, {"foto12", px(2610), px(2775)},
    {"foto13", px(2625), px(3090)}, {"foto14", px(2010), px(2505)}, {"foto15", px(1785), px(3045)},
    {"foto16", px(2040), px(2565)}, {"foto17", px(2130), px(2595)}, {"foto18", px(2040), px(2535)},
    {"foto19", px(1500), px(1950)}, {"foto20", px(2205), px(2340)},
    {"weihnachtsmann", 32, 33}, {"schneemann", 32, 32}, {"zuckerstange", 32, 32}, {"geschenk", 32, 32},
    {"kuerbis", 32, 33}, {"mond", 32, 33}, {"gespenst", 32, 32}, {"totenkopf", 32, 32},
    {"macher_logo", 502, 228}, {"present", 271, 124}, {"titelspruch", 345, 160}, {"spielname", 424, 195},
    {"zum_spiel", 345, 160}, {"autor", 215, 111}, {"spiel_infos_band", 301, 80}, {"cheats_titel", 367, 100},
    {"cheats_screenshot", 211, 145}, {"icon", 32, 32},
    {"zeiger_blau", 32, 32}, {"zeiger_schwarz", 32, 32}, {"zeiger_pokal", 32, 32},
};

// Read at their exact pixel size, not through the doubled-size loader.
const Soll pixelgenau[] = {
    {"autor_1x", 215, 111}, {"icon_16", 16, 16}, {"icon_48", 48, 48}, {"icon_64", 64, 64},
    {"icon_128", 128, 128}, {"icon_256", 256, 256},
};

// Read with Qt's own readers: the splash's first picture comes as a PPM.
QImage laden(const QString &name)
{
    const QString png = QStringLiteral(":/bilder/%1.png").arg(name);
    return QImage(QFile::exists(png) ? png : QStringLiteral(":/bilder/%1.ppm").arg(name));
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void bildgroesse_data();
    void bildgroesse();
    void keineUnbekanntenBilder();
    void autorGleichInBeidenGroessen();
    void kleineBilderWieVerkleinert_data();
    void kleineBilderWieVerkleinert();
    void zeigerSpitzeObenLinks_data();
    void zeigerSpitzeObenLinks();
    void symbolInJederGroesse_data();
    void symbolInJederGroesse();
    void nachDemLesenUnveraendert();
    void ppmLesen_data();
    void ppmLesen();
    void splashBildAlsPpmWieQtEsLiest();
    void klangKopf();
    void klangHoerbarOhneUebersteuern();

private:
    QByteArray klang();
};

void TestAssets::bildgroesse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("datei");
    for (const Soll &s : bilder)
        QTest::newRow(s.name) << QString::fromLatin1(s.name) << QSize(2 * s.breite, 2 * s.hoehe);
    for (const Soll &s : pixelgenau)
        QTest::newRow(s.name) << QString::fromLatin1(s.name) << QSize(s.breite, s.hoehe);
}

void TestAssets::bildgroesse()
{
    QFETCH(QString, name);
    QFETCH(QSize, datei);
    const QImage bild = laden(name);
    QVERIFY2(!bild.isNull(), qPrintable(name + QStringLiteral(" is not in the resources")));
    QCOMPARE(bild.size(), datei);
}

void TestAssets::keineUnbekanntenBilder()
{
    QSet<QString> bekannt;
    for (const Soll &s : bilder) {
        bekannt.insert(QString::fromLatin1(s.name) + QStringLiteral(".png"));
        bekannt.insert(QString::fromLatin1(s.name) + QStringLiteral("_klein.png"));
        bekannt.insert(QString::fromLatin1(s.name) + QStringLiteral("_klein.ppm"));
    }
    for (const Soll &s : pixelgenau)
        bekannt.insert(QString::fromLatin1(s.name) + QStringLiteral(".png"));
    QDirIterator it(QStringLiteral(":/bilder"));
    QStringList fremd;
    while (it.hasNext()) {
        it.next();
        if (!bekannt.contains(it.fileName()))
            fremd << it.fileName();
    }
    QVERIFY2(fremd.isEmpty(), qPrintable(fremd.join(QLatin1Char(' '))));
}

// On screens of normal density the game shows <name>_klein instead of
// scaling the double-size picture down: it must be exactly that scaled picture.
void TestAssets::kleineBilderWieVerkleinert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("logisch");
    for (const Soll &s : bilder)
        QTest::newRow(s.name) << QString::fromLatin1(s.name) << QSize(s.breite, s.hoehe);
}

void TestAssets::kleineBilderWieVerkleinert()
{
    QFETCH(QString, name);
    QFETCH(QSize, logisch);
    const QImage gross = laden(name);
    const QImage klein = laden(name + QStringLiteral("_klein"));
    QVERIFY(!gross.isNull());
    QVERIFY2(!klein.isNull(), qPrintable(name + QStringLiteral("_klein is not in the resources")));
    QCOMPARE(klein.size(), logisch);
    QCOMPARE(klein.hasAlphaChannel(), gross.hasAlphaChannel());
    const QImage verkleinert = gross.scaled(gross.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(klein.convertToFormat(QImage::Format_ARGB32), verkleinert.convertToFormat(QImage::Format_ARGB32));
}

// The closing window copies autor_1x pixel by pixel where the other windows
// show autor at double density; both must show the same picture.
void TestAssets::autorGleichInBeidenGroessen()
{
    const QImage klein = laden(QStringLiteral("autor_1x")).convertToFormat(QImage::Format_RGB32);
    const QImage gross = laden(QStringLiteral("autor"))
                             .scaled(klein.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!klein.isNull() && !gross.isNull());
    QVERIFY(!klein.hasAlphaChannel());
    double abweichung = 0;
    int hell = 0;
    for (int y = 0; y < klein.height(); ++y)
        for (int x = 0; x < klein.width(); ++x) {
            const QRgb a = klein.pixel(x, y), b = gross.pixel(x, y);
            abweichung += std::abs(qGreen(a) - qGreen(b));
            if (qGreen(a) > 160)
                ++hell;
        }
    abweichung /= klein.width() * klein.height();
    QVERIFY2(abweichung < 20, qPrintable(QString::number(abweichung)));
    // the glowing green name covers a good part of the picture
    QVERIFY(hell > klein.width() * klein.height() / 20);
}

void TestAssets::zeigerSpitzeObenLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("deckend");    // in 32-pixel pointer units
    QTest::addColumn<QPoint>("durchsichtig");
    QTest::newRow("blau") << QStringLiteral("zeiger_blau") << QPoint(1, 2) << QPoint(30, 2);
    QTest::newRow("schwarz") << QStringLiteral("zeiger_schwarz") << QPoint(1, 2) << QPoint(30, 2);
    QTest::newRow("pokal: hot spot in the middle") << QStringLiteral("zeiger_pokal") << QPoint(16, 16) << QPoint(0, 0);
}

void TestAssets::zeigerSpitzeObenLinks()
{
    QFETCH(QString, name);
    QFETCH(QPoint, deckend);
    QFETCH(QPoint, durchsichtig);
    const QImage bild = laden(name).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(bild.hasAlphaChannel());
    QVERIFY(qAlpha(bild.pixel(deckend * 2)) > 128);
    QCOMPARE(qAlpha(bild.pixel(durchsichtig * 2)), 0);
}

// The window icon offers each size it is drawn in, hands out that drawing
// pixel for pixel, and scales the next larger one down for sizes in between.
void TestAssets::symbolInJederGroesse_data()
{
    QTest::addColumn<QSize>("gefragt");
    QTest::addColumn<QSize>("erwartet");
    QTest::addColumn<QString>("zeichnung"); // the file given out unchanged, or empty when scaled
    for (const auto &[kante, name] : {std::pair{16, "icon_16"}, {32, "icon_klein"}, {48, "icon_48"},
                                      {64, "icon_64"}, {128, "icon_128"}, {256, "icon_256"}})
        QTest::addRow("%d", kante) << QSize(kante, kante) << QSize(kante, kante) << QString::fromLatin1(name);
    QTest::newRow("dazwischen") << QSize(24, 24) << QSize(24, 24) << QString();
    QTest::newRow("nicht quadratisch") << QSize(100, 40) << QSize(40, 40) << QString();
    QTest::newRow("größer als alle") << QSize(512, 512) << QSize(256, 256) << QStringLiteral("icon_256");
}

void TestAssets::symbolInJederGroesse()
{
    QFETCH(QSize, gefragt);
    QFETCH(QSize, erwartet);
    QFETCH(QString, zeichnung);
    const QIcon symbol = Bilder::symbol();
    // Every drawing can be asked for; a window hands the window manager only
    // those up to 128 pixels, each copied into every window's icon property.
    QCOMPARE(symbol.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
    QCOMPARE(symbol.actualSize(gefragt), erwartet);
    const QImage bild = symbol.pixmap(gefragt, 1.0).toImage();
    QCOMPARE(bild.size(), erwartet);
    // A pixmap holds premultiplied pixels; so does what it is compared with.
    if (!zeichnung.isEmpty())
        QCOMPARE(bild.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 laden(zeichnung).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    else
        QVERIFY(qAlpha(bild.pixel(bild.width() / 2, bild.height() / 2)) > 0);
}

QByteArray TestAssets::klang()
{
    QFile f(QStringLiteral(":/klang/intro.wav"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestAssets::klangKopf()
{
    const QByteArray w = klang();
    QVERIFY(w.size() > 44);
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(w.constData() + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(w.constData() + at); };
    QCOMPARE(w.left(4), QByteArray("RIFF"));
    QCOMPARE(qint64(u32(4)) + 8, qint64(w.size()));
    QCOMPARE(w.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(w.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(u32(16), 16u);
    QCOMPARE(u16(20), quint16(1));     // PCM
    QCOMPARE(u16(22), quint16(1));     // mono
    QCOMPARE(u32(24), 22050u);
    QCOMPARE(u32(28), 22050u);         // bytes per second
    QCOMPARE(u16(32), quint16(1));     // block align
    QCOMPARE(u16(34), quint16(8));     // bits
    QCOMPARE(w.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(40), 503589u);
    // an odd chunk is followed by one pad byte, and nothing else
    QCOMPARE(w.size(), 44 + 503589 + 1);
}

void TestAssets::klangHoerbarOhneUebersteuern()
{
    const QByteArray w = klang();
    QVERIFY(w.size() >= 44 + 503589);
    const auto *s = reinterpret_cast<const unsigned char *>(w.constData() + 44);
    const int n = 503589, rate = 22050;
    int tiefst = 255, hoechst = 0;
    double energie = 0;
    for (int i = 0; i < n; ++i) {
        tiefst = std::min<int>(tiefst, s[i]);
        hoechst = std::max<int>(hoechst, s[i]);
        energie += (s[i] - 128.0) * (s[i] - 128.0);
    }
    QVERIFY2(tiefst > 0 && hoechst < 255, "samples reach the limits: the clip clips");
    QVERIFY2(std::sqrt(energie / n) > 8, "the clip is nearly silent");
    // it ends in silence, not cut off mid-note
    for (int i = n - rate / 50; i < n; ++i)
        QVERIFY(std::abs(s[i] - 128) <= 1);
    // and there is music in every second, not one burst
    for (int sekunde = 0; sekunde + 1 < n / rate - 1; ++sekunde) {
        double e = 0;
        for (int i = sekunde * rate; i < (sekunde + 1) * rate; ++i)
            e += (s[i] - 128.0) * (s[i] - 128.0);
        QVERIFY2(std::sqrt(e / rate) > 2, qPrintable(QStringLiteral("second %1 is silent").arg(sekunde)));
    }
}

namespace {

// One fingerprint over every compiled-in file, read where it lies.
QByteArray fingerabdruck()
{
    QCryptographicHash summe(QCryptographicHash::Sha256);
    for (const char *ordner : {":/bilder", ":/fonts", ":/klang"}) {
        QDirIterator it(QLatin1String(ordner), QDir::Files);
        while (it.hasNext()) {
            const QResource datei(it.next());
            summe.addData(QByteArrayView(datei.data(), datei.size()));
        }
    }
    return summe.result();
}

QImage beschriftet()
{
    QImage bild(240, 40, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setFont(arial(14, true));
    p.drawText(bild.rect(), Qt::AlignCenter, QStringLiteral("Wissolant äöüß 123"));
    return bild;
}

} // namespace

// The compiled-in files are read where they lie, never copied: decoding
// every picture leaves every byte as it was, every picture decodes the same
// a second time, and the fonts, read from those bytes, draw the same letters.
void TestAssets::nachDemLesenUnveraendert()
{
    const QByteArray vorher = fingerabdruck();
    const QImage textVorher = beschriftet();
    QHash<QString, QImage> erstesMal;
    for (const Soll &s : bilder) {
        const QImage bild = Bilder::lade(QString::fromLatin1(s.name)).toImage();
        QVERIFY2(!bild.isNull(), s.name);
        erstesMal.insert(QString::fromLatin1(s.name), bild);
    }
    QCOMPARE(fingerabdruck(), vorher);
    for (const Soll &s : bilder)
        QCOMPARE(Bilder::lade(QString::fromLatin1(s.name)).toImage(), erstesMal.value(QString::fromLatin1(s.name)));
    QCOMPARE(beschriftet(), textVorher);
    QCOMPARE(fingerabdruck(), vorher);
}

void TestAssets::ppmLesen_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QSize>("groesse"); // empty: not read
    const QByteArray pixel("\x10\x20\x30\xff\x00\x80", 6);
    QTest::newRow("schlicht") << QByteArray("P6\n2 1\n255\n") + pixel << QSize(2, 1);
    QTest::newRow("Kommentar und Leerraum") << QByteArray("P6 # vom Generator\n 2\t1\r\n255 ") + pixel << QSize(2, 1);
    QTest::newRow("Daten zu kurz") << QByteArray("P6\n2 1\n255\n") + pixel.left(5) << QSize();
    QTest::newRow("mehr als ein Byte je Farbe") << QByteArray("P6\n2 1\n65535\n") + pixel + pixel << QSize();
    QTest::newRow("Textform P3") << QByteArray("P3\n1 1\n255\n16 32 48\n") << QSize();
    QTest::newRow("ohne Trenner vor den Pixeln") << QByteArray("P6\n2 1\n255") << QSize();
    QTest::newRow("Breite null") << QByteArray("P6\n0 1\n255\n") << QSize();
    QTest::newRow("riesig") << QByteArray("P6\n99999999999 99999999999\n255\n") + pixel << QSize();
    QTest::newRow("leer") << QByteArray() << QSize();
}

void TestAssets::ppmLesen()
{
    QFETCH(QByteArray, datei);
    QFETCH(QSize, groesse);
    const QImage bild = Bilder::ausPpm(datei);
    QCOMPARE(bild.size(), groesse.isEmpty() ? QSize(0, 0) : groesse);
    if (groesse.isEmpty())
        return;
    QCOMPARE(bild.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
    QCOMPARE(bild.pixel(1, 0), qRgb(0xff, 0x00, 0x80));
}

// The game's own reader and Qt's agree on the splash's first picture.
void TestAssets::splashBildAlsPpmWieQtEsLiest()
{
    QFile datei(QStringLiteral(":/bilder/macher_logo_klein.ppm"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QImage eigen = Bilder::ausPpm(datei.readAll());
    const QImage qt(QStringLiteral(":/bilder/macher_logo_klein.ppm"));
    QVERIFY(!eigen.isNull());
    QCOMPARE(eigen.convertToFormat(QImage::Format_RGB32), qt.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
