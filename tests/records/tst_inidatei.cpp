// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IniDatei.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The settings file is read and written one key at a time; each case gives
// the bytes on disk before, one call, and what must come out or be on disk.

namespace {

// `text` as a file saved as "Unicode": byte-order mark, then UTF-16.
QByteArray utf16(const QString &text, bool bigEndian)
{
    // A byte-order mark opens the array: FE FF marks big-endian UTF-16 and FF FE marks
    // little-endian, so the reader can tell the byte order before any text.
    QByteArray b = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    // Each QChar is one UTF-16 code unit, so a character outside the Basic Multilingual Plane
    // comes out as two units, each split in turn.
    for (const QChar c : text) {
        // Splits the code unit into its two bytes; for example 'ü' (U+00FC) gives hi 0x00 and lo
        // 0xFC.
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xff);
        // Big-endian writes the high byte first and little-endian the low byte first, so 'ü'
        // becomes 00 FC or FC 00.
        b.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return b;
}

// Our section first, then more than 16 MiB of a foreign section whose last key
// only a file kept whole still holds.
QByteArray riesig()
{
    // Our key comes before the filler, so a reader that stops early still finds Nr1=5, while only
    // a file read to its end has the last key.
    QByteArray b("[Wissolant]\r\nNr1=5\r\n[Fremd]\r\n");
    // Each filler line is 6 + 120 + 2 = 128 bytes.
    const QByteArray zeile = "Zeile=" + QByteArray(120, 'x') + "\r\n";
    // The loop stops only once the size is past 16 MiB (16777216 bytes), so the final key always
    // lies beyond that mark.
    while (b.size() <= 16 * 1024 * 1024)
        b += zeile;
    // This last key is what tells a file kept whole apart from one cut short on write.
    return b + "Schluss=ganz\r\n";
}

} // namespace
// Drives leseEintrag, schreibeEintrag and ohneNul against one file path, writing the exact bytes
// before each case and checking the exact bytes afterwards.
class TestIniDatei : public QObject
{
    Q_OBJECT

private:
    // One temporary directory for the whole test object; every case reuses the same file in it, so
    // each case must write its own starting state.
    QTemporaryDir m_dir;
    QString pfad() const { return m_dir.filePath(QStringLiteral("Wissolant.wso")); }

