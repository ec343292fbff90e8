// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniText.h"

#include <algorithm>

#include <QStringDecoder>

namespace {

// Code page 1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t Cp1252Mitte[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

const QByteArray Utf8Marke("\xef\xbb\xbf");

QString cp1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(b >= 0x80 && b < 0xA0 ? QChar(Cp1252Mitte[b - 0x80]) : QChar(b));
    }
    return text;
}

// Unit by unit, so that even a lone surrogate goes back to the same bytes.
QString utf16(QByteArrayView bytes, bool bigEndian)
{
    QString text;
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        text.append(QChar(bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a)));
    }
    return text;
}

QByteArray alsUtf16(const QString &text, bool bigEndian)
{
    QByteArray bytes(bigEndian ? "\xfe\xff" : "\xff\xfe");
    bytes.reserve(2 + 2 * text.size());
    for (const QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xff);
        bytes.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return bytes;
}

QString utf8OderCp1252(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    return utf8.hasError() ? cp1252(bytes) : text;
}

ini::Text zeilenAus(const QString &inhalt)
{
    ini::Text t;
    if (inhalt.isEmpty())
        return t;
    for (qsizetype i = 0; i < inhalt.size(); ++i) {
        if (inhalt[i] == u'\n') {
            t.zeilenende = QStringLiteral("\n");
            break;
        }
        if (inhalt[i] == u'\r') {
            t.zeilenende = i + 1 < inhalt.size() && inhalt[i + 1] == u'\n' ? QStringLiteral("\r\n")
                                                                           : QStringLiteral("\r");
            break;
        }
    }
    QString normal = inhalt;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    t.zeilen = normal.split(u'\n');
    // Nothing but blanks after the last line end is the padding a rewrite in
    // place leaves when it is cut short, not a line: kept, it would be
    // written back as one and stay in the file for good.
    if (t.zeilen.size() > 1 && std::all_of(t.zeilen.last().cbegin(), t.zeilen.last().cend(),
                                           [](QChar c) { return c == u' '; }))
        t.zeilen.last().clear();
    if (t.zeilen.last().isEmpty())
        t.zeilen.removeLast(); // the final line end, not an empty line
    return t;
}

// Name of the section if `zeile` is a section header. The name runs to the
// last ']' of the line, so a ']' inside it or a comment that holds one does
// not end it early.
bool istAbschnitt(const QString &zeile, QString *name)
{
    const QString t = ini::stutze(zeile);
    if (!t.startsWith(u'['))
        return false;
    const qsizetype zu = t.lastIndexOf(u']');
    if (zu < 0)
        return false;
    *name = ini::stutze(QStringView(t).mid(1, zu - 1));
    return true;
}

bool istKommentar(const QString &zeile)
{
    const QString t = ini::stutze(zeile);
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
    *schluessel = ini::stutze(QStringView(zeile).left(gleich));
    *wert = zeile.mid(gleich + 1);
    return !schluessel->isEmpty();
}

bool gleicherName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString ohneAnfuehrung(const QString &wert)
{
    const QString t = ini::stutze(wert);
    if (t.size() >= 2 && (t.front() == u'"' || t.front() == u'\'') && t.back() == t.front())
        return t.mid(1, t.size() - 2);
    return t;
}

qsizetype findeAbschnitt(const QStringList &zeilen, const QString &abschnitt)
{
    QString name;
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (istAbschnitt(zeilen[i], &name) && gleicherName(name, abschnitt))
            return i;
    return -1;
}

} // namespace

bool ini::istLeer(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == QChar(0x1A);
}

QString ini::stutze(QStringView s)
{
    qsizetype von = 0, bis = s.size();
    while (von < bis && istLeer(s[von]))
        ++von;
    while (bis > von && istLeer(s[bis - 1]))
        --bis;
    return s.mid(von, bis - von).toString();
}

ini::Text ini::zerlege(const QByteArray &bytes)
{
    Text t;
    Kodierung k = Kodierung::Utf8;
    QString inhalt;
    if (bytes.startsWith("\xff\xfe")) {
        k = Kodierung::Utf16Le;
        inhalt = utf16(QByteArrayView(bytes).sliced(2), false);
    } else if (bytes.startsWith("\xfe\xff")) {
        k = Kodierung::Utf16Be;
        inhalt = utf16(QByteArrayView(bytes).sliced(2), true);
    } else if (bytes.startsWith(Utf8Marke)) {
        // A mark in front of text that is not UTF-8 after all is still a mark.
        k = Kodierung::Utf8MitMarke;
        inhalt = utf8OderCp1252(QByteArrayView(bytes).sliced(Utf8Marke.size()));
    } else {
        inhalt = utf8OderCp1252(bytes);
    }
    t = zeilenAus(inhalt);
    t.kodierung = k;
    return t;
}

QByteArray ini::baue(const Text &text)
{
    const QString inhalt = text.zeilen.isEmpty() ? QString() : text.zeilen.join(text.zeilenende) + text.zeilenende;
    switch (text.kodierung) {
    case Kodierung::Utf16Le:
        return alsUtf16(inhalt, false);
    case Kodierung::Utf16Be:
        return alsUtf16(inhalt, true);
    case Kodierung::Utf8MitMarke:
        return Utf8Marke + inhalt.toUtf8();
    case Kodierung::Utf8:
        break;
    }
    return inhalt.toUtf8();
}

QString ini::wert(const Text &text, const QString &abschnitt, const QString &schluessel)
{
    const qsizetype kopf = findeAbschnitt(text.zeilen, abschnitt);
    if (kopf < 0)
        return {};
    QString name, gefunden, roh;
    for (qsizetype i = kopf + 1; i < text.zeilen.size() && !istAbschnitt(text.zeilen[i], &name); ++i)
        if (istSchluessel(text.zeilen[i], &gefunden, &roh) && gleicherName(gefunden, schluessel)) {
            const QString w = ohneAnfuehrung(roh);
            return w.isNull() ? QStringLiteral("") : w; // present but empty is not missing
        }
    return {};
}

void ini::setze(Text &text, const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    QStringList &zeilen = text.zeilen;
    const QString neueZeile = schluessel + u'=' + wert;
    const qsizetype kopf = findeAbschnitt(zeilen, abschnitt);
    if (kopf < 0) {
        zeilen.append(u'[' + abschnitt + u']');
        zeilen.append(neueZeile);
        return;
    }
    qsizetype letzteInhalt = kopf; // last non-blank line of the section
    QString name, gefunden, roh;
    for (qsizetype i = kopf + 1; i < zeilen.size() && !istAbschnitt(zeilen[i], &name); ++i) {
        if (istSchluessel(zeilen[i], &gefunden, &roh) && gleicherName(gefunden, schluessel)) {
            zeilen[i] = neueZeile;
            return;
        }
        if (!stutze(zeilen[i]).isEmpty())
            letzteInhalt = i;
    }
    zeilen.insert(letzteInhalt + 1, neueZeile);
}
