// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on settings files that the game never wrote: hand-edited,
// damaged, replaced by something else. The game must start on every one of
// them, read what it can, keep the highscore rules and never crash.

#include "Bilder.h"
#include "Spielfenster.h"
#include "IniDatei.h"
#include "Partie.h"
#include "Rekordbuch.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#ifdef Q_OS_WIN
#include "../records/Spielerkonto.h"
#include <qt_windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Prepends the section header with a CRLF line end, so that a row need only give its key lines;
// the lines themselves are passed on unchanged.
QByteArray wso(const QByteArray &zeilen)
{
    return "[Wissolant]\r\n" + zeilen;
}

// A fixed seed makes the same bytes each run, so a failing row can be repeated. bounded(256)
// yields 0 to 255, so every byte value can occur.
QByteArray muell(qsizetype groesse)
{
    QRandomGenerator zufall(20261213);
    QByteArray b(groesse, Qt::Uninitialized);
    for (char &c : b)
        c = static_cast<char>(zufall.bounded(256));
    return b;
}

const QString Max = QString::number(Rekordbuch::MaxVersuche);

} // namespace

class TestKaputteDatei : public QObject
{
    Q_OBJECT

private slots:
    // Runs registriereSchriften once, before any test function.
    void initTestCase() { registriereSchriften(); }

