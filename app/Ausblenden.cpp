// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ausblenden.h"

#include "Zufall.h"

#include <cmath>
#include <vector>

// Halves go to the even neighbour under the default mode, e.g. 2.5 gives 2 and 3.5 gives 4.
int rundeGerade(double wert)
{
    // The default rounding mode of the floating-point unit is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(wert));
}

namespace {

void fuelleBlock(Zeichenflaeche &Pic, int c, int r, int w, int h)
{
    Pic.fuellen(c * w, r * h, (c + 1) * w, (r + 1) * h);
}

} // namespace

// Paints in the background colour and restores the drawing colour at the end; Blocks is clamped to
// 5..100 and written back, and a Stil other than 2, 4 or 5 paints nothing.
void Ausblenden(Aufzeichnung &Pic, qint16 &Stil, qint16 &Blocks, Zufall &zufall)
{
    const QRgb gespeichert = Pic.zeichenFarbe();
    Pic.setzeZeichenFarbe(Pic.hintergrund());

    if (Blocks < 5)
        Blocks = 5;
    if (Blocks > 100)
        Blocks = 100;

    // Rounded block size, e.g. 505 / 80 = 6.3125 gives 6, so the loops run to Blocks inclusive to
    // cover the rest of the surface.
    const qint16 w = static_cast<qint16>(rundeGerade(static_cast<double>(Pic.innenBreite()) / Blocks));
    const qint16 h = static_cast<qint16>(rundeGerade(static_cast<double>(Pic.innenHoehe()) / Blocks));

    switch (Stil) {
    case 5:
        // Fills a square from (k, k) to Blocks - k + 1, growing outward as k falls; Blocks 100
        // goes from k = 50 to 0, with Blocks + 1 pauses before each fill.
        for (int k = rundeGerade(Blocks / 2.0); k >= 0; --k) {
            for (int n = 0; n <= Blocks; ++n)
                Pic.pumpen();
            Pic.fuellen(k * w, k * h, (Blocks - k + 1) * w, (Blocks - k + 1) * h);
        }
        break;
    case 2:
        // Column by column, with one pause after each block and one more after each column.
        for (int c = 0; c <= Blocks; ++c) {
            for (int r = 0; r <= Blocks; ++r) {
                fuelleBlock(Pic, c, r, w, h);
                Pic.pumpen();
            }
            Pic.pumpen();
        }
        break;
    case 4: {
        const int seite = Blocks + 1;
        // One flag per block of a (Blocks + 1)-square grid, so a block is filled at most once.
        std::vector<quint8> belegt(static_cast<std::size_t>(seite * seite), 0);
        qint16 fehlgriffe = 0;
        for (;;) {
            const int x = static_cast<int>(Blocks * zufall.next());
            const int y = static_cast<int>(Blocks * zufall.next());
            quint8 &zelle = belegt[static_cast<std::size_t>(x * seite + y)];
            if (zelle) {
                // Drawing stops after Blocks * 10 hits in a row on cells already filled.
                if (++fehlgriffe == Blocks * 10)
                    break;
                continue;
            }
            fehlgriffe = 0;
            zelle = 1;
            fuelleBlock(Pic, x, y, w, h);
            Pic.pumpen();
        }
        // Whatever the draws missed, and the row and column past the last
        // block, go in one sweep.
        Pic.fuellen(0, 0, Pic.innenBreite(), Pic.innenHoehe());
        break;
    }
    default:
        break;
    }

    Pic.setzeZeichenFarbe(gespeichert);
}

// Takes size and colours from the template, so the dissolve computes the same blocks as it would
// on the real surface.
Aufzeichnung::Aufzeichnung(const Zeichenflaeche &vorlage)
    : m_breite(vorlage.innenBreite())
    , m_hoehe(vorlage.innenHoehe())
    , m_hintergrund(vorlage.hintergrund())
    , m_zeichenFarbe(vorlage.zeichenFarbe())
{
}

void Aufzeichnung::setzeZeichenFarbe(QRgb farbe)
{
    m_zeichenFarbe = farbe;
    m_schritte.append(Schritt{Schritt::Farbe, farbe});
}

void Aufzeichnung::fuellen(int x1, int y1, int x2, int y2)
{
    // The fill keeps the colour current when it was recorded.
    m_schritte.append(Schritt{Schritt::Fuellen, m_zeichenFarbe, x1, y1, x2, y2});
}

void Aufzeichnung::pumpen()
{
    m_schritte.append(Schritt{Schritt::Pumpen});
}

// Replays from index ab and returns the index just past the first pause at or beyond mindestens,
// or the step count, which Abspieler then treats as steps done.
qsizetype Aufzeichnung::abspielen(Zeichenflaeche &ziel, qsizetype ab, qsizetype mindestens) const
{
    qsizetype i = ab;
    while (i < m_schritte.size()) {
        const Schritt &s = m_schritte[i++];
        switch (s.art) {
        case Schritt::Farbe:
            ziel.setzeZeichenFarbe(s.farbe);
            break;
        case Schritt::Fuellen:
            ziel.fuellen(s.x1, s.y1, s.x2, s.y2);
            break;
        case Schritt::Pumpen:
            // The pause itself is the return to the event loop.
            if (i >= mindestens)
                return i;
            break;
        }
    }
    return i;
}
