// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ausblenden.h"

#include "Zufall.h"

#include <cmath>
#include <vector>

int rundeGerade(double wert)
{
    // The default rounding mode of the floating-point unit is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(wert));
}

namespace {

void fuelleBlock(Zeichenflaeche &flaeche, int c, int r, int w, int h)
{
    flaeche.fuellen(c * w, r * h, (c + 1) * w, (r + 1) * h);
}

} // namespace

void Ausblenden(Aufzeichnung &flaeche, qint16 stil, qint16 &blocks, Zufall &zufall)
{
    // The caller's drawing colour is kept here and set back at the end, so only the fills in
    // between use the back colour.
    const QRgb gespeichert = flaeche.zeichenFarbe();
    flaeche.setzeZeichenFarbe(flaeche.hintergrund());

    if (blocks < 5)
        blocks = 5;
    if (blocks > 100)
        blocks = 100;

    // Block size comes from the inner box: a width of 1000 with 8 blocks gives 125, and 1010 with
    // 20 gives 50.5, which rounds to 50.
    const qint16 w = static_cast<qint16>(rundeGerade(static_cast<double>(flaeche.innenBreite()) / blocks));
    const qint16 h = static_cast<qint16>(rundeGerade(static_cast<double>(flaeche.innenHoehe()) / blocks));

    switch (stil) {
    case 5:
        // Each square runs from block k to block blocks − k + 1 on both axes: with 10 blocks, k
        // starts at 5 (blocks 5 to 6) and ends at 0 (the whole grid up to block 11), and blocks +
        // 1 pumps come before each square.
        for (int k = rundeGerade(blocks / 2.0); k >= 0; --k) {
            for (int n = 0; n <= blocks; ++n)
                flaeche.pumpen();
            flaeche.fuellen(k * w, k * h, (blocks - k + 1) * w, (blocks - k + 1) * h);
        }
        break;
    case 2:
        // The erase goes column by column, with a pump after every block and one more at the end
        // of each column.
        for (int c = 0; c <= blocks; ++c) {
            for (int r = 0; r <= blocks; ++r) {
                fuelleBlock(flaeche, c, r, w, h);
                flaeche.pumpen();
            }
            flaeche.pumpen();
        }
        break;
    case 4: {
        const int seite = blocks + 1;
        std::vector<quint8> belegt(static_cast<std::size_t>(seite * seite), 0);
        qint16 fehlgriffe = 0;
        for (;;) {
            const int x = static_cast<int>(blocks * zufall.next());
            const int y = static_cast<int>(blocks * zufall.next());
            quint8 &zelle = belegt[static_cast<std::size_t>(x * seite + y)];
            if (zelle) {
                // The random picks end after blocks × 10 misses in a row, and each hit sets the
                // count back to zero, so 20 blocks allow 200 repeats.
                if (++fehlgriffe == blocks * 10)
                    break;
                continue;
            }
            fehlgriffe = 0;
            zelle = 1;
            fuelleBlock(flaeche, x, y, w, h);
            flaeche.pumpen();
        }
        // Whatever the draws missed, and the row and column past the last
        // block, go in one sweep.
        flaeche.fuellen(0, 0, flaeche.innenBreite(), flaeche.innenHoehe());
        break;
    }
    default:
        break;
    }

    flaeche.setzeZeichenFarbe(gespeichert);
}

// Only the size and colours are taken from the template; nothing is drawn on it.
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
    // A colour change is a step of its own, and each fill also stores the colour it was made in.
    m_schritte.append(Schritt{Schritt::Farbe, farbe});
}

void Aufzeichnung::fuellen(int x1, int y1, int x2, int y2)
{
    m_schritte.append(Schritt{Schritt::Fuellen, m_zeichenFarbe, x1, y1, x2, y2});
}

void Aufzeichnung::pumpen()
{
    m_schritte.append(Schritt{Schritt::Pumpen});
}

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