    // Removes the old file first so nothing from an earlier case is left over; a null array leaves
    // no file, while an empty but non-null one leaves an empty file.
    void schreibe(const QByteArray &bytes)
    {
        QFile::remove(pfad());
        if (bytes.isNull())
            return;
        QFile f(pfad());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives a null array when the file cannot be opened, which is what the cases compare against
    // when no file should exist.
    QByteArray inhalt() const
    {
        QFile f(pfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Each row is the file on disk (null for none), the key looked up, the default, and the string
    // leseEintrag must return.
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QString>("erwartet");

        const QByteArray normal("[Wissolant]\r\nNr=1\r\nNr1=235\r\nNr2=Gast\r\n");
        QTest::newRow("keine Datei") << QByteArray() << "Nr2" << "unbekannt" << "unbekannt";
        QTest::newRow("leere Datei") << QByteArray("") << "Nr1" << "0" << "0";
        QTest::newRow("Wert") << normal << "Nr1" << "0" << "235";
        QTest::newRow("anderer Abschnitt") << QByteArray("[Andere]\r\nNr1=5\r\n") << "Nr1" << "0" << "0";
        QTest::newRow("Schluessel fehlt") << QByteArray("[Wissolant]\r\nNr=3\r\n") << "Nr2" << "unbekannt" << "unbekannt";
        // A key that is present with nothing after '=' yields an empty string, not the default.
        QTest::newRow("leerer Wert ist kein fehlender")
            << QByteArray("[Wissolant]\r\nNr2=\r\n") << "Nr2" << "unbekannt" << "";
        QTest::newRow("Leerzeichen um den Wert") << QByteArray("[Wissolant]\r\nNr1=  300  \r\n") << "Nr1" << "0" << "300";
        QTest::newRow("Leerzeichen um =") << QByteArray("[Wissolant]\r\n  Nr1 = 42\r\n") << "Nr1" << "0" << "42";
        // Section and key names match without regard to case.
        QTest::newRow("Gross-Kleinschreibung")
            << QByteArray("[WISSOLANT]\r\nnR1=77\r\n") << "Nr1" << "0" << "77";
        // Quotes are stripped only when both ends carry the same mark, and trimming happens after
        // stripping, so ' Bo ' gives Bo.
        QTest::newRow("doppelte Anfuehrung") << QByteArray("[Wissolant]\r\nNr2=\"Anna Lena\"\r\n") << "Nr2" << "" << "Anna Lena";
        QTest::newRow("einfache Anfuehrung, dann getrimmt") << QByteArray("[Wissolant]\r\nNr2=' Bo '\r\n") << "Nr2" << "" << "Bo";
        QTest::newRow("ungleiche Anfuehrung bleibt") << QByteArray("[Wissolant]\r\nNr2=\"Bo'\r\n") << "Nr2" << "" << "\"Bo'";
        // Lone LF and lone CR each end a line, just as CR LF does.
        QTest::newRow("nur LF") << QByteArray("[Wissolant]\nNr=4\nNr1=9\n") << "Nr1" << "0" << "9";
        QTest::newRow("nur CR") << QByteArray("[Wissolant]\rNr=4\rNr1=9\r") << "Nr1" << "0" << "9";
        QTest::newRow("ohne letztes Zeilenende") << QByteArray("[Wissolant]\r\nNr2=Ende") << "Nr2" << "" << "Ende";
        QTest::newRow("Kommentar zaehlt nicht")
            << QByteArray("[Wissolant]\r\n;Nr1=5\r\nNr1=6\r\n") << "Nr1" << "0" << "6";
        QTest::newRow("Abschnitt endet am naechsten")
            << QByteArray("[Wissolant]\r\nNr=1\r\n[Anderes]\r\nNr1=5\r\n") << "Nr1" << "0" << "0";
        QTest::newRow("erster von doppelten Schluesseln")
            << QByteArray("[Wissolant]\r\nNr1=5\r\nNr1=6\r\n") << "Nr1" << "0" << "5";
        // Bytes that are not valid UTF-8 are read as Windows-1252, where 0xFC is ü and 0x80 is €;
        // valid UTF-8 in the next row is read as UTF-8.
        QTest::newRow("Windows-1252") << QByteArray("[Wissolant]\r\nNr2=J\xfcrgen \x80\r\n") << "Nr2" << "" << u"Jürgen €"_qs;
        QTest::newRow("UTF-8") << QByteArray("[Wissolant]\r\nNr2=J\xc3\xbcrgen\r\n") << "Nr2" << "" << u"Jürgen"_qs;
        QTest::newRow("UTF-8 mit BOM") << QByteArray("\xef\xbb\xbf[Wissolant]\r\nNr1=8\r\n") << "Nr1" << "0" << "8";
        // The explicit length keeps the embedded NUL, at which a plain string literal would end
        // the array; 20 bytes reach just past B, so this row also lacks a final line end.
        QTest::newRow("NUL-Zeichen fallen weg") << QByteArray("[Wissolant]\r\nNr2=A\0B\r\n", 20) << "Nr2" << "" << "AB";
        QTest::newRow("Standardwert wird getrimmt") << QByteArray() << "Nr2" << "  x  " << "x";
        // A header runs to its last ']', so "[Wissolant] ; alt [2019]" names no section we look
        // for, and only the second header counts.
        QTest::newRow("Abschnitt endet an der letzten Klammer")
            << QByteArray("[Wissolant] ; alt [2019]\r\nNr1=1\r\n[Wissolant]\r\nNr1=2\r\n") << "Nr1" << "0" << "2";
        QTest::newRow("Klammer im Abschnittsnamen")
            << QByteArray("[Wissolant]]\r\nNr1=1\r\n[Wissolant]\r\nNr1=2\r\n") << "Nr1" << "0" << "2";
        QTest::newRow("Text hinter der letzten Klammer")
            << QByteArray("[Wissolant] alt\r\nNr1=3\r\n") << "Nr1" << "0" << "3";
        // Ctrl-Z (0x1A) is dropped at the file's end and around headers, names and values.
        QTest::newRow("Strg-Z am Dateiende") << QByteArray("[Wissolant]\r\nNr1=9\x1a") << "Nr1" << "0" << "9";
        QTest::newRow("Strg-Z vor dem Abschnitt")
            << QByteArray("\x1a[Wissolant]\r\nNr1=7\r\n") << "Nr1" << "0" << "7";
        QTest::newRow("Strg-Z um Name und Wert")
            << QByteArray("[Wissolant]\x1a\r\n\x1aNr1\x1a=\x1a 6\x1a\r\n") << "Nr1" << "0" << "6";
        // The literal is split after \x1a because a hex escape would otherwise swallow the
        // following B; a Ctrl-Z inside a value is kept.
        QTest::newRow("Strg-Z mitten im Wert bleibt")
            << QByteArray("[Wissolant]\r\nNr2=A\x1a" "B\r\n") << "Nr2" << "" << "A\x1a" "B";
        const QString unicode = u"[Wissolant]\r\nNr1=500\r\nNr2=Jürgen\r\nNr=4\r\n"_qs;
        QTest::newRow("UTF-16 LE, Zahl") << utf16(unicode, false) << "Nr1" << "0" << "500";
        QTest::newRow("UTF-16 LE, Name") << utf16(unicode, false) << "Nr2" << "" << u"Jürgen"_qs;
        QTest::newRow("UTF-16 BE, Name") << utf16(unicode, true) << "Nr2" << "" << u"Jürgen"_qs;
        // A trailing odd byte after the UTF-16 text does not stop the other keys from being read.
        QTest::newRow("UTF-16 mit ungerader Laenge") << utf16(unicode, false) + 'x' << "Nr" << "" << "4";
        // A UTF-8 mark does not force UTF-8 decoding: the 0xFC byte still reads as Windows-1252,
        // and plain numbers are unaffected.
        QTest::newRow("UTF-8-Marke vor Windows-1252")
            << QByteArray("\xef\xbb\xbf[Wissolant]\r\nNr1=8\r\nNr2=J\xfcrgen\r\n") << "Nr2" << "" << u"Jürgen"_qs;
        QTest::newRow("UTF-8-Marke vor Windows-1252, Zahl")
            << QByteArray("\xef\xbb\xbf[Wissolant]\r\nNr1=8\r\nNr2=J\xfcrgen\r\n") << "Nr1" << "0" << "8";
        QTest::newRow("ueber 16 MiB") << riesig() << "Nr1" << "0" << "5";
        // The explicit length of 10 keeps the two NUL bytes; with no section found, the default
        // comes back.
        QTest::newRow("Binaerdaten") << QByteArray("\x01\xff\xfe[\x00\x00=\n\n", 10) << "Nr1" << "0" << "0";
    }
    // Besides the value, checks that reading neither changes the bytes nor creates a missing file.
    void lesen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, schluessel);
        QFETCH(QString, vorgabe);
        QFETCH(QString, erwartet);
        schreibe(datei);
        QCOMPARE(leseEintrag(pfad(), QStringLiteral("Wissolant"), schluessel, vorgabe), erwartet);
        QCOMPARE(inhalt(), datei.isNull() ? QByteArray() : datei); // reading never writes
        QCOMPARE(QFile::exists(pfad()), !datei.isNull());
    }

