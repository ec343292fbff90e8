// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ablage.h"
#include "Rekordbuch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Data-driven Qt tests, where each *_data slot supplies the rows its same-named slot runs; they
// cover how Rekordbuch reads and compares stored numbers, its file round trip, and where Ablage
// puts the settings file.
class TestRekordbuch : public QObject
{
    Q_OBJECT

private slots:
    // Hand-edited files: whatever stands there, loading, comparing and
    // raising must agree on one number.
    void zahlen_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("rekord");
        QTest::addColumn<int>("versuche");
        QTest::newRow("Ziffern") << "235" << "235" << 235;
        // Leading zeros are dropped from the text form as well as the number, so "007" is shown as
        // "7".
        QTest::newRow("fuehrende Nullen") << "007" << "7" << 7;
        QTest::newRow("null") << "0000" << "0" << 0;
        // Anything that is not plain decimal digits, including an empty string, a sign or a comma,
        // counts as zero in both forms.
        QTest::newRow("leer") << "" << "0" << 0;
        QTest::newRow("Buchstaben") << "viel" << "0" << 0;
        QTest::newRow("negativ") << "-5" << "0" << 0;
        QTest::newRow("Plus") << "+5" << "0" << 0;
        QTest::newRow("Komma") << "1,5" << "0" << 0;
        // A 30-digit record keeps its full text, while the attempt count is capped at
        // Rekordbuch::MaxVersuche instead of overflowing.
        QTest::newRow("30 Ziffern") << QString(30, u'9') << QString(30, u'9') << Rekordbuch::MaxVersuche;
        // Nine nines still come through unchanged, so the cap on attempts lies at or above
        // 999999999.
        QTest::newRow("knapp unter der Grenze") << "999999999" << "999999999" << 999999999;
    }
    void zahlen()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, rekord);
        QFETCH(int, versuche);
        QCOMPARE(Rekordbuch::alsZahl(gespeichert), rekord);
        QCOMPARE(Rekordbuch::alsVersuche(gespeichert), versuche);
    }

    void vergleich_data()
    {
        QTest::addColumn<int>("punkte");
        QTest::addColumn<QString>("rekord");
        QTest::addColumn<bool>("schlaegt");
        QTest::newRow("groesser") << 236 << "235" << true;
        QTest::newRow("gleich") << 235 << "235" << false;
        QTest::newRow("kleiner") << 234 << "235" << false;
        QTest::newRow("1200 schlaegt 999") << 1200 << "999" << true;
        // Comparing as strings would rank "999" above "1200"; this row requires a numeric
        // comparison.
        QTest::newRow("999 schlaegt 1200 nicht") << 999 << "1200" << false;
        QTest::newRow("fuehrende Nullen im Rekord") << 80 << "0100" << false;
        QTest::newRow("Text zaehlt als 0") << 1 << "abc" << true;
        // Only a strictly greater score beats a record, so 0 does not beat text that counts as 0.
        QTest::newRow("0 gegen Text") << 0 << "abc" << false;
        // Even the largest int must lose to a 30-digit record, so the record must not be squeezed
        // into an int first.
        QTest::newRow("riesiger Rekord") << 2147483647 << QString(30, u'9') << false;
    }
    void vergleich()
    {
        QFETCH(int, punkte);
        QFETCH(QString, rekord);
        QFETCH(bool, schlaegt);
        QCOMPARE(Rekordbuch::schlaegt(punkte, rekord), schlaegt);
    }

    void ladenUndSpeichern()
    {
        QTemporaryDir dir;
        const Rekordbuch buch(dir.filePath(QStringLiteral("Wissolant.wso")));
        QCOMPARE(buch.leseRekord(), QStringLiteral("0"));
        QCOMPARE(buch.leseVersuche(), 0);
        QCOMPARE(buch.leseRekordhalter(), QStringLiteral("unbekannt"));
        // Reading the defaults from a fresh directory must not create the file.
        QVERIFY(!QFile::exists(buch.datei()));

        buch.speichereVersuche(1);
        buch.speichereRekord(QStringLiteral("235"));
        buch.speichereRekordhalter(QStringLiteral("Gast"));
        QCOMPARE(buch.leseRekord(), QStringLiteral("235"));
        QCOMPARE(buch.leseVersuche(), 1);
        QCOMPARE(buch.leseRekordhalter(), QStringLiteral("Gast"));
        buch.loescheVersuche();
        QFile f(buch.datei());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The exact bytes are checked, so group, key order and CRLF line ends are all fixed;
        // clearing attempts writes Nr=0 rather than removing the key.
        QCOMPARE(f.readAll(), QByteArray("[Wissolant]\r\nNr=0\r\nNr1=235\r\nNr2=Gast\r\n"));
    }

    void ablage()
    {
        QTemporaryDir programm, benutzer;
        const QString name = QStringLiteral("Wissolant.wso");
        // A portable copy keeps its file beside the program.
        QCOMPARE(Ablage::einstellungsDatei(programm.path(), benutzer.path()), programm.filePath(name));
        // Where the program's directory cannot be written (not even by root), the player's own directory.
        const QString eigenes = benutzer.filePath(QStringLiteral("neu/Wissolant"));
        // /proc cannot be written, so the file falls back to the per-user directory.
        QCOMPARE(Ablage::einstellungsDatei(QStringLiteral("/proc"), eigenes), eigenes + u'/' + name);
        // The missing per-user directories are created on the way.
        QVERIFY(QFileInfo(eigenes).isDir());
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // An installed copy, also when run by root.
        QCOMPARE(Ablage::einstellungsDatei(QStringLiteral("/usr/games"), eigenes), eigenes + u'/' + name);
#elif defined(Q_OS_WIN)
        // An installed copy, also when run by an administrator, who may write
        // into Program Files: a folder there that this test could make.
        QTemporaryDir installiert(qEnvironmentVariable("ProgramFiles") + QStringLiteral("/Wissolant-Test-XXXXXX"));
        if (!installiert.isValid())
            QSKIP("no folder can be made in Program Files without an administrator");
        // The install folder is writable here, so the per-user choice below must come from where
        // the folder lies, not from write access.
        QVERIFY(QFileInfo(installiert.path()).isWritable());
        QCOMPARE(Ablage::einstellungsDatei(installiert.path(), eigenes), eigenes + u'/' + name);
        // A native-separator, upper-case spelling of the same folder must be recognised as well.
        QCOMPARE(Ablage::einstellungsDatei(QDir::toNativeSeparators(installiert.path()).toUpper(), eigenes),
                 eigenes + u'/' + name);
        // Choosing the file must leave nothing behind in the install folder.
        QVERIFY(QDir(installiert.path()).isEmpty());
#endif
    }
};

QTEST_GUILESS_MAIN(TestRekordbuch)
#include "tst_rekordbuch.moc"
