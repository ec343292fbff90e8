// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Antwortfeld.h"

#include "Bauteile.h"
#include "Fenster.h"

using namespace gestaltung;

namespace {

// The photographs, shown at their own size.
constexpr Bildplatz Fotos[] = {
    {7920, 3720, 2250, 3075, false}, {7800, 3600, 2580, 3225, false}, {7800, 3840, 2400, 2895, false},
    {8040, 3720, 1995, 3060, false}, {8160, 4080, 1800, 2205, false}, {8160, 4080, 1860, 2235, false},
    {8160, 3720, 1845, 3090, false}, {8040, 3840, 2070, 2610, false}, {8040, 3960, 2235, 2430, false},
    {7920, 3840, 2400, 2490, false}, {8040, 3840, 2175, 2760, false}, {7800, 3840, 2610, 2775, false},
    {7800, 3600, 2625, 3090, false}, {8160, 3840, 2010, 2505, false}, {7920, 3720, 1785, 3045, false},
    {8160, 3840, 2040, 2565, false}, {8160, 3840, 2130, 2595, false}, {8160, 3840, 2040, 2535, false},
    {8520, 4080, 1500, 1950, false}, {8040, 3960, 2205, 2340, false},
};

// Left and top edge of an answer button, in twips. Every button has the same width and height.
struct Antwortplatz
{
    int l, o;
};

// Design places; the layout picks move them before they are first shown.
constexpr Antwortplatz Antwortplaetze[] = {
    {1560, 4320}, {4320, 4320}, {1920, 5400}, {4320, 5400},
    {120, 4800},  {7920, 4800}, {120, 4320},  {120, 5400},
};

// Builds foto1..foto20 from the files foto01..foto20, each at its own place from Fotos. All start
// hidden until zeigeFoto picks one. The static_assert keeps the table and the array the same
// length.
std::array<Bild *, 20> baueFotos(QWidget *fenster)
{
    static_assert(std::size(Fotos) == 20);
    std::array<Bild *, 20> fotos{};
    for (int i = 0; i < int(fotos.size()); ++i) {
        fotos[i] = bauteile::nummeriertesBild(fenster, "foto", "foto", i + 1, Fotos[i]);
        fotos[i]->hide();
    }
    return fotos;
}

// Names the buttons antwortA, antwortB and so on. Each starts at its design place with the label
// "A:", "B:", and so on. Every button begins hidden and disabled, so nothing can be clicked before
// zeigeKnoepfe opens it.
KnopfLayout::Antworten baueAntworten(QWidget *fenster)
{
    KnopfLayout::Antworten antworten{};
    for (int i = 0; i < int(antworten.size()); ++i) {
        auto *k = new Knopf(fenster);
        k->setObjectName(QStringLiteral("antwort%1").arg(QLatin1Char(char('A' + i))));
        twips::setze(k, Antwortplaetze[i].l, Antwortplaetze[i].o, 2295, 615);
        k->setFont(arial(9.75));
        k->setFarbe(QColor(farbeAusBgr(Cyan)));
        k->setText(QStringLiteral("%1:").arg(QLatin1Char(char('A' + i))));
        k->hide();
        k->setEnabled(false);
        antworten[i] = k;
    }
    return antworten;
}

// Answers are shown letter for letter; a '&' must not turn into an access key.
QString alsBeschriftung(const QString &antwort)
{
    // Works on a copy, because QString::replace changes the string in place. For example, "A&B"
    // becomes "A&&B", which the button shows as "A&B".
    QString t = antwort;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

// Members are built in their declaration order: the photos, then the message line, then the
// buttons.
Antwortfeld::Antwortfeld(QWidget *fenster)
    : QObject(fenster)
    , fotos(baueFotos(fenster))
    , meldung(fenster::label(fenster, "meldung", 1920, 2640, 6375, 1575, 15.75, MeldungFarbe, QString(),
                             Qt::AlignHCenter))
    , antworten(baueAntworten(fenster))
{
}

void Antwortfeld::zeigeMeldung(const QString &text)
{
    meldung->setText(text);
}

void Antwortfeld::zeigeFrage(const QString &frage, const QStringList &texte)
{
    // The question goes to the message line. Answer i goes to button i, and buttons past the end
    // of the list keep their earlier text.
    meldung->setText(frage);
    for (int i = 0; i < texte.size(); ++i)
        antworten[i]->setText(alsBeschriftung(texte.at(i)));
}

void Antwortfeld::zeigeKnoepfe(int sichtbar, int bedienbar)
{
    for (int i = 0; i < int(antworten.size()); ++i) {
        // Bit i of each mask belongs to button i. For example, sichtbar 15 (binary 1111) with
        // bedienbar 0 shows A..D but leaves them disabled.
        antworten[i]->setVisible(sichtbar & (1 << i));
        antworten[i]->setEnabled(bedienbar & (1 << i));
    }
}

void Antwortfeld::zeigeFoto(int foto)
{
    // Counts from 1, so zeigeFoto(3) shows fotos[2] and hides the rest. 0, or any number past 20,
    // hides all of them.
    for (int n = 1; n <= int(fotos.size()); ++n)
        fotos[n - 1]->setVisible(n == foto);
}

void Antwortfeld::ordneInnen(int wahl)
{
    KnopfLayout::ordneInnen(antworten, wahl);
}

void Antwortfeld::ordneAussen(int wahl)
{
    KnopfLayout::ordneAussen(antworten, wahl);
}
