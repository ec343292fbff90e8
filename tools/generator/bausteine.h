// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small building blocks used by several picture families.

#include "grafik.h"

namespace gestaltung {

using grafik::Schrift;

// The whole image in its own pixels, with its origin at 0, 0.
inline QRectF flaeche(const QImage &b) { return QRectF(0, 0, b.width(), b.height()); }

// Fills with c including its alpha, replacing whatever was there.
inline void fuellen(QImage &b, const QColor &c) { b.fill(c.rgba()); }

inline QPainterPath textIn(Schrift s, const QString &t, const QRectF &r, double sperrung = 0)
{
    // Builds the text at size argument 200 and lets grafik::eingepasst fit it into r.
    return grafik::eingepasst(grafik::text(s, t, 200, sperrung), r);
}

// Vertical gradient over the height of the path.
inline QLinearGradient verlauf(const QPainterPath &p, const QColor &oben, const QColor &unten)
{
    // The gradient spans the path's own box, so each path gets its full colour range wherever it
    // sits.
    const QRectF r = p.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, oben);
    g.setColorAt(1, unten);
    return g;
}

// Glow and shadow stay off while their colour is fully transparent, since zeichneSchrift tests
// their alpha.
struct Schriftstil
{
    QColor oben, unten;           // fill gradient
    QColor kontur = Qt::transparent;
    double strich = 0;            // contour width in pixels
    QColor glanz = Qt::transparent;
    int glanzRadius = 0;
    double glanzStaerke = 1.0;
    QColor schatten = Qt::transparent;
    QPointF schattenVersatz{0, 0};
    bool spitzlicht = false;      // pale sheen over the upper half
};

inline void zeichneSchrift(QImage &b, const QPainterPath &pfad, const Schriftstil &s)
{
    // Shadow and glow are drawn before the fill so the letters cover them. The shadow's size
    // argument is strich * 1.5 + 3, at least 2. strich 5 gives 10, and strich 0 gives 3.
    if (s.schatten.alpha() > 0)
        grafik::schatten(b, pfad, s.schattenVersatz, std::max(2, int(s.strich * 1.5) + 3), s.schatten);
    if (s.glanz.alpha() > 0)
        grafik::leuchten(b, pfad, s.glanz, s.glanzRadius, s.glanzStaerke, s.strich * 2);
    QPainter p(&b);
    grafik::schriftzug(p, pfad, verlauf(pfad, s.oben, s.unten), s.kontur, s.strich);
    // The sheen is the part of the letters inside a box over the top 45%, padded 5 px. It fades
    // from alpha 150 to 20.
    if (s.spitzlicht) {
        const QRectF r = pfad.boundingRect();
        QPainterPath oberhalb;
        oberhalb.addRect(QRectF(r.left() - 5, r.top() - 5, r.width() + 10, r.height() * 0.45 + 5));
        QLinearGradient g(r.topLeft(), QPointF(r.left(), r.top() + r.height() * 0.45));
        g.setColorAt(0, QColor(255, 255, 255, 150));
        g.setColorAt(1, QColor(255, 255, 255, 20));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(pfad.intersected(oberhalb));
    }
}

} // namespace gestaltung
