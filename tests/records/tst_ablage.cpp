// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where "Wissolant.wso" lives, tried as a player who is not root would meet
// it: the highscore shown at start is the one in the file the game has used
// so far, and a new highscore is shown again at the next start.
//
// | program dir | file beside the program | per-user file | file used                       |
// |-------------|-------------------------|---------------|---------------------------------|
// | writable    | writable or missing     | any           | beside the program              |
// | read-only   | writable                | any           | beside the program, in place    |
// | any         | read-only               | missing       | per-user, a copy of the one beside |
// | any         | read-only               | present       | per-user                        |
// | read-only   | missing                 | any           | per-user                        |
#include "Ablage.h"
#include "Spielerkonto.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray datei(const char *rekord)
{
    return QByteArray("[Wissolant]\r\nNr1=") + rekord + "\r\nNr2=Alt\r\nNr=4\r\n";
}

bool lege(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestAblage : public QObject
{
    Q_OBJECT

private slots:
    void regeln_data()
    {
        QTest::addColumn<bool>("verzeichnisBeschreibbar");
        QTest::addColumn<QByteArray>("daneben"); // null: no file beside the program
        QTest::addColumn<bool>("dateiBeschreibbar");
        QTest::addColumn<QByteArray>("eigene"); // null: no per-user file yet
        QTest::addColumn<QString>("ort"); // "programm" or "benutzer"
        QTest::addColumn<QString>("rekord");

        const QByteArray keine;
        QTest::newRow("tragbar") << true << datei("500") << true << keine << "programm" << "500";
        QTest::newRow("tragbar, erster Start") << true << keine << true << keine << "programm" << "0";
        QTest::newRow("Datei beschreibbar, Verzeichnis nicht")
            << false << datei("500") << true << keine << "programm" << "500";
        QTest::newRow("nichts beschreibbar: Kopie") << false << datei("500") << false << keine << "benutzer" << "500";
        QTest::newRow("nichts beschreibbar, eigene Datei gilt")
            << false << datei("500") << false << datei("700") << "benutzer" << "700";
        QTest::newRow("Datei schreibgeschuetzt im beschreibbaren Verzeichnis")
            << true << datei("500") << false << keine << "benutzer" << "500";
        QTest::newRow("installiert, ohne Datei") << false << keine << false << keine << "benutzer" << "0";
        QTest::newRow("installiert, eigene Datei") << false << keine << false << datei("700") << "benutzer" << "700";
    }

    void regeln()
    {
        QFETCH(bool, verzeichnisBeschreibbar);
        QFETCH(QByteArray, daneben);
        QFETCH(bool, dateiBeschreibbar);
        QFETCH(QByteArray, eigene);
        QFETCH(QString, ort);
        QFETCH(QString, rekord);

        const QString warum = spielerkonto::hindernis();
        if (!warum.isEmpty())
            QSKIP(qPrintable(warum));

        QTemporaryDir basis;
        QVERIFY(QFile::setPermissions(basis.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                        | QFile::ExeGroup));
        const QString programm = basis.filePath(QStringLiteral("programm"));
        const QString home = basis.filePath(QStringLiteral("home"));
        const QString benutzer = home + QStringLiteral("/daten/Wissolant");
        QVERIFY(QDir().mkpath(programm));
        QVERIFY(QDir().mkpath(benutzer));
        const QString neben = programm + QStringLiteral("/Wissolant.wso");
        const QString eigen = benutzer + QStringLiteral("/Wissolant.wso");
        if (!daneben.isNull()) {
            QVERIFY(lege(neben, daneben));
            QVERIFY(spielerkonto::erlaube(neben, dateiBeschreibbar, false));
        }
        if (!eigene.isNull()) {
            QVERIFY(lege(eigen, eigene));
            QVERIFY(spielerkonto::erlaube(eigen, true, false));
        }
        QVERIFY(spielerkonto::erlaube(programm, verzeichnisBeschreibbar, true));
        // Left writable again, so that the temporary directory can be removed.
        const auto wieder = qScopeGuard([&] { spielerkonto::erlaube(programm, true, true); });
        QVERIFY(spielerkonto::erlaube(home, true, true));
        QVERIFY(spielerkonto::erlaube(home + QStringLiteral("/daten"), true, true));
        QVERIFY(spielerkonto::erlaube(benutzer, true, true));

        const auto [befehl, argumente] = spielerkonto::alsSpieler(
            QStringLiteral(WISSOLANT_ABLAGE), {programm, benutzer, QStringLiteral("600")});
        QProcess p;
        p.start(befehl, argumente);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        // Lines end in CR LF on Windows.
        const QStringList zeilen = QString::fromLocal8Bit(p.readAllStandardOutput()).remove(u'\r').split(u'\n');
        QCOMPARE(zeilen.size(), 5);

        const QString erwartet = ort == QLatin1String("programm") ? neben : eigen;
        // First start: the highscore that stood in the file used so far.
        QCOMPARE(QDir::cleanPath(zeilen[0]), erwartet);
        QCOMPARE(zeilen[1], rekord);
        // Next start: the same file, with the new highscore in it.
        QCOMPARE(QDir::cleanPath(zeilen[2]), erwartet);
        QCOMPARE(zeilen[3], QStringLiteral("600"));

        // A file the player may not write is never changed; one beside the
        // program is never left behind in the program's directory.
        if (!daneben.isNull() && ort == QLatin1String("benutzer"))
            QCOMPARE(inhalt(neben), daneben);
        if (ort == QLatin1String("benutzer")) {
            // Everything but the new highscore came along with the copy.
            const QByteArray vorlage = !eigene.isNull() ? eigene : !daneben.isNull() ? daneben : QByteArray();
            QByteArray soll = vorlage.isNull() ? QByteArray("[Wissolant]\r\nNr1=600\r\n") : vorlage;
            soll.replace("Nr1=500", "Nr1=600").replace("Nr1=700", "Nr1=600");
            QCOMPARE(inhalt(eigen), soll);
        }
        QStringList erlaubt{QStringLiteral("Wissolant.wso")};
        if (daneben.isNull() && ort == QLatin1String("benutzer"))
            erlaubt.clear();
        QCOMPARE(QDir(programm).entryList(QDir::Files | QDir::Hidden | QDir::System), erlaubt);
    }
};

QTEST_GUILESS_MAIN(TestAblage)
#include "tst_ablage.moc"
