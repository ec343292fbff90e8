// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Title pictures of the fifteen tasks, one look per task.

#include "bildtafel.h"
#include "bausteine.h"
#include "saatzufall.h"

#include <cmath>

using namespace gestaltung;
using grafik::Schrift;

namespace {

// Two lines, the longer one widest, centred in the area.
QPainterPath zweiZeilen(Schrift s, const QString &a, const QString &b, const QRectF &r, double sperrung = 0)
{
    // Both lines are built with the same size argument, 200, so their widths can be compared
    // directly. The common width is taken before either line is moved.
    QPainterPath oben = grafik::text(s, a, 200, sperrung);
    QPainterPath unten = grafik::text(s, b, 200, sperrung);
    const double breite = std::max(oben.boundingRect().width(), unten.boundingRect().width());
    // Each line is moved so that its box starts at half the spare width. With widths 800 and 400,
    // breite is 800: the long line lands at x 0 and the short one at x 200. The lower line also
    // drops 210 units (200 * 1.05) below the upper line's origin.
    oben.translate((breite - oben.boundingRect().width()) / 2 - oben.boundingRect().left(), 0);
    unten.translate((breite - unten.boundingRect().width()) / 2 - unten.boundingRect().left(), 200 * 1.05);
    // Both lines go into one path so that grafik::eingepasst fits them as a single shape. This
    // keeps their relative size and spacing.
    QPainterPath beide = oben;
    beide.addPath(unten);
    return grafik::eingepasst(beide, r);
}

QRectF innen(const QImage &b, double rx, double ry)
{
    const QRectF f = flaeche(b);
    return f.adjusted(f.width() * rx, f.height() * ry, -f.width() * rx, -f.height() * ry);
}

// Paints a vertical gradient over the whole image, from oben at the top row to unten at the bottom
// row.
void einfarbig(QImage &b, const QColor &oben, const QColor &unten)
{
    QPainter p(&b);
    QLinearGradient g(0, 0, 0, b.height());
    g.setColorAt(0, oben);
    g.setColorAt(1, unten);
    p.fillRect(flaeche(b), g);
}

void aufgabe01(QImage &b)
{
    fuellen(b, Qt::black);
    const QPainterPath t = zweiZeilen(Schrift::SansFettKursiv, QStringLiteral("Ganz Normale"), QStringLiteral("Frage"), innen(b, 0.1, 0.12));
    Schriftstil s;
    s.oben = QColor(255, 120, 90);
    s.unten = QColor(190, 0, 0);
    s.kontur = QColor(255, 200, 190);
    s.strich = 3;
    s.glanz = QColor(255, 0, 0, 230);
    s.glanzRadius = 36;
    s.glanzStaerke = 2.0;
    zeichneSchrift(b, t, s);
}

void aufgabe02(QImage &b)
{
    fuellen(b, Qt::black);
    const QRectF f = flaeche(b);
    // The oval is inset 8 px because the 8 px rim pen at 152 is centred on the outline and reaches
    // 4 px outward.
    const QRectF o = f.adjusted(8, 8, -8, -8);
    {
        // The wall is drawn into its own image first so that, when copied in, it can be clipped to
        // the oval.
        QImage mauer = grafik::leer(b.size());
        Zufall z(QStringLiteral("aufgabe02"));
        grafik::ziegelmauer(mauer, z, f);
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath ovalpfad;
        ovalpfad.addEllipse(o);
        // The clip covers both the wall and the darkening gradient. It is switched off at 151 so
        // the rim stroke is not cut in half at the outline.
        p.setClipPath(ovalpfad);
        p.drawImage(0, 0, mauer);
        // darken towards the rim so the oval looks rounded
        QRadialGradient g(o.center(), o.width() / 2);
        g.setColorAt(0.6, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(f, g);
        p.setClipping(false);
        p.setPen(QPen(QColor(90, 40, 20), 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o);
    }
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Der Partner"), innen(b, 0.15, 0.3), 4);
    Schriftstil s;
    s.oben = QColor(255, 120, 255);
    s.unten = QColor(190, 0, 190);
    s.kontur = QColor(255, 255, 255);
    s.strich = 8;
    s.schatten = QColor(0, 0, 0, 220);
    s.schattenVersatz = QPointF(7, 7);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void aufgabe03(QImage &b)
{
    Zufall z(QStringLiteral("aufgabe03"));
    // The sky is drawn straight into b with a Zufall built from the picture's name, then the title
    // goes on top.
    grafik::sternenhimmel(b, z, QColor(0, 0, 40), QColor(10, 20, 100), 260);
    const QPainterPath t = zweiZeilen(Schrift::SansFett, QStringLiteral("Guinness"), QStringLiteral("Rekord"), innen(b, 0.14, 0.12), 4);
    Schriftstil s;
    s.oben = QColor(170, 255, 140);
    s.unten = QColor(0, 150, 30);
    s.kontur = QColor(0, 40, 0);
    s.strich = 5;
    s.glanz = QColor(60, 255, 60, 110);
    s.glanzRadius = 24;
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void aufgabe04(QImage &b)
{
    fuellen(b, Qt::white);
    {
        // faint film strip along top and bottom
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        // The strip is 10% of the image height. The holes are 0.6h wide, spaced every 1.1h,
        // starting 0.4h in. At height 390, h is 39, giving 23.4 x 19.5 holes every 42.9 px from x
        // 15.6.
        const double h = b.height() * 0.1, w = b.width();
        for (double y : {0.0, b.height() - h}) {
            p.fillRect(QRectF(0, y, w, h), QColor(40, 40, 40));
            for (double x = h * 0.4; x < w; x += h * 1.1)
                p.fillRect(QRectF(x, y + h * 0.25, h * 0.6, h * 0.5), QColor(250, 250, 250));
        }
    }
    // This title has no Schriftstil because its gradient runs left to right across the text box.
    // verlauf only runs top to bottom.
    const QPainterPath t = textIn(Schrift::SansFettKursiv, QStringLiteral("Fotoaction"), innen(b, 0.07, 0.25), 2);
    const QRectF r = t.boundingRect();
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(230, 0, 0));
    g.setColorAt(0.5, QColor(255, 120, 0));
    g.setColorAt(1, QColor(255, 230, 0));
    // The shadow goes onto b before the painter is opened and before the lettering, so the letters
    // lie over it.
    grafik::schatten(b, t, QPointF(6, 6), 8, QColor(0, 0, 0, 110));
    QPainter p(&b);
    grafik::schriftzug(p, t, g, QColor(90, 0, 0), 5);
}

void aufgabe05(QImage &b)
{
    fuellen(b, Qt::black);
    const QRectF f = flaeche(b);
    {
        // a lightning zigzag behind the letters
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        QPolygonF blitz;
        // Thirteen points run from 3% to 97% of the width. Even k sits at 70% of the height and
        // odd k at 30%, giving 7 low and 6 high corners.
        for (int k = 0; k <= 12; ++k)
            blitz << QPointF(f.width() * (0.03 + 0.94 * k / 12.0), f.height() * (k % 2 ? 0.3 : 0.7));
        p.setPen(QPen(QColor(120, 90, 0), 10, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawPolyline(blitz);
    }
    // each letter jumps up or down and leans the other way: a zigzag line of letters
    const QString zeichen = QStringLiteral("ABCXYZ");
    QPainterPath t;
    double x = 0;
    // Each letter gets its own transform. QTransform applies the last call first, so the glyph
    // centre moves to the origin, turns by ±12°, then goes to its slot, 30 units up or down. Slots
    // advance by box width plus 22.
    for (int i = 0; i < zeichen.size(); ++i) {
        QPainterPath g = grafik::text(Schrift::SansFett, zeichen.mid(i, 1), 200);
        const QRectF r = g.boundingRect();
        QTransform tr;
        tr.translate(x + r.width() / 2, (i % 2 ? 30 : -30));
        tr.rotate(i % 2 ? -12 : 12);
        tr.translate(-r.center().x(), -r.center().y());
        t.addPath(tr.map(g));
        x += r.width() + 22;
    }
    // Tilted letters can overlap. Under the default odd-even rule the overlapping parts of two
    // letters would cancel into holes.
    t.setFillRule(Qt::WindingFill);
    // The letters are fitted only after layout, so the jumps and tilts scale together with them.
    t = grafik::eingepasst(t, innen(b, 0.07, 0.14));
    Schriftstil s;
    s.oben = QColor(255, 255, 170);
    s.unten = QColor(245, 190, 0);
    s.kontur = QColor(110, 50, 0);
    s.strich = 5;
    s.glanz = QColor(255, 220, 0, 130);
    s.glanzRadius = 22;
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void aufgabe06(QImage &b)
{
    einfarbig(b, QColor(0, 10, 70), QColor(0, 0, 30));
    {
        // circuit-board lines
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        Zufall z(QStringLiteral("aufgabe06"));
        p.setPen(QPen(QColor(40, 90, 200, 120), 3));
        // There are 26 traces. Each runs sideways up to 120 px from a random start, then bends to
        // an end up to 50 across and 80 up or down, where a pad is drawn with the same pen as
        // outline.
        for (int i = 0; i < 26; ++i) {
            QPointF a(z.zwischen(0, b.width()), z.zwischen(0, b.height()));
            QPointF m(a.x() + z.zwischen(-120, 120), a.y());
            QPointF e(m.x() + z.zwischen(-50, 50), m.y() + z.zwischen(-80, 80));
            p.drawPolyline(QPolygonF{a, m, e});
            p.setBrush(QColor(80, 140, 255, 160));
            p.drawEllipse(e, 5, 5);
        }
    }
    const QPainterPath t = textIn(Schrift::DejaVuFett, QStringLiteral("Computer@Frage"), innen(b, 0.06, 0.3));
    Schriftstil s;
    s.oben = QColor(200, 255, 255);
    s.unten = QColor(60, 200, 255);
    s.kontur = QColor(0, 0, 40);
    s.strich = 5;
    s.glanz = QColor(0, 200, 255, 150);
    s.glanzRadius = 18;
    zeichneSchrift(b, t, s);
}

void aufgabe07(QImage &b)
{
    einfarbig(b, QColor(220, 20, 20), QColor(120, 0, 0));
    const QPainterPath t = textIn(Schrift::SerifFett, QStringLiteral("Jeopardy"), innen(b, 0.1, 0.25), 3);
    Schriftstil s;
    s.oben = QColor(255, 255, 255);
    s.unten = QColor(255, 210, 90);
    s.kontur = QColor(40, 0, 0);
    s.strich = 7;
    s.schatten = QColor(0, 0, 0, 200);
    s.schattenVersatz = QPointF(8, 8);
    zeichneSchrift(b, t, s);
}

void aufgabe08(QImage &b)
{
    einfarbig(b, QColor(0, 150, 150), QColor(0, 80, 90));
    const QPainterPath t = textIn(Schrift::Lobster, QStringLiteral("Werbung"), innen(b, 0.12, 0.2));
    Schriftstil s;
    s.oben = QColor(255, 200, 60);
    s.unten = QColor(240, 100, 0);
    s.kontur = QColor(60, 20, 0);
    s.strich = 6;
    s.schatten = QColor(0, 30, 30, 200);
    s.schattenVersatz = QPointF(7, 7);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void aufgabe09(QImage &b)
{
    // Orange gradient ground with a row of paw prints behind the purple title.
    einfarbig(b, QColor(255, 170, 40), QColor(230, 110, 0));
    {
        // paw prints
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 70, 0, 110));
        Zufall z(QStringLiteral("aufgabe09"));
        for (int i = 0; i < 9; ++i) {
            // There are nine paws, alternating between 85% and 13% of the height, from 6% to 94%
            // of the width in 11% steps. r is 5% of the height.
            const QPointF m(b.width() * (0.06 + 0.11 * i), b.height() * (i % 2 ? 0.85 : 0.13));
            const double r = b.height() * 0.05;
            p.drawEllipse(m, r * 1.2, r);
            for (int k = 0; k < 4; ++k)
                p.drawEllipse(m + QPointF((k - 1.5) * r * 0.8, -r * (k == 0 || k == 3 ? 1.1 : 1.6)), r * 0.35, r * 0.45);
        }
    }
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Tierworld"), innen(b, 0.1, 0.26), 3);
    Schriftstil s;
    s.oben = QColor(190, 90, 255);
    s.unten = QColor(90, 0, 140);
    s.kontur = QColor(255, 240, 220);
    s.strich = 6;
    s.schatten = QColor(80, 30, 0, 180);
    s.schattenVersatz = QPointF(6, 6);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void aufgabe10(QImage &b)
{
    einfarbig(b, QColor(80, 210, 80), QColor(0, 110, 30));
    // Same build as the other single-line titles: text fitted into a band inset 10% by 25%, then a
    // shadowed, sheened Schriftstil.
    const QPainterPath t = textIn(Schrift::SansFettKursiv, QStringLiteral("Tipptime"), innen(b, 0.1, 0.25), 3);
    Schriftstil s;
    s.oben = QColor(100, 160, 255);
    s.unten = QColor(0, 20, 170);
    s.kontur = QColor(255, 255, 255);
    s.strich = 6;
    s.schatten = QColor(0, 50, 0, 200);
    s.schattenVersatz = QPointF(6, 6);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void aufgabe11(QImage &b)
{
    fuellen(b, Qt::black);
    {
        QPainter p(&b);
        grafik::oval(p, flaeche(b).adjusted(6, 6, -6, -6), QColor(255, 255, 255), QColor(200, 205, 215), QColor(120, 120, 130), 6);
    }
    const QPainterPath t = zweiZeilen(Schrift::SerifFett, QStringLiteral("Sport"), QStringLiteral("ist Mord"), innen(b, 0.22, 0.18), 3);
    Schriftstil s;
    s.oben = QColor(255, 235, 120);
    s.unten = QColor(190, 120, 0);
    s.kontur = QColor(100, 60, 0);
    s.strich = 5;
    s.schatten = QColor(0, 0, 0, 100);
    s.schattenVersatz = QPointF(5, 5);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void aufgabe12(QImage &b)
{
    einfarbig(b, QColor(190, 225, 255), QColor(120, 180, 245));
    const QPainterPath t = textIn(Schrift::Lobster, QStringLiteral("Reimtime"), innen(b, 0.12, 0.2));
    Schriftstil s;
    s.oben = QColor(255, 170, 220);
    s.unten = QColor(230, 60, 150);
    s.kontur = QColor(120, 0, 70);
    s.strich = 5;
    s.schatten = QColor(20, 40, 100, 150);
    s.schattenVersatz = QPointF(6, 6);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void aufgabe13(QImage &b)
{
    einfarbig(b, QColor(110, 220, 90), QColor(20, 120, 30));
    QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("What's wrong"), innen(b, 0.08, 0.32), 3);
    // lay the line over an arch
    const QRectF r = t.boundingRect();
    // halbe is half the text width and cx its middle. hub scales with the image height but only
    // adds a constant shift of 0.3 * hub downward.
    const double cx = r.center().x(), halbe = r.width() / 2, hub = b.height() * 0.22;
    t = grafik::verbogen(t, [=](QPointF q) {
        // u turns each x into an angle of up to ±0.55 rad. The radius halbe / sin(0.55) makes the
        // ends of the centre line keep their original width. Points above the centre line get a
        // larger radius, so letter tops spread and bottoms close.
        const double u = (q.x() - cx) / halbe; // -1 .. 1
        const double winkel = u * 0.55;
        const double radius = halbe / std::sin(0.55);
        const double tiefe = q.y() - r.center().y();
        // The middle stays at 0.3 * hub below the original centre, and the ends drop by radius(1 -
        // cos 0.55). With halbe 300 the radius is about 574, so the ends sit about 85 lower and
        // the line forms an arch.
        return QPointF(cx + (radius - tiefe) * std::sin(winkel),
                       r.center().y() + hub * 0.6 + radius - (radius - tiefe) * std::cos(winkel) - hub * 0.3);
    });
    // Bending changes the text's size and shape, so it is fitted again into a larger area.
    t = grafik::eingepasst(t, innen(b, 0.07, 0.12));
    Schriftstil s;
    s.oben = QColor(110, 170, 255);
    s.unten = QColor(0, 20, 160);
    s.kontur = QColor(255, 255, 255);
    s.strich = 6;
    s.schatten = QColor(0, 50, 0, 200);
    s.schattenVersatz = QPointF(6, 6);
    zeichneSchrift(b, t, s);
}

// Shared by tasks 14 and 15, which differ only in glow colour. A wide glow and a tighter one 30%
// lighter surround near-black letters that have no contour or shadow.
void unmoeglich(QImage &b, const QColor &glut)
{
    fuellen(b, Qt::black);
    const QPainterPath t = zweiZeilen(Schrift::SansFett, QStringLiteral("Die unmögliche"), QStringLiteral("Frage"), innen(b, 0.1, 0.14), 3);
    grafik::leuchten(b, t, glut, 40, 2.5, 10);
    grafik::leuchten(b, t, glut.lighter(130), 10, 1.5, 6);
    Schriftstil s;
    s.oben = QColor(40, 40, 45);
    s.unten = QColor(0, 0, 0);
    zeichneSchrift(b, t, s);
}

} // namespace

// Each entry gives the file name, logical size and drawing function. aufgabe14 and aufgabe15 bind
// their glow colour in lambdas. The names match the strings some functions use for their Zufall.
std::vector<Bildauftrag> aufgabenbilder()
{
    return {
        {QStringLiteral("aufgabe01"), {491, 183}, aufgabe01},
        {QStringLiteral("aufgabe02"), {478, 204}, aufgabe02},
        {QStringLiteral("aufgabe03"), {424, 195}, aufgabe03},
        {QStringLiteral("aufgabe04"), {424, 195}, aufgabe04},
        {QStringLiteral("aufgabe05"), {424, 195}, aufgabe05},
        {QStringLiteral("aufgabe06"), {470, 195}, aufgabe06},
        {QStringLiteral("aufgabe07"), {473, 199}, aufgabe07},
        {QStringLiteral("aufgabe08"), {470, 195}, aufgabe08},
        {QStringLiteral("aufgabe09"), {470, 195}, aufgabe09},
        {QStringLiteral("aufgabe10"), {424, 195}, aufgabe10},
        {QStringLiteral("aufgabe11"), {446, 196}, aufgabe11},
        {QStringLiteral("aufgabe12"), {470, 195}, aufgabe12},
        {QStringLiteral("aufgabe13"), {424, 195}, aufgabe13},
        {QStringLiteral("aufgabe14"), {478, 196}, [](QImage &b) { unmoeglich(b, QColor(30, 110, 255)); }},
        {QStringLiteral("aufgabe15"), {470, 196}, [](QImage &b) { unmoeglich(b, QColor(255, 20, 0)); }},
    };
}
