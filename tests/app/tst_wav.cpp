// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ressource.h"
#include "Wav.h"

#include <QFile>
#include <QResource>
#include <QtEndian>
#include <QtTest>

namespace {

// Writes v as four little-endian bytes, the byte order of every size and rate field in a RIFF
// file; le16 below does the same in two bytes.
QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// One chunk with its pad byte. angegeben overrides the size field, for a
// file cut short inside the chunk: then there is no pad byte either.
QByteArray block(const char *id, const QByteArray &inhalt, qint64 angegeben = -1)
{
    // The size field is the content's length unless angegeben overrides it. The pad byte is added
    // only for an odd content length without an override: block("LIST", "abc") gives 8 + 3 + 1 =
    // 12 bytes.
    QByteArray b = QByteArray(id, 4) + le32(quint32(angegeben < 0 ? inhalt.size() : angegeben)) + inhalt;
    if (angegeben < 0 && inhalt.size() % 2)
        b += '\0';
    return b;
}

// frame is the block align and rate * frame the byte rate: 2 channels at 16 bits give 4 bytes a
// frame and 176400 bytes a second at 44100. The chunk is always 8 + 16 = 24 bytes.
QByteArray fmt(int art, int kanaele, quint32 rate, int bits)
{
    const int frame = kanaele * bits / 8;
    return block("fmt ", le16(quint16(art)) + le16(quint16(kanaele)) + le32(rate) + le32(rate * frame)
                             + le16(quint16(frame)) + le16(quint16(bits)));
}

QByteArray riff(const QByteArray &bloecke)
{
    // The RIFF size counts "WAVE" and the chunks, so it is the file's length minus 8.
    return "RIFF" + le32(quint32(4 + bloecke.size())) + "WAVE" + bloecke;
}

// Bytes 0x40, 0x41, … so a wrong start offset or length shows up when the returned range is
// compared with muster(laenge).
QByteArray muster(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += char(0x40 + i);
    return b;
}

} // namespace

class TstWav : public QObject
{
    Q_OBJECT

private slots:
    void lesen_data();
    void lesen();
    void derEchteKlang_data();
    void derEchteKlang();
    void keineRessource();
};

void TstWav::lesen_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<int>("kanaele");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("anfang");
    QTest::addColumn<int>("laenge");

    // The splash's clip has this shape: 44-byte header, odd sample count, pad byte.
    QTest::newRow("8 Bit mono, ungerade Länge") << riff(fmt(1, 1, 22050, 8) + block("data", muster(5)))
                                                << true << 1 << 22050 << 8 << 44 << 5;
    // 12 bytes of RIFF header, 24 of fmt and 8 of data header put the samples at 44.
    QTest::newRow("16 Bit stereo") << riff(fmt(1, 2, 44100, 16) + block("data", muster(8)))
                                   << true << 2 << 44100 << 16 << 44 << 8;
    // The reader must not expect fmt first: the samples start at 12 + 8 = 20, before the fmt
    // chunk.
    QTest::newRow("data vor fmt") << riff(block("data", muster(4)) + fmt(1, 1, 8000, 8))
                                  << true << 1 << 8000 << 8 << 20 << 4;
    // 12 + 24 (fmt) + 8 + 3 + 1 pad + 8 = 56.
    QTest::newRow("ungerader Block vor data")
        << riff(fmt(1, 1, 22050, 8) + block("LIST", "abc") + block("data", muster(2)))
        << true << 1 << 22050 << 8 << 56 << 2;
    // The size field claims 100000 bytes, but the length reported is only the 10 bytes actually
    // present.
    QTest::newRow("data länger als die Datei") << riff(fmt(1, 1, 22050, 8) + block("data", muster(10), 100000))
                                               << true << 1 << 22050 << 8 << 44 << 10;
    // Only 7 bytes are present and a frame is 4 bytes, so the length is cut down to whole frames:
    // 4.
    QTest::newRow("abgeschnittener Frame") << riff(fmt(1, 2, 44100, 16) + block("data", muster(7), 400))
                                           << true << 2 << 44100 << 16 << 44 << 4;

    // The zero columns are never read, because lesen returns before fetching them for an invalid
    // file.
    const auto falsch = [](const char *name, const QByteArray &datei) {
        QTest::newRow(name) << datei << false << 0 << 0 << 0 << 0 << 0;
    };
    falsch("kein PCM", riff(fmt(3, 1, 22050, 32) + block("data", muster(8))));
    falsch("drei Kanäle", riff(fmt(1, 3, 22050, 8) + block("data", muster(6))));
    falsch("24 Bit", riff(fmt(1, 1, 22050, 24) + block("data", muster(6))));
    falsch("Abtastrate 0", riff(fmt(1, 1, 0, 8) + block("data", muster(6))));
    // 30 bytes end inside the fmt chunk's body, which runs to byte 36.
    falsch("abgeschnittener Kopf", riff(fmt(1, 1, 22050, 8) + block("data", muster(4))).left(30));
    falsch("nur RIFF", "RIFF");
    // Replaces only the first four bytes, so every field except the magic stays valid.
    falsch("kein RIFF", "RIFX" + riff(fmt(1, 1, 22050, 8) + block("data", muster(4))).mid(4));
    // Overwrites the form type at offset 8, right after the RIFF size.
    falsch("kein WAVE", riff(fmt(1, 1, 22050, 8) + block("data", muster(4))).replace(8, 4, "AVI "));
    falsch("ohne data", riff(fmt(1, 1, 22050, 8)));
    falsch("ohne fmt", riff(block("data", muster(4))));
}

