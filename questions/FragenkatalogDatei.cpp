// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FragenkatalogDatei.h"

#include <QFile>
#include <QStringView>

namespace Fragenkatalog {

QString eingebauterText()
{
    QFile datei(QStringLiteral(":/fragen/fragenkatalog.txt"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

namespace {

// The three line shapes are matched by hand: a pattern engine would be
// loaded for three fixed shapes and stay in memory for the whole game.

// End of the run of ASCII digits that starts at ab, or -1 when there is none.
qsizetype ziffernBis(QStringView s, qsizetype ab)
{
    qsizetype i = ab;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9')
        ++i;
    return i > ab ? i : -1;
}

bool leerraum(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// "Aufgabe <Zahl>, Nr. <Zahl>"
bool istKopf(QStringView s, int *aufgabe, int *kennung)
{
    constexpr QStringView anfang = u"Aufgabe ";
    constexpr QStringView mitte = u", Nr. ";
    if (!s.startsWith(anfang))
        return false;
    const qsizetype ende1 = ziffernBis(s, anfang.size());
    if (ende1 < 0 || !s.mid(ende1).startsWith(mitte))
        return false;
    if (ziffernBis(s, ende1 + mitte.size()) != s.size())
        return false;
    *aufgabe = s.mid(anfang.size(), ende1 - anfang.size()).toInt();
    *kennung = s.mid(ende1 + mitte.size()).toInt();
    return true;
}

// "Foto <Zahl>", or "Foto <Zahl>:" and a note
bool istFoto(QStringView s, int *foto)
{
    constexpr QStringView anfang = u"Foto ";
    if (!s.startsWith(anfang))
        return false;
    const qsizetype ende = ziffernBis(s, anfang.size());
    if (ende < 0 || (ende < s.size() && s[ende] != u':'))
        return false;
    *foto = s.mid(anfang.size(), ende - anfang.size()).toInt();
    return true;
}

// "* B Text" or "  B Text": the mark, the letter, and a text that does not
// start with white space
bool istAntwort(QStringView s, bool *markiert, QChar *buchstabe, QString *text)
{
    if (s.size() < 5 || (s[0] != u'*' && s[0] != u' ') || s[1] != u' ' || s[2] < u'A' || s[2] > u'H'
        || s[3] != u' ' || leerraum(s[4]))
        return false;
    *markiert = s[0] == u'*';
    *buchstabe = s[2];
    *text = s.mid(4).toString();
    return true;
}

QString ort(int zeile) { return QStringLiteral("Zeile %1: ").arg(zeile); }

} // namespace

std::vector<Eintrag> lies(const QString& text, QStringList* fehler)
{
    std::vector<Eintrag> ergebnis;
    auto melde = [&](int zeile, const QString& was) {
        if (fehler)
            *fehler << ort(zeile) + was;
    };

    bool offen = false;      // a header was read and its block is not finished
    bool gueltig = true;     // the open block has no fault so far
    bool frageGelesen = false;
    bool verirrt = false;    // inside stray text that was reported already
    Eintrag e;

    auto abschliessen = [&] {
        if (!offen)
            return;
        offen = false;
        if (!gueltig)                    // already reported
            return;
        if (!frageGelesen) {
            melde(e.zeile, QStringLiteral("Fragetext fehlt"));
            return;
        }
        if (e.frage.antworten.isEmpty()) {
            melde(e.zeile, QStringLiteral("keine Antworten"));
            return;
        }
        if (e.frage.richtig < 0) {
            melde(e.zeile, QStringLiteral("keine Antwort mit * als richtig markiert"));
            return;
        }
        ergebnis.push_back(e);
    };

    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        QString zeile = zeilen.at(i);
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const int nr = i + 1;
        if (zeile.startsWith(QLatin1Char('#')))
            continue;
        if (zeile.trimmed().isEmpty()) {
            verirrt = false;
            abschliessen();
            continue;
        }
        if (int aufgabe = 0, kennung = 0; istKopf(zeile, &aufgabe, &kennung)) {
            abschliessen();
            e = Eintrag{};
            e.frage.aufgabe = aufgabe;
            e.frage.kennung = kennung;
            e.zeile = nr;
            offen = true;
            verirrt = false;
            gueltig = true;
            frageGelesen = false;
            continue;
        }
        if (!offen) {
            if (!verirrt)
                melde(nr, QStringLiteral("Text außerhalb eines Datensatzes"));
            verirrt = true;
            continue;
        }
        if (!frageGelesen) {
            e.frage.text = zeile;
            frageGelesen = true;
            continue;
        }
        if (int foto = 0; e.frage.antworten.isEmpty() && istFoto(zeile, &foto)) {
            e.frage.foto = foto;
            continue;
        }
        bool markiert = false;
        QChar buchstabe;
        QString antwort;
        if (!istAntwort(zeile, &markiert, &buchstabe, &antwort)) {
            melde(nr, QStringLiteral("unverständliche Zeile: ") + zeile);
            gueltig = false;
            continue;
        }
        const QChar erwartet(char16_t(u'A' + e.frage.antworten.size()));
        if (buchstabe != erwartet) {
            melde(nr, QStringLiteral("Antwort %1 erwartet").arg(erwartet));
            gueltig = false;
        }
        if (markiert) {
            if (e.frage.richtig >= 0) {
                melde(nr, QStringLiteral("mehr als eine Antwort markiert"));
                gueltig = false;
            }
            e.frage.richtig = int(e.frage.antworten.size());
        }
        e.frage.antworten << antwort;
    }
    abschliessen();
    return ergebnis;
}

} // namespace Fragenkatalog
