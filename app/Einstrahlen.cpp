// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Einstrahlen.h"

#include "Ausblenden.h"
#include "Twips.h"

#include <QPainter>

void Einstrahlen(const QImage &Bild, qint16 &StrahlX, qint16 &StrahlY, qint16 &ZielLinks, qint16 &ZielOben,
                 QString &Farbe, Strahlenziel &Fenster)
{
    const double W = Bild.width();
    const double H = Bild.height();
    const QPoint start(StrahlX, StrahlY);
    const auto loeschFarbe = [&Farbe] { return farbeAusBgr(Farbe.toUInt()); };

    for (int j = 0; j <= rundeGerade(W); ++j) {
        for (int i = 0; i <= H; ++i) {
            // The column and the row just past the box hold no pixel; their
            // rays are painted over below anyway.
            const QRgb c = (j < W && i < H) ? Bild.pixel(j, i) : loeschFarbe();
            Fenster.linie(start, QPoint(ZielLinks + j, ZielOben + i), c);
        }
        Fenster.linie(start, QPoint(ZielLinks + j, ZielOben + static_cast<int>(H)), loeschFarbe());
    }
    for (int j = 0; j <= rundeGerade(H); ++j)
        Fenster.linie(start, QPoint(ZielLinks + static_cast<int>(W), ZielOben + j), loeschFarbe());
}

Strahlenstrecke::Strahlenstrecke(QPainter *maler, qsizetype ab, qsizetype bis)
    : m_maler(maler)
    , m_stift(Qt::black, 0) // one pixel wide, whatever the painter's scale
    , m_ab(ab)
    , m_bis(bis)
{
}

void Strahlenstrecke::linie(QPoint von, QPoint nach, QRgb farbe)
{
    const qsizetype n = m_n++;
    if (n < m_ab || n >= m_bis || !m_maler)
        return;
    m_stift.setColor(QColor(farbe));
    m_maler->setPen(m_stift);
    m_maler->drawLine(von, nach);
}