    // Each row names how the settings path is prepared (art), the bytes written there, what the
    // first window shows, and what a second window reads after one lost attempt.
    void startUndNiederlage_data()
    {
        // The values handled below are "datei", "schreibgeschuetzt", "unlesbar", "verzeichnis" and
        // "fifo".
        QTest::addColumn<QString>("art");
        QTest::addColumn<QByteArray>("inhalt");
        // What the window loads ...
        QTest::addColumn<QString>("rekord");
        QTest::addColumn<int>("versuche");
        QTest::addColumn<QString>("halter");
        // ... and what a restart reads after one lost attempt by "Gast" with
        // the 100 bonus points (unchanged where the file cannot be written).
        QTest::addColumn<QString>("rekordDanach");
        QTest::addColumn<int>("versucheDanach");
        QTest::addColumn<QString>("halterDanach");

        const QString u = QStringLiteral("unbekannt");
        const QString g = QStringLiteral("Gast");
        const QString dreissig = QStringLiteral("123456789012345678901234567890");

        // Defaults are "0", 0 and "unbekannt". 100 points beat "0", so the restart reads record
        // "100" by "Gast" with one attempt.
        QTest::newRow("leer") << "datei" << QByteArray() << "0" << 0 << u << "100" << 1 << g;
        QTest::newRow("binaerer Muell") << "datei" << muell(4096) << "0" << 0 << u << "100" << 1 << g;
        QTest::newRow("nur Zeilenenden") << "datei" << QByteArray(3000, '\r') << "0" << 0 << u << "100" << 1 << g;
        {
            // Each comment line is 2 + 96 + 2 = 100 bytes. The loop stops at the first size of at
            // least 5 * 1024 * 1024 = 5242880 bytes, which is 52429 lines. The real section
            // follows them.
            QByteArray gross;
            const QByteArray kommentar = "; " + QByteArray(96, 'k') + "\r\n";
            while (gross.size() < 5 * 1024 * 1024)
                gross += kommentar;
            gross += wso("Nr1=777\r\nNr=4\r\nNr2=F\xc3\xbcnf Megabyte\r\n");
            // 100 does not beat 777, so the record and its holder stay. Only the attempts go from
            // 4 to 5.
            QTest::newRow("5 MB") << "datei" << gross << "777" << 4 << "Fünf Megabyte" << "777" << 5
                                  << "Fünf Megabyte";
        }
        {
            // Each value is read cut to 999 characters. The attempts, a 1 followed by 9999 zeros,
            // read as MaxVersuche and stay there after the loss, because of the qMin below.
            const QString x999(999, u'x');
            const QString neun999(999, u'9');
            const QByteArray lang = wso("Nr1=" + QByteArray(10000, '9') + "\r\nNr=1" + QByteArray(9999, '0')
                                        + "\r\nNr2=" + QByteArray(10000, 'x') + "\r\n");
            QTest::newRow("10000 Zeichen") << "datei" << lang << neun999 << Rekordbuch::MaxVersuche << x999
                                           << neun999 << Rekordbuch::MaxVersuche << x999;
        }
        // The literals are split so that "\0" is not read together with the following digit as one
        // octal escape. The explicit length keeps the bytes after the first NUL. The NULs are
        // dropped on reading, which gives "42", "Eine" and 3.
        QTest::newRow("NUL im Wert") << "datei"
                                     << wso(QByteArray("Nr1=4\0" "2\r\nNr2=Ei\0ne\r\nNr=\0\0" "3\r\n", 29))
                                     << "42" << 3 << "Eine" << "100" << 4 << g;
        // Where a key is repeated, its first value counts. The holder stays unknown, so the Nr2
        // under the lower-case header is not taken.
        QTest::newRow("doppelte Abschnitte und Schluessel")
            << "datei" << wso("Nr1=500\r\nNr1=9\r\nNr=2\r\n[wissolant]\r\nNr2=Zweiter\r\nNr=8\r\n")
            << "500" << 2 << u << "500" << 3 << u;
        // A record that is not a number reads as "0", while the holder is still read.
        QTest::newRow("Nr1 Buchstaben") << "datei" << wso("Nr1=abc\r\nNr2=Alt\r\n") << "0" << 0 << "Alt" << "100" << 1 << g;
        QTest::newRow("Nr1 negativ") << "datei" << wso("Nr1=-5000\r\nNr2=Alt\r\n") << "0" << 0 << "Alt" << "100" << 1 << g;
        QTest::newRow("Nr1 leer") << "datei" << wso("Nr1=\r\nNr2=Alt\r\n") << "0" << 0 << "Alt" << "100" << 1 << g;
        // Trailing text makes the whole value invalid, not just cut at the digits.
        QTest::newRow("Nr1 Ziffern und Text") << "datei" << wso("Nr1=500abc\r\n") << "0" << 0 << u << "100" << 1 << g;
        // Blanks and leading zeros are dropped, so the record reads as "99", which 100 beats.
        QTest::newRow("Nr1 mit Nullen und Leerzeichen")
            << "datei" << wso("Nr1=  000099  \r\nNr2=Alt\r\n") << "99" << 0 << "Alt" << "100" << 1 << g;
        // A tie does not beat the record, so the holder stays "Alt".
        QTest::newRow("Nr1 gleich dem Punktestand")
            << "datei" << wso("Nr1=100\r\nNr2=Alt\r\n") << "100" << 0 << "Alt" << "100" << 1 << "Alt";
        // Thirty digits are kept whole as text, beyond any machine integer. 100 does not beat
        // them.
        QTest::newRow("Nr1 30 Ziffern") << "datei" << wso("Nr1=" + dreissig.toLatin1() + "\r\nNr2=Alt\r\n")
                                        << dreissig << 0 << "Alt" << dreissig << 1 << "Alt";
        QTest::newRow("Nr negativ") << "datei" << wso("Nr=-3\r\n") << "0" << 0 << u << "100" << 1 << g;
        QTest::newRow("Nr Buchstaben") << "datei" << wso("Nr=drei\r\n") << "0" << 0 << u << "100" << 1 << g;
        QTest::newRow("Nr leer") << "datei" << wso("Nr=\r\n") << "0" << 0 << u << "100" << 1 << g;
        // An attempt count this long reads as MaxVersuche rather than 0.
        QTest::newRow("Nr 30 Ziffern") << "datei" << wso("Nr=" + dreissig.toLatin1() + "\r\n") << "0"
                                       << Rekordbuch::MaxVersuche << u << "100" << Rekordbuch::MaxVersuche << g;
        QTest::newRow("Nr Dezimalbruch") << "datei" << wso("Nr=2.5\r\n") << "0" << 0 << u << "100" << 1 << g;

        // Starting content for the four cases where the path is not a plain writable file.
        const QByteArray alt = wso("Nr1=50\r\nNr=3\r\nNr2=Alt\r\n");
        // The loss still changes the values in memory, but the file keeps 50, 3 and "Alt".
        QTest::newRow("schreibgeschuetzt") << "schreibgeschuetzt" << alt << "50" << 3 << "Alt" << "50" << 3 << "Alt";
        // Once it can be read again, the next start finds it as it was.
        QTest::newRow("unlesbar") << "unlesbar" << alt << "0" << 0 << u << "50" << 3 << "Alt";
        // Neither a directory nor a named pipe at the path may be read or written, so both starts
        // show the defaults.
        QTest::newRow("Verzeichnis") << "verzeichnis" << QByteArray() << "0" << 0 << u << "0" << 0 << u;
        QTest::newRow("benannte Pipe") << "fifo" << QByteArray() << "0" << 0 << u << "0" << 0 << u;
    }

