// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults from outside while the game runs: the directory or the disk stops
// taking writes, the process dies in the middle of a write, a second copy of
// the game writes at the same time. The file must always hold a complete
// state, and the game must go on without a word to the player.

#include "Bilder.h"
#include "Spielfenster.h"
#include "IniDatei.h"
#include "Partie.h"
#include "SchreiberName.h"
#include "../records/Spielerkonto.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <tuple>
#ifndef Q_OS_WIN
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray Alt = "[Wissolant]\r\nNr1=50\r\nNr=3\r\nNr2=Alt\r\n";

QByteArray zustand(qint64 nr, qint64 nr1, qint64 nr2)
{
    return "[Wissolant]\r\nNr=" + QByteArray::number(nr) + "\r\nNr1=" + QByteArray::number(nr1) + "\r\nNr2="
        + schreiberName(nr2).toUtf8() + "\r\n";
}

QStringList dateienIn(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Marks the file and its directory read-only for the one who runs the test,
// or writable again.
bool schreibschutz(const QString &datei, const QString &ordner, bool an)
{
#ifdef Q_OS_WIN
    return an ? spielerkonto::erlaube(datei, false, false) && spielerkonto::erlaube(ordner, false, true)
              : spielerkonto::erlaube(ordner, true, true) && spielerkonto::erlaube(datei, true, false);
#else
    return an ? ::chmod(QFile::encodeName(datei).constData(), 0444) == 0
            && ::chmod(QFile::encodeName(ordner).constData(), 0555) == 0
              : ::chmod(QFile::encodeName(ordner).constData(), 0755) == 0
            && ::chmod(QFile::encodeName(datei).constData(), 0644) == 0;
#endif
}

} // namespace