    // Only the first 999 characters of a 10000-character value come back.
    void langerWertWirdBei999Abgeschnitten()
    {
        schreibe("[Wissolant]\r\nNr2=" + QByteArray(10000, 'x') + "\r\n");
        QCOMPARE(leseEintrag(pfad(), "Wissolant", "Nr2", ""), QString(999, u'x'));
    }

    // Each row is the file before (null for none), the key and value passed to schreibeEintrag,
    // and the exact bytes expected after.
    void schreiben_data()
    {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QByteArray>("nachher");

        // A file that does not yet exist is created with a header and CR LF line ends.
        QTest::newRow("neue Datei") << QByteArray() << "Nr" << "1" << QByteArray("[Wissolant]\r\nNr=1\r\n");
        QTest::newRow("neuer Schluessel ans Ende des Abschnitts")
            << QByteArray("[Wissolant]\r\nNr=1\r\n") << "Nr1" << "235"
            << QByteArray("[Wissolant]\r\nNr=1\r\nNr1=235\r\n");
        QTest::newRow("vorhandener Schluessel auf seiner Zeile")
            << QByteArray("[Wissolant]\r\nNr=1\r\nNr1=235\r\nNr2=Gast\r\n") << "Nr" << "2"
            << QByteArray("[Wissolant]\r\nNr=2\r\nNr1=235\r\nNr2=Gast\r\n");
        // A missing section is appended after everything else, which stays byte for byte as it
        // was.
        QTest::newRow("Abschnitt fehlt, andere bleiben")
            << QByteArray("; Kommentar\r\n[Fremd]\r\na=b\r\n") << "Nr" << "1"
            << QByteArray("; Kommentar\r\n[Fremd]\r\na=b\r\n[Wissolant]\r\nNr=1\r\n");
        // The new key goes after the section's last key, ahead of the blank line before the next
        // section.
        QTest::newRow("vor dem naechsten Abschnitt einfuegen")
            << QByteArray("[Wissolant]\r\nNr=1\r\n\r\n[Fremd]\r\na=b\r\n") << "Nr2" << "Gast"
            << QByteArray("[Wissolant]\r\nNr=1\r\nNr2=Gast\r\n\r\n[Fremd]\r\na=b\r\n");
        QTest::newRow("Kommentare bleiben")
            << QByteArray("[Wissolant]\r\n; wichtig\r\nNr=1\r\n") << "Nr" << "5"
            << QByteArray("[Wissolant]\r\n; wichtig\r\nNr=5\r\n");
        // The matched line takes the key's spelling as passed, while the header keeps its own.
        QTest::newRow("Gross-Kleinschreibung trifft vorhandenen")
            << QByteArray("[WISSOLANT]\r\nNR1=3\r\n") << "Nr1" << "4" << QByteArray("[WISSOLANT]\r\nNr1=4\r\n");
        // The line end already used in the file is used for the rewritten line too.
        QTest::newRow("LF-Datei bleibt LF")
            << QByteArray("[Wissolant]\nNr=1\n") << "Nr" << "2" << QByteArray("[Wissolant]\nNr=2\n");
        QTest::newRow("fehlendes letztes Zeilenende")
            << QByteArray("[Wissolant]\r\nNr=1") << "Nr1" << "9" << QByteArray("[Wissolant]\r\nNr=1\r\nNr1=9\r\n");
        // What a rewrite in place killed after padding the file leaves behind.
        QTest::newRow("Auffuellung nach dem letzten Zeilenende faellt weg")
            << QByteArray("[Wissolant]\r\nNr=1\r\n   ") << "Nr" << "2" << QByteArray("[Wissolant]\r\nNr=2\r\n");
        // A CR LF pair in the value becomes one space, so "Anna\r\nNr1=99999" stays the value of
        // Nr2 and cannot add an Nr1 line.
        QTest::newRow("Zeilenumbruch im Wert bleibt auf einer Zeile")
            << QByteArray("[Wissolant]\r\nNr=1\r\n") << "Nr2" << "Anna\r\nNr1=99999"
            << QByteArray("[Wissolant]\r\nNr=1\r\nNr2=Anna Nr1=99999\r\n");
        // A new file is written as UTF-8 without a byte-order mark.
        QTest::newRow("Umlaute als UTF-8") << QByteArray() << "Nr2" << u"Jürgen ß €"_qs
                                           << QByteArray("[Wissolant]\r\nNr2=J\xc3\xbcrgen \xc3\x9f \xe2\x82\xac\r\n");
        // Any write turns a Windows-1252 file into UTF-8 throughout, even for lines the call did
        // not touch.
        QTest::newRow("Windows-1252-Datei wird lesbar umgeschrieben")
            << QByteArray("[Wissolant]\r\nNr2=J\xfcrgen\r\n") << "Nr" << "1"
            << QByteArray("[Wissolant]\r\nNr2=J\xc3\xbcrgen\r\nNr=1\r\n");
        QTest::newRow("Abschnitt endet an der letzten Klammer")
            << QByteArray("[Wissolant]]\r\nNr1=1\r\n[Wissolant]\r\nNr1=2\r\n") << "Nr1" << "3"
            << QByteArray("[Wissolant]]\r\nNr1=1\r\n[Wissolant]\r\nNr1=3\r\n");
        // A header whose last ']' follows a comment is not our section, so a new one is appended
        // and the old line is left alone.
        QTest::newRow("Kommentar hinter dem Abschnitt")
            << QByteArray("[Wissolant] ; alt [2019]\r\nNr1=1\r\n") << "Nr1" << "3"
            << QByteArray("[Wissolant] ; alt [2019]\r\nNr1=1\r\n[Wissolant]\r\nNr1=3\r\n");
        QTest::newRow("Strg-Z am Dateiende")
            << QByteArray("[Wissolant]\r\nNr1=9\x1a") << "Nr1" << "10" << QByteArray("[Wissolant]\r\nNr1=10\r\n");
        // A Ctrl-Z before the header is kept, while one at the very end is dropped in the row
        // above.
        QTest::newRow("Strg-Z vor dem Abschnitt")
            << QByteArray("\x1a[Wissolant]\r\nNr1=7\r\n") << "Nr1" << "8"
            << QByteArray("\x1a[Wissolant]\r\nNr1=8\r\n");
        // A Ctrl-Z on a line of its own stays the last line, gains a line end, and the new key
        // goes in front of it.
        QTest::newRow("Strg-Z-Zeile bleibt am Ende")
            << QByteArray("[Wissolant]\r\nNr=1\r\n\x1a") << "Nr1" << "5"
            << QByteArray("[Wissolant]\r\nNr=1\r\nNr1=5\r\n\x1a\r\n");
        const QString unicode = u"[Wissolant]\r\nNr1=500\r\nNr2=Jürgen\r\n"_qs;
        // A UTF-16 file keeps its byte order and mark after the rewrite.
        QTest::newRow("UTF-16 LE bleibt UTF-16 LE")
            << utf16(unicode, false) << "Nr1" << "600"
            << utf16(u"[Wissolant]\r\nNr1=600\r\nNr2=Jürgen\r\n"_qs, false);
        QTest::newRow("UTF-16 LE, neuer Schluessel")
            << utf16(unicode, false) << "Nr2" << u"Jörg €"_qs
            << utf16(u"[Wissolant]\r\nNr1=500\r\nNr2=Jörg €\r\n"_qs, false);
        QTest::newRow("UTF-16 BE bleibt UTF-16 BE")
            << utf16(unicode, true) << "Nr" << "4" << utf16(unicode + u"Nr=4\r\n"_qs, true);
        // The UTF-8 mark stays, but the Windows-1252 bytes behind it are rewritten as UTF-8.
        QTest::newRow("UTF-8-Marke vor Windows-1252")
            << QByteArray("\xef\xbb\xbf[Wissolant]\r\nNr2=J\xfcrgen\r\nNr1=1\r\n") << "Nr1" << "2"
            << QByteArray("\xef\xbb\xbf[Wissolant]\r\nNr2=J\xc3\xbcrgen\r\nNr1=2\r\n");
        QTest::newRow("UTF-8-Marke bleibt")
            << QByteArray("\xef\xbb\xbf[Wissolant]\r\nNr1=1\r\n") << "Nr1" << "2"
            << QByteArray("\xef\xbb\xbf[Wissolant]\r\nNr1=2\r\n");
        // A file over 16 MiB is left exactly as it was: Nr1 stays 5 and nothing is cut.
        QTest::newRow("ueber 16 MiB bleibt ganz") << riesig() << "Nr1" << "6" << riesig();
    }
    void schreiben()
    {
        QFETCH(QByteArray, vorher);
        QFETCH(QString, schluessel);
        QFETCH(QString, wert);
        QFETCH(QByteArray, nachher);
        schreibe(vorher);
        schreibeEintrag(pfad(), QStringLiteral("Wissolant"), schluessel, wert);
        QCOMPARE(inhalt(), nachher);
    }