    void startUndNiederlage()
    {
        QFETCH(QString, art);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, rekord);
        QFETCH(int, versuche);
        QFETCH(QString, halter);
        QFETCH(QString, rekordDanach);
        QFETCH(int, versucheDanach);
        QFETCH(QString, halterDanach);

        // A fresh temporary directory for each row. It is removed with everything in it when the
        // function returns.
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Wissolant.wso"));
        // The byte form of the path, for the POSIX calls.
        const QByteArray pfad = QFile::encodeName(datei);
#ifdef Q_OS_WIN
        // Set only when another handle holds the file. It is closed before the bytes are compared.
        HANDLE gesperrt = INVALID_HANDLE_VALUE;
#endif
        if (art == QLatin1String("verzeichnis")) {
            QVERIFY(QDir().mkdir(datei));
        } else if (art == QLatin1String("fifo")) {
#ifdef Q_OS_WIN
            QSKIP("Windows keeps no named pipes among the files of a folder");
#else
            // Opening this pipe for reading must not hang the window, or the test would stall
            // here.
            QCOMPARE(::mkfifo(pfad.constData(), 0600), 0);
#endif
        } else {
            QVERIFY(partie::schreibe(datei, inhalt));
#ifdef Q_OS_WIN
            // The same call with true restores write access further down.
            if (art == QLatin1String("schreibgeschuetzt"))
                QVERIFY(spielerkonto::erlaube(datei, false, false));
            // Held open by another program that shares it with no one.
            if (art == QLatin1String("unlesbar"))
                QVERIFY((gesperrt = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(datei).utf16()),
                                                GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
                        != INVALID_HANDLE_VALUE);
#else
            if (art == QLatin1String("schreibgeschuetzt"))
                QCOMPARE(::chmod(pfad.constData(), 0444), 0);
            if (art == QLatin1String("unlesbar")) {
                // Running as root, mode 0 would not stop reading, so the row could not test
                // anything.
                if (::geteuid() == 0)
                    QSKIP("root reads every file whatever its mode; unreadability cannot be set up");
                QCOMPARE(::chmod(pfad.constData(), 0), 0);
            }
#endif
        }

        {
            // The window lives in its own block, so it is destroyed before the file is checked and
            // reopened.
            NullZufall zufall;
            Handuhr uhr;
            // The clock is passed in so that partie::beginne and bisZurNiederlage can drive the
            // game's timers.
            Spielfenster f(datei, zufall, &uhr);
            f.show();
            QCOMPARE(f.spiel().stand().rekord, rekord);
            QCOMPARE(f.spiel().stand().versuche, versuche);
            QCOMPARE(f.spiel().stand().rekordhalter, halter);

            // Starting as "Gast" gives the 100 bonus points before any question.
            partie::beginne(f, uhr, QStringLiteral("Gast"));
            QCOMPARE(f.spiel().stand().punktestand, 100);
            QVERIFY(partie::bisZurNiederlage(f, uhr));
            // In memory the rules hold whether or not the file took the values.
            const bool neuerRekord = Rekordbuch::schlaegt(100, rekord);
            QCOMPARE(f.spiel().stand().rekord, neuerRekord ? QStringLiteral("100") : rekord);
            QCOMPARE(f.spiel().stand().rekordhalter, neuerRekord ? QStringLiteral("Gast") : halter);
            // The count rises by one but never above MaxVersuche. For example, 0 becomes 1, and
            // MaxVersuche stays MaxVersuche.
            QCOMPARE(f.spiel().stand().versuche, qMin(versuche + 1, Rekordbuch::MaxVersuche));
        }

