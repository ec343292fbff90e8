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

void Strahlenbuch::zeichne(QImage &ziel, qsizetype ab, qsizetype bis) const
{
    QPainter p(&ziel);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen stift(Qt::black, 0);
    for (qsizetype n = ab; n < bis; ++n) {
        const Linie &l = m_linien[n];
        stift.setColor(QColor(l.farbe));
        p.setPen(stift);
        p.drawLine(l.vonX, l.vonY, l.nachX, l.nachY);
    }
}
