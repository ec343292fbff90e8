// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FragenkatalogDatei.h"

#include <QFile>
#include <QRegularExpression>

namespace Fragenkatalog {

QString eingebauterText()
{
    QFile datei(QStringLiteral(":/fragen/fragenkatalog.txt"));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

namespace {

const QRegularExpression kopfMuster(QStringLiteral(R"(^Aufgabe (\d+), Nr\. (\d+)$)"));
const QRegularExpression antwortMuster(QStringLiteral(R"(^([* ]) ([A-H]) (\S.*)$)"));
const QRegularExpression fotoMuster(QStringLiteral(R"(^Foto (\d+)(:.*)?$)"));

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
        if (e.frage.Antworten.isEmpty()) {
            melde(e.zeile, QStringLiteral("keine Antworten"));
            return;
        }
        if (e.markiert < 0) {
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
        if (const auto kopf = kopfMuster.match(zeile); kopf.hasMatch()) {
            abschliessen();
            e = Eintrag{};
            e.frage.Aufgabe = kopf.captured(1).toInt();
            e.frage.Kennung = kopf.captured(2).toInt();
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
            e.frage.Fragetext = zeile;
            frageGelesen = true;
            continue;
        }
        if (const auto foto = fotoMuster.match(zeile); foto.hasMatch() && e.frage.Antworten.isEmpty()) {
            e.frage.Foto = foto.captured(1).toInt();
            continue;
        }
        const auto antwort = antwortMuster.match(zeile);
        if (!antwort.hasMatch()) {
            melde(nr, QStringLiteral("unverständliche Zeile: ") + zeile);
            gueltig = false;
            continue;
        }
        const QChar erwartet(char16_t(u'A' + e.frage.Antworten.size()));
        if (antwort.captured(2) != erwartet) {
            melde(nr, QStringLiteral("Antwort %1 erwartet").arg(erwartet));
            gueltig = false;
        }
        if (antwort.captured(1) == QLatin1String("*")) {
            if (e.markiert >= 0) {
                melde(nr, QStringLiteral("mehr als eine Antwort markiert"));
                gueltig = false;
            }
            e.markiert = int(e.frage.Antworten.size());
        }
        e.frage.Antworten << antwort.captured(3);
    }
    abschliessen();
    return ergebnis;
}

} // namespace Fragenkatalog