class TestStoerungen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registriereSchriften(); }

    // The directory stops taking writes between the start of an attempt and
    // its end: the defeat's highscore is kept in memory, the file keeps what
    // it had, and once the directory is back the next attempt is stored.
    void verzeichnisNimmtNichtsMehr_data()
    {
        QTest::addColumn<QString>("art");
        QTest::newRow("schreibgeschuetzt") << "chmod";
        QTest::newRow("durch eine Datei ersetzt") << "ersetzt";
    }

    void verzeichnisNimmtNichtsMehr()
    {
        QFETCH(QString, art);

        QTemporaryDir basis;
        const QString ordner = basis.filePath(QStringLiteral("spiel"));
        const QString weg = basis.filePath(QStringLiteral("spiel.weg"));
        QVERIFY(QDir().mkdir(ordner));
        const QString datei = ordner + QStringLiteral("/Wissolant.wso");
        QVERIFY(partie::schreibe(datei, Alt));

        NullZufall zufall;
        Handuhr uhr;
        Spielfenster f(datei, zufall, &uhr);
        f.show();
        partie::beginne(f, uhr, QStringLiteral("Gast"));
        const QByteArray nachStart = "[Wissolant]\r\nNr1=50\r\nNr=4\r\nNr2=Alt\r\n";
        QCOMPARE(partie::inhalt(datei), nachStart);

        // Directory and file both marked read-only: a file the player may
        // still write would be rewritten in place.
        if (art == QLatin1String("chmod")) {
            QVERIFY(schreibschutz(datei, ordner, true));
        } else {
            QVERIFY(QDir().rename(ordner, weg));
            QVERIFY(partie::schreibe(ordner, "kein Verzeichnis"));
        }

        QVERIFY(partie::bisZurNiederlage(f, uhr));
        QCOMPARE(f.spiel().stand().rekord, QStringLiteral("100"));
        QCOMPARE(f.spiel().stand().rekordhalter, QStringLiteral("Gast"));
        QCOMPARE(f.spiel().stand().versuche, 4);

        if (art == QLatin1String("chmod")) {
            QVERIFY(schreibschutz(datei, ordner, false));
        } else {
            QCOMPARE(partie::inhalt(ordner), QByteArray("kein Verzeichnis"));
            QVERIFY(QFile::remove(ordner));
            QVERIFY(QDir().rename(weg, ordner));
        }
        QCOMPARE(partie::inhalt(datei), nachStart);
        QCOMPARE(dateienIn(ordner), QStringList{QStringLiteral("Wissolant.wso")});

        f.spiel().neuerVersuch();
        partie::beginne(f, uhr, QStringLiteral("Gast"));
        QCOMPARE(partie::inhalt(datei), QByteArray("[Wissolant]\r\nNr1=50\r\nNr=5\r\nNr2=Alt\r\n"));
    }

    // A full disk: every write fails, the old file survives whole, and no
    // half-written temporary file is left taking the last bytes.
    void platteVoll()
    {
#ifdef Q_OS_WIN
        QSKIP("a small disk of its own (a tmpfs mount) can only be had on Linux");
#else
        QTemporaryDir basis;
        const QString ordner = basis.filePath(QStringLiteral("klein"));
        QVERIFY(QDir().mkdir(ordner));
        const QByteArray mp = QFile::encodeName(ordner);
        if (::mount("tmpfs", mp.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a small tmpfs here (%1); needs root")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        struct Aushaengen
        {
            QByteArray p;
            ~Aushaengen() { ::umount2(p.constData(), MNT_DETACH); }
        } aushaengen{mp};

        const QString datei = ordner + QStringLiteral("/Wissolant.wso");
        QVERIFY(partie::schreibe(datei, Alt));
        const QString fueller = ordner + QStringLiteral("/fueller");
        {
            QFile f(fueller);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(512, 'f');
            while (f.write(block) == block.size()) {
            }
        }
        {
            QFile probe(ordner + QStringLiteral("/probe"));
            QVERIFY(probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            QVERIFY2(probe.write("x", 1) != 1, "the disk is not full yet");
            probe.remove();
        }

        NullZufall zufall;
        Handuhr uhr;
        Spielfenster f(datei, zufall, &uhr);
        f.show();
        partie::beginne(f, uhr, QStringLiteral("Gast"));
        QVERIFY(partie::bisZurNiederlage(f, uhr));
        QCOMPARE(f.spiel().stand().versuche, 4);
        QCOMPARE(f.spiel().stand().rekord, QStringLiteral("100"));
        QCOMPARE(partie::inhalt(datei), Alt);
        QCOMPARE(dateienIn(ordner), (QStringList{QStringLiteral("fueller"), QStringLiteral("Wissolant.wso")}));

        // Room again: the next attempt is stored.
        QVERIFY(QFile::remove(fueller));
        f.spiel().neuerVersuch();
        partie::beginne(f, uhr, QStringLiteral("Gast"));
        QCOMPARE(leseEintrag(datei, QStringLiteral("Wissolant"), QStringLiteral("Nr"), QString()),
                 QStringLiteral("5"));
#endif
    }

    // A writer killed at random moments, many times over: the file always
    // holds the state before or after one whole write, never a cut-off one.
    // Both ways of writing: replacing the file, and rewriting it in place
    // where the player may write the file but not its directory.
    void getoetetBeimSchreiben_data()
    {
        QTest::addColumn<bool>("amOrt");
        QTest::newRow("ersetzt") << false;
        QTest::newRow("am Ort") << true;
    }

    void getoetetBeimSchreiben()
    {
        QFETCH(bool, amOrt);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Wissolant.wso"));
        QVERIFY(partie::schreibe(datei, zustand(0, 0, 0)));
        QString befehl = QStringLiteral(WISSOLANT_SCHREIBER);
        QStringList argumente{QStringLiteral("schleife"), datei};
        if (amOrt) {
            const QString warum = spielerkonto::hindernis();
            if (!warum.isEmpty())
                QSKIP(qPrintable(warum));
            QVERIFY(spielerkonto::erlaube(datei, true, false));
            QVERIFY(spielerkonto::erlaube(ordner.path(), false, true));
            std::tie(befehl, argumente) = spielerkonto::alsSpieler(befehl, argumente);
        }
        // The folder is left as it was found, so that it can be removed.
        const auto wieder = qScopeGuard([&] {
            if (amOrt)
                spielerkonto::erlaube(ordner.path(), true, true);
        });
        QRandomGenerator zufall(7);
        qint64 zuletzt = 0;
        int mitFortschritt = 0;
        int zwischenDenSchluesseln = 0;
        QElapsedTimer uhr;
        uhr.start();
#ifdef Q_OS_WIN
        // Every run starts a program under Wine, which takes most of a second.
        constexpr int mindestens = 50;
#else
        constexpr int mindestens = 150;
#endif
        int lauf = 0;
        for (; lauf < mindestens || (mitFortschritt < 20 && uhr.elapsed() < 90000); ++lauf) {
            QProcess p;
            p.start(befehl, argumente);
            QVERIFY(p.waitForStarted());
            QVERIFY(p.waitForReadyRead(30000));
            QThread::usleep(zufall.bounded(0, 20000));
            p.kill();
            QVERIFY(p.waitForFinished());

            // Nr, then Nr1, then Nr2 are written in turn, and a kill may come
            // between any two of them, run after run: each key holds a value
            // the writer stored, Nr the newest, and the file is exactly the
            // one a whole write leaves.
            QByteArray jetzt = partie::inhalt(datei);
            // Rewriting in place pads with blanks until the new text stands
            // whole; a kill there leaves them, and they read as nothing.
            if (amOrt)
                while (jetzt.endsWith(' '))
                    jetzt.chop(1);
            static const QRegularExpression form(QStringLiteral(
                "^\\[Wissolant\\]\r\nNr=(\\d+)\r\nNr1=(\\d+)\r\nNr2=Spieler (\\d+) z+ Ende\r\n$"));
            const QRegularExpressionMatch m = form.match(QString::fromUtf8(jetzt));
            QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("Lauf %1: %2 Bytes: %3 … %4")
                                                  .arg(lauf)
                                                  .arg(jetzt.size())
                                                  .arg(QString::fromUtf8(jetzt.left(80).toPercentEncoding(" []=")),
                                                       QString::fromUtf8(jetzt.right(30).toPercentEncoding(" ")))));
            const qint64 n = m.captured(1).toLongLong();
            const qint64 n1 = m.captured(2).toLongLong();
            const qint64 n2 = m.captured(3).toLongLong();
            QCOMPARE(jetzt, zustand(n, n1, n2));
            QVERIFY(n >= n1 && n1 >= n2);
            QVERIFY(n >= zuletzt);
            if (n > zuletzt)
                ++mitFortschritt;
            if (n1 != n || n2 != n1)
                ++zwischenDenSchluesseln;
            zuletzt = n;
        }
        // The kills must have fallen into the writing, not only before it.
        qInfo("%d of %d runs wrote, %d were killed between two keys", mitFortschritt, lauf, zwischenDenSchluesseln);
        if (amOrt)
            QCOMPARE(dateienIn(ordner.path()), QStringList{QStringLiteral("Wissolant.wso")});
        QVERIFY2(mitFortschritt >= 20, qPrintable(QString::number(mitFortschritt)));
    }

    // A write waits for the copy that holds the lock and, if that copy does
    // not let go, leaves the file alone; once that copy has died, the next
    // write goes ahead.
    void nieOhneSperre()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Wissolant.wso"));
        QVERIFY(partie::schreibe(datei, Alt));
        QProcess halter;
        halter.start(QStringLiteral(WISSOLANT_SCHREIBER), {QStringLiteral("halte"), datei});
        QVERIFY(halter.waitForReadyRead(30000));
        QCOMPARE(halter.readLine().trimmed(), QByteArray("bereit")); // CR LF on Windows

        // A short wait: how long it is does not matter, only that it ends.
        schreibeEintrag(datei, QStringLiteral("Wissolant"), QStringLiteral("Nr"), QStringLiteral("9"), 50);
        QCOMPARE(partie::inhalt(datei), Alt);

        halter.kill();
        QVERIFY(halter.waitForFinished());
        schreibeEintrag(datei, QStringLiteral("Wissolant"), QStringLiteral("Nr"), QStringLiteral("9"));
        QCOMPARE(partie::inhalt(datei), QByteArray("[Wissolant]\r\nNr1=50\r\nNr=9\r\nNr2=Alt\r\n"));
    }

    // Two copies of the game writing different keys at the same time: neither
    // puts back a key that the other has just changed.
    void zweiKopienZugleich()
    {
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Wissolant.wso"));
        const int n = 200;
        QProcess rekord, versuche;
        rekord.start(QStringLiteral(WISSOLANT_SCHREIBER), {QStringLiteral("rekord"), datei, QString::number(n)});
        versuche.start(QStringLiteral(WISSOLANT_SCHREIBER), {QStringLiteral("versuche"), datei, QString::number(n)});
        QVERIFY(rekord.waitForFinished(120000));
        QVERIFY(versuche.waitForFinished(120000));
        QCOMPARE(rekord.exitCode(), 0);
        QCOMPARE(versuche.exitCode(), 0);

        const QString s = QStringLiteral("Wissolant");
        QCOMPARE(leseEintrag(datei, s, QStringLiteral("Nr1"), QString()), QString::number(n));
        QCOMPARE(leseEintrag(datei, s, QStringLiteral("Nr2"), QString()), QStringLiteral("A%1").arg(n));
        QCOMPARE(leseEintrag(datei, s, QStringLiteral("Nr"), QString()), QString::number(n));
        QCOMPARE(partie::inhalt(datei).count("\r\n"), 4);
    }
};

QTEST_MAIN(TestStoerungen)
#include "tst_stoerungen.moc"
