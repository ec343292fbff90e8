#include "IniDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr int MaxWertLaenge = 999;
// A settings file is three short lines; anything far larger is not ours to parse whole.
constexpr qint64 MaxDateiGroesse = 16 * 1024 * 1024;

// Code page 1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t Cp1252Mitte[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

struct Gelesen
{
    QStringList zeilen;
    QString zeilenende = QStringLiteral("\r\n");
};

Gelesen zerlege(const QString &inhalt)
{
    Gelesen g;
    if (inhalt.isEmpty())
        return g;
    const qsizetype erstesEnde = inhalt.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (erstesEnde >= 0) {
        if (inhalt.at(erstesEnde) == u'\n')
            g.zeilenende = QStringLiteral("\n");
        else if (erstesEnde + 1 < inhalt.size() && inhalt.at(erstesEnde + 1) == u'\n')
            g.zeilenende = QStringLiteral("\r\n");
        else
            g.zeilenende = QStringLiteral("\r");
    }
    QString normal = inhalt;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    g.zeilen = normal.split(u'\n');
    if (!g.zeilen.isEmpty() && g.zeilen.last().isEmpty())
        g.zeilen.removeLast(); // the final line end, not an empty line
    return g;
}

// Name of the section if `zeile` is a section header.
bool istAbschnitt(const QString &zeile, QString *name)
{
    const QString t = zeile.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const qsizetype zu = t.indexOf(u']');
    if (zu < 0)
        return false;
    *name = t.mid(1, zu - 1).trimmed();
    return true;
}

bool istKommentar(const QString &zeile)
{
    const QString t = zeile.trimmed();
    return t.startsWith(u';') || t.startsWith(u'#');
}

// Key and raw value if `zeile` is a key line.
bool istSchluessel(const QString &zeile, QString *schluessel, QString *wert)
{
    if (istKommentar(zeile))
        return false;
    const qsizetype gleich = zeile.indexOf(u'=');
    if (gleich < 0)
        return false;
    *schluessel = zeile.left(gleich).trimmed();
    *wert = zeile.mid(gleich + 1);
    return !schluessel->isEmpty();
}

bool gleicherName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString ohneAnfuehrung(const QString &wert)
{
    const QString t = wert.trimmed();
    if (t.size() >= 2 && (t.front() == u'"' || t.front() == u'\'') && t.back() == t.front())
        return t.mid(1, t.size() - 2);
    return t;
}

bool liesDatei(const QString &pfad, QString *inhalt)
{
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return false;
    // read(max) would reserve the whole 16 MB for every three-line file.
    const QByteArray bytes = datei.size() <= MaxDateiGroesse ? datei.readAll() : datei.read(MaxDateiGroesse);
    *inhalt = ini::dekodiere(bytes);
    return true;
}

// Index of the header line of section `abschnitt`, or -1.
qsizetype findeAbschnitt(const QStringList &zeilen, const QString &abschnitt)
{
    QString name;
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (istAbschnitt(zeilen[i], &name) && gleicherName(name, abschnitt))
            return i;
    return -1;
}

QString einzeilig(QString wert)
{
    // A raw line break would end the value and turn the rest into a line of its own.
    wert.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    wert.replace(u'\r', u' ');
    wert.replace(u'\n', u' ');
    return RemoveNulChars(wert);
}

} // namespace

QString ini::dekodiere(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    text.clear();
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(Cp1252Mitte[b - 0x80]) : QChar(b));
    }
    return text;
}

QString RemoveNulChars(const QString &Text)
{
    QString ergebnis;
    ergebnis.reserve(Text.size());
    for (const QChar c : Text)
        if (c != QChar(0))
            ergebnis.append(c);
    return ergebnis;
}

QString GetINISetting(const QString &Filename, const QString &Key, const QString &Setting,
                      const QString &Default)
{
    QString wert = Default;
    QString inhalt;
    if (liesDatei(Filename, &inhalt)) {
        const QStringList zeilen = zerlege(inhalt).zeilen;
        const qsizetype kopf = findeAbschnitt(zeilen, Key);
        if (kopf >= 0) {
            QString name, schluessel, roh;
            for (qsizetype i = kopf + 1; i < zeilen.size() && !istAbschnitt(zeilen[i], &name); ++i) {
                if (istSchluessel(zeilen[i], &schluessel, &roh) && gleicherName(schluessel, Setting)) {
                    wert = ohneAnfuehrung(roh);
                    break;
                }
            }
        }
    }
    return RemoveNulChars(wert.left(MaxWertLaenge).trimmed());
}

void SaveINISetting(const QString &Filename, const QString &Key, const QString &Setting,
                    const QString &Value)
{
    const QFileInfo info(Filename);
    // A read-only file stays as the user left it, whoever runs the game (the
    // owner's write bit counts, since root may write anything).
    if (info.exists()
        && (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        return;

    // Two running copies of the game must not interleave read and write, or
    // one of them would put back a key the other has just changed.
    QLockFile sperre(Filename + QStringLiteral(".lock"));
    sperre.setStaleLockTime(10000);
    const bool gesperrt = sperre.tryLock(3000);

    QString inhalt;
    if (info.exists() && !liesDatei(Filename, &inhalt))
        return; // unreadable: never replace what we could not read
    Gelesen g = zerlege(inhalt);
    QStringList &zeilen = g.zeilen;

    const QString neueZeile = Setting + u'=' + einzeilig(Value);
    const qsizetype kopf = findeAbschnitt(zeilen, Key);
    if (kopf < 0) {
        zeilen.append(u'[' + Key + u']');
        zeilen.append(neueZeile);
    } else {
        qsizetype ende = kopf + 1; // first line after the section
        qsizetype letzteInhalt = kopf; // last non-blank line of the section
        bool ersetzt = false;
        QString name, schluessel, roh;
        for (; ende < zeilen.size() && !istAbschnitt(zeilen[ende], &name); ++ende) {
            if (!zeilen[ende].trimmed().isEmpty())
                letzteInhalt = ende;
            if (!ersetzt && istSchluessel(zeilen[ende], &schluessel, &roh)
                && gleicherName(schluessel, Setting)) {
                zeilen[ende] = neueZeile;
                ersetzt = true;
            }
        }
        if (!ersetzt)
            zeilen.insert(letzteInhalt + 1, neueZeile);
    }

    QSaveFile datei(Filename);
    datei.setDirectWriteFallback(false);
    if (!datei.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = (zeilen.join(g.zeilenende) + g.zeilenende).toUtf8();
    // The bytes only reach the disk when the buffer is flushed, and QSaveFile
    // would still put an empty file in place if that fails (disk full): check
    // the flush and cancel, so the old file stays.
    if (datei.write(bytes) != bytes.size() || !datei.flush())
        datei.cancelWriting();
    datei.commit(); // on failure the old file stays in place; nothing is reported
    if (gesperrt)
        sperre.unlock();
}
