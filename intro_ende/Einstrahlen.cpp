// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Einstrahlen.h"

#include "Ausblenden.h"
#include "Twips.h"

#include <QPainter>

void Einstrahlen(const QImage &bild, qint16 strahlX, qint16 strahlY, qint16 zielLinks, qint16 zielOben,
                 const QString &farbe, Strahlenziel &fenster)
{
    const double W = bild.width();
    const double H = bild.height();
    const QPoint start(strahlX, strahlY);
    const auto loeschFarbe = [&farbe] { return farbeAusBgr(farbe.toUInt()); };

    for (int j = 0; j <= rundeGerade(W); ++j) {
        for (int i = 0; i <= H; ++i) {
            // The column and the row just past the box hold no pixel; their
            // rays are painted over below anyway.
            const QRgb c = (j < W && i < H) ? bild.pixel(j, i) : loeschFarbe();
            fenster.linie(start, QPoint(zielLinks + j, zielOben + i), c);
        }
        fenster.linie(start, QPoint(zielLinks + j, zielOben + static_cast<int>(H)), loeschFarbe());
    }
    for (int j = 0; j <= rundeGerade(H); ++j)
        fenster.linie(start, QPoint(zielLinks + static_cast<int>(W), zielOben + j), loeschFarbe());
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