    // The file as the first game ever played leaves it: attempt 1, lost by
    // "Gast" with 235 points.
    void ersteRundeErgibtGenauDieseDatei()
    {
        // Each call opens and rewrites the file on its own, so keys land in the order the calls
        // are made.
        schreibe(QByteArray());
        schreibeEintrag(pfad(), "Wissolant", "Nr", "1");
        schreibeEintrag(pfad(), "Wissolant", "Nr1", "235");
        schreibeEintrag(pfad(), "Wissolant", "Nr2", "Gast");
        QCOMPARE(inhalt(), QByteArray("[Wissolant]\r\nNr=1\r\nNr1=235\r\nNr2=Gast\r\n"));
    }

    // Names carrying '=', brackets or a leading ';' must come back as written, not be taken as a
    // key split, a header or a comment.
    void jederNameKommtUnveraendertZurueck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Umlaute") << u"Jörg Müßig"_qs;
        QTest::newRow("Eurozeichen") << u"€uro"_qs;
        QTest::newRow("Kyrillisch") << u"Ольга"_qs;
        QTest::newRow("Emoji") << u"Kim 🎲"_qs;
        QTest::newRow("Gleichheitszeichen") << u"a=b"_qs;
        QTest::newRow("eckige Klammern") << u"[Wissolant]"_qs;
        QTest::newRow("Semikolon") << u";x"_qs;
    }
    void jederNameKommtUnveraendertZurueck()
    {
        QFETCH(QString, name);
        schreibe(QByteArray());
        schreibeEintrag(pfad(), "Wissolant", "Nr2", name);
        // A second write rewrites the file again, so the name must survive being read back and
        // written out once more.
        schreibeEintrag(pfad(), "Wissolant", "Nr1", "12");
        QCOMPARE(leseEintrag(pfad(), "Wissolant", "Nr2", "unbekannt"), name);
        QCOMPARE(leseEintrag(pfad(), "Wissolant", "Nr1", "0"), QStringLiteral("12"));
    }

    void schreibfehlerBleibenStill()
    {
        // A directory where the file should be: nothing is written, nothing thrown.
        QTemporaryDir dir;
        const QString ordner = dir.filePath(QStringLiteral("Wissolant.wso"));
        QVERIFY(QDir().mkpath(ordner));
        // The path is a directory; the call must return without throwing and leave the directory
        // in place.
        schreibeEintrag(ordner, "Wissolant", "Nr", "1");
        QVERIFY(QFileInfo(ordner).isDir());
        // Reading a directory gives back the default.
        QCOMPARE(leseEintrag(ordner, "Wissolant", "Nr", "0"), QStringLiteral("0"));

        // A read-only file stays as it was.
        schreibe("[Wissolant]\r\nNr=1\r\n");
        QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::ReadUser);
        schreibeEintrag(pfad(), "Wissolant", "Nr", "2");
        // Write permission is restored before the check so the shared file does not stay read-only
        // for later cases.
        QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(inhalt(), QByteArray("[Wissolant]\r\nNr=1\r\n"));
    }

    void ohneNul_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("leer") << QString() << QString();
        QTest::newRow("nur NUL") << QString(3, QChar(0)) << QString();
        // The length is given because the literal contains NULs; all three are removed, leaving
        // abc.
        QTest::newRow("gemischt") << QString::fromUtf16(u"a\0b\0\0c", 6) << QStringLiteral("abc");
        QTest::newRow("ohne NUL") << QStringLiteral("Gast") << QStringLiteral("Gast");
    }
    void ohneNul()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        // The leading :: reaches the free function, which the slot of the same name would
        // otherwise hide.
        QCOMPARE(::ohneNul(text), erwartet);
    }
};

// Runs every slot with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestIniDatei)
#include "tst_inidatei.moc"