void TstWav::lesen()
{
    QFETCH(QByteArray, datei);
    QFETCH(bool, gueltig);

    QString fehler;
    const std::optional<Wav> wav = liesWav(datei, &fehler);
    // A rejected file must yield no Wav and a non-empty error text.
    QCOMPARE(wav.has_value(), gueltig);
    if (!gueltig) {
        QVERIFY(!fehler.isEmpty());
        return;
    }
    QFETCH(int, kanaele);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(int, anfang);
    QFETCH(int, laenge);
    QCOMPARE(wav->format.kanaele, kanaele);
    QCOMPARE(wav->format.abtastrate, rate);
    QCOMPARE(wav->format.bitsProAbtastung, bits);
    QCOMPARE(wav->anfang, anfang);
    QCOMPARE(wav->laenge, laenge);
    // The range holds the samples themselves, not a header or the pad byte.
    QCOMPARE(datei.mid(wav->anfang, wav->laenge), muster(laenge));
}

// The clip compiled into the program, read the way the game reads it:
// in place when stored as is, unpacked when packed.
void TstWav::derEchteKlang_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<int>("gepackt"); // 1 packed, 0 as is, -1 as the build stores it
    QTest::newRow("im Spiel") << QStringLiteral(":/klang/intro.wav") << -1;
    QTest::newRow("ungepackt") << QStringLiteral(":/roh/klang/intro.wav") << 0;
    QTest::newRow("gepackt") << QStringLiteral(":/gepackt/klang/intro.wav") << 1;
}

void TstWav::derEchteKlang()
{
    QFETCH(QString, pfad);
    QFETCH(int, gepackt);
    const QResource ressource(pfad);
    QVERIFY(ressource.isValid());
    // With -1 the storage is whatever the build chose, so only the packed and unpacked copies have
    // their compression checked.
    if (gepackt >= 0)
        QCOMPARE(ressource.compressionAlgorithm() != QResource::NoCompression, bool(gepackt));

    const QByteArray bytes = ressourcenBytes(pfad);
    // When stored uncompressed, the returned bytes must point straight into the resource data, not
    // at a copy.
    if (ressource.compressionAlgorithm() == QResource::NoCompression)
        QCOMPARE(static_cast<const void *>(bytes.constData()), static_cast<const void *>(ressource.data()));
    QFile datei(QStringLiteral(WISSOLANT_KLANGDATEI));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // Whether read in place or unpacked, the bytes must equal the clip file on disk.
    QCOMPARE(bytes, datei.readAll());

    const std::optional<Wav> wav = liesWav(bytes);
    QVERIFY(wav);
    QCOMPARE(wav->format, (WavFormat{1, 22050, 8}));
    QCOMPARE(wav->anfang, 44);
    // One byte per sample at 8-bit mono, after the standard 44-byte header.
    QCOMPARE(wav->laenge, 503589);
}

void TstWav::keineRessource()
{
    // A path with no resource yields empty bytes rather than an error.
    QVERIFY(ressourcenBytes(QStringLiteral(":/klang/gibtsnicht.wav")).isEmpty());
}

QTEST_GUILESS_MAIN(TstWav)
#include "tst_wav.moc"
