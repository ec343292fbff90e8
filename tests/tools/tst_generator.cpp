// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the asset generator into a scratch folder and compares its output with
// the committed files, so a change to the generator without regenerating (or a
// hand edit that the generator would overwrite) shows up here.

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <algorithm>
#include <cstdlib>

class TestGenerator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gleicheDateien_data();
    void gleicheDateien();

private:
    static QSet<QString> dateien(const QString &wurzel);
    QTemporaryDir ausgabe;
};

QSet<QString> TestGenerator::dateien(const QString &wurzel)
{
    QSet<QString> namen;
    const QDir basis(wurzel);
    for (const QString &ordner : {QStringLiteral("bilder"), QStringLiteral("klang")}) {
        QDirIterator it(basis.filePath(ordner), QDir::Files);
        while (it.hasNext())
            namen.insert(basis.relativeFilePath(it.next()));
    }
    namen.insert(QStringLiteral("assets.qrc"));
    return namen;
}

void TestGenerator::initTestCase()
{
    QVERIFY(ausgabe.isValid());
    QProcess gen;
    gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gen.start(QStringLiteral(WISSOLANT_GENERATOR),
              {QStringLiteral("--autor"), QStringLiteral(WISSOLANT_AUTOR), ausgabe.path()});
    QVERIFY2(gen.waitForFinished(120000), "generator did not finish");
    QCOMPARE(gen.exitStatus(), QProcess::NormalExit);
    QCOMPARE(gen.exitCode(), 0);
}

void TestGenerator::gleicheDateien_data()
{
    QTest::addColumn<QString>("datei");
    QSet<QString> alle = dateien(QStringLiteral(WISSOLANT_ASSETS));
    alle.unite(dateien(ausgabe.path()));
    QStringList sortiert(alle.begin(), alle.end());
    sortiert.sort();
    for (const QString &d : sortiert)
        QTest::newRow(qPrintable(d)) << d;
}

void TestGenerator::gleicheDateien()
{
    QFETCH(QString, datei);
    QFile erzeugt(QDir(ausgabe.path()).filePath(datei));
    QFile eingecheckt(QDir(QStringLiteral(WISSOLANT_ASSETS)).filePath(datei));
    QVERIFY2(eingecheckt.open(QIODevice::ReadOnly), "committed file missing: regenerate with the target assets_erzeugen");
    QVERIFY2(erzeugt.open(QIODevice::ReadOnly), "the generator no longer writes this file: remove it or draw it again");
    const QByteArray a = erzeugt.readAll(), b = eingecheckt.readAll();
    if (datei.endsWith(QLatin1String(".png")) && a != b) {
        // Drawing with smoothing and soft gradients rounds the same sums on
        // every machine, but the C library's maths and Qt's blending pick
        // code for the processor they run on, and one level of one colour
        // can come out differently on another processor. A change to the
        // generator moves far more than that.
        const QImage neu = QImage::fromData(a).convertToFormat(QImage::Format_ARGB32);
        const QImage alt = QImage::fromData(b).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!neu.isNull() && !alt.isNull());
        QCOMPARE(neu.size(), alt.size());
        int abweichend = 0;
        for (int y = 0; y < neu.height(); ++y)
            for (int x = 0; x < neu.width(); ++x) {
                const QRgb p = neu.pixel(x, y), q = alt.pixel(x, y);
                const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
                if (d > 1 && abweichend++ < 3)
                    qWarning("(%d, %d): %08x statt %08x", x, y, p, q);
            }
        QVERIFY2(abweichend == 0, "pictures differ: regenerate with the target assets_erzeugen and commit");
        return;
    }
    QCOMPARE(a.size(), b.size());
    QVERIFY2(a == b, "contents differ: regenerate with the target assets_erzeugen and commit");
}

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