        const QFileInfo info(datei);
        // A directory or pipe must still be there as it was, not replaced by a file.
        if (art == QLatin1String("verzeichnis"))
            QVERIFY(info.isDir());
        else if (art == QLatin1String("fifo"))
            QVERIFY(!info.isFile() && info.exists());
        else if (art != QLatin1String("datei")) {
#ifdef Q_OS_WIN
            // The handle is released and write access restored before comparing, so that both the
            // compare and the restart can read the file.
            if (gesperrt != INVALID_HANDLE_VALUE)
                CloseHandle(gesperrt);
            QVERIFY(spielerkonto::erlaube(datei, true, false));
#else
            ::chmod(pfad.constData(), 0600);
#endif
            // A file the game could not write keeps its bytes unchanged.
            QCOMPARE(partie::inhalt(datei), inhalt);
        } else if (inhalt.size() > 1024 * 1024) {
            // Only the 5 MB row is checked: rewriting must not drop the 52429 comment lines.
            QVERIFY2(info.size() >= inhalt.size(), "lines the game does not know are kept");
        }

        NullZufall zufall;
        // Built without a clock, only to read what the file now holds.
        Spielfenster neu(datei, zufall);
        QCOMPARE(neu.spiel().stand().rekord, rekordDanach);
        QCOMPARE(neu.spiel().stand().versuche, versucheDanach);
        QCOMPARE(neu.spiel().stand().rekordhalter, halterDanach);
    }

    // Whatever the file holds, a value read is short, free of NUL and of line
    // breaks, and a number read for the highscore is plain digits.
    void gelesenesIstSauber_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        // Seeded by the loop index, so the same 40 files come up each run.
        for (int saat = 1; saat <= 40; ++saat) {
            QRandomGenerator zufall(saat);
            QByteArray b = wso("");
            // "\0" as a C string builds an empty array, so an empty part is turned into a single
            // NUL byte below. The last two parts are a two-byte UTF-8 sequence and a lone high
            // byte that is not valid UTF-8.
            static const QByteArray teile[] = {"Nr1=", "Nr=", "Nr2=", "\r\n", "\n", "\r", "\0", "[", "]",
                                               "Wissolant", "\"", "=", " ", "9", "-", "\xc3\xa4", "\xe4"};
            for (int i = 0; i < 400; ++i) {
                const QByteArray &t = teile[zufall.bounded(int(std::size(teile)))];
                b += t.isEmpty() ? QByteArray(1, '\0') : t;
                // About one part in ten is followed by a run of up to 1999 copies of one digit, to
                // reach the length caps.
                if (zufall.bounded(10) == 0)
                    b += QByteArray(zufall.bounded(2000), char('0' + zufall.bounded(10)));
            }
            QTest::addRow("Saat %d", saat) << b;
        }
    }

    void gelesenesIstSauber()
    {
        QFETCH(QByteArray, inhalt);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Wissolant.wso"));
        QVERIFY(partie::schreibe(datei, inhalt));
        // Reads through Rekordbuch directly, with no window.
        const Rekordbuch buch(datei);
        const QString rekord = buch.leseRekord();
        QVERIFY(!rekord.isEmpty());
        for (const QChar c : rekord)
            QVERIFY2(c.isDigit() && c.unicode() < 0x80, qPrintable(rekord.left(40)));
        // No leading zero, unless the record is exactly "0".
        QVERIFY(rekord == QLatin1String("0") || rekord.front() != u'0');
        const int versuche = buch.leseVersuche();
        QVERIFY(versuche >= 0 && versuche <= Rekordbuch::MaxVersuche);
        const QString halter = buch.leseRekordhalter();
        QVERIFY(halter.size() <= 999);
        QVERIFY(!halter.contains(QChar(0)) && !halter.contains(u'\n') && !halter.contains(u'\r'));

        // A write into such a file is read back, and the other keys stay.
        buch.speichereVersuche(12);
        QCOMPARE(buch.leseVersuche(), 12);
        QCOMPARE(buch.leseRekord(), rekord);
        QCOMPARE(buch.leseRekordhalter(), halter);
    }
};

QTEST_MAIN(TestKaputteDatei)
#include "tst_kaputtedatei.moc"
