// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Theme decorations, the window icon, the mouse pointers and the cheats
// window's small picture of the start screen.

#include "bildtafel.h"
#include "bausteine.h"
#include "saatzufall.h"

#include <cmath>

using namespace gestaltung;
using grafik::Schrift;

// Painters for start-screen pieces, declared here so that cheatsScreenshot can draw each piece
// into its own image.
void zeichneLogo(QImage &b);
void zeichneStartknopf(QImage &b);
void zeichneSpielInfosKnopf(QImage &b);
void zeichneHighscore(QImage &b);
void zeichneInfos(QImage &b);

namespace {

// A painter whose unit is one pixel of the 32-pixel design, centred on the image.
struct Feder
{
    QPainter p;
    // Scales the painter so the image width spans einheit units, then centres the einheit-high
    // square vertically. For example, a 32×33 image gets s = 1 and moves down 0.5 pixels. The
    // painter stays active on b until the Feder is destroyed.
    explicit Feder(QImage &b, double einheit = 32.0) : p(&b)
    {
        p.setRenderHint(QPainter::Antialiasing);
        const double s = b.width() / einheit;
        p.translate(0, (b.height() - einheit * s) / 2);
        p.scale(s, s);
    }
    // Lets drawing code write f->drawPath(...) as though f were the painter itself.
    QPainter *operator->() { return &p; }
};

// Round caps and joins keep small outlines free of sharp spikes at the corners.
QPen linie(const QColor &c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The highlight sits 0.35r left and 0.4r above the centre, with a radius of 1.3r, so shapes look
// like balls lit from the upper left.
QRadialGradient kugel(QPointF mitte, double r, const QColor &hell, const QColor &dunkel)
{
    QRadialGradient g(mitte - QPointF(r * 0.35, r * 0.4), r * 1.3);
    g.setColorAt(0, hell);
    g.setColorAt(1, dunkel);
    return g;
}

void weihnachtsmann(QImage &b)
{
    // Later shapes cover earlier ones. The brim, drawn after the face and beard, hides the hat's
    // lower edge and the top of the face. The moustache reuses the beard's pen and brush.
    Feder f(b);
    // hat
    QPainterPath muetze;
    muetze.moveTo(6, 12);
    muetze.cubicTo(8, 2, 20, 0, 27, 7);
    muetze.lineTo(26, 12);
    muetze.closeSubpath();
    f->setPen(linie(QColor(90, 0, 0), 0.8));
    f->setBrush(kugel(QPointF(14, 6), 10, QColor(255, 70, 60), QColor(150, 0, 0)));
    f->drawPath(muetze);
    f->setBrush(kugel(QPointF(27.5, 8), 2.5, Qt::white, QColor(200, 200, 210)));
    f->setPen(linie(QColor(150, 150, 160), 0.5));
    f->drawEllipse(QPointF(27.5, 8.5), 2.6, 2.6);
    // face
    f->setPen(linie(QColor(120, 60, 40), 0.6));
    f->setBrush(kugel(QPointF(16, 16), 7, QColor(255, 220, 190), QColor(230, 160, 130)));
    f->drawEllipse(QPointF(16, 16), 7.5, 6.5);
    // beard
    QPainterPath bart;
    bart.moveTo(7.5, 16);
    bart.cubicTo(7, 24, 11, 31.5, 16, 31.5);
    bart.cubicTo(21, 31.5, 25, 24, 24.5, 16);
    bart.cubicTo(22, 21, 10, 21, 7.5, 16);
    f->setPen(linie(QColor(170, 170, 180), 0.6));
    f->setBrush(kugel(QPointF(16, 24), 8, Qt::white, QColor(215, 215, 225)));
    f->drawPath(bart);
    // moustache
    f->drawEllipse(QPointF(13.5, 20), 3, 1.6);
    f->drawEllipse(QPointF(18.5, 20), 3, 1.6);
    // brim
    f->setBrush(kugel(QPointF(16, 12), 10, Qt::white, QColor(210, 210, 220)));
    f->drawRoundedRect(QRectF(5, 10.5, 22, 4), 2, 2);
    // eyes, cheeks, nose
    f->setPen(Qt::NoPen);
    f->setBrush(QColor(255, 120, 120, 150));
    f->drawEllipse(QPointF(11.5, 18), 1.6, 1.2);
    f->drawEllipse(QPointF(20.5, 18), 1.6, 1.2);
    f->setBrush(QColor(30, 20, 20));
    f->drawEllipse(QPointF(13, 16.2), 0.9, 1.1);
    f->drawEllipse(QPointF(19, 16.2), 0.9, 1.1);
    f->setBrush(kugel(QPointF(16, 18.3), 1.6, QColor(255, 150, 140), QColor(220, 80, 70)));
    f->drawEllipse(QPointF(16, 18.4), 1.5, 1.3);
}

void schneemann(QImage &b)
{
    // The lower body is drawn before the head, so the head overlaps it. The scarf then covers the
    // neck seam.
    Feder f(b);
    f->setPen(linie(QColor(120, 140, 170), 0.6));
    f->setBrush(kugel(QPointF(16, 24), 7.5, Qt::white, QColor(190, 210, 235)));
    f->drawEllipse(QPointF(16, 24.5), 7.5, 7);
    f->setBrush(kugel(QPointF(16, 13), 5.5, Qt::white, QColor(190, 210, 235)));
    f->drawEllipse(QPointF(16, 13.5), 5.3, 5.1);
    // scarf
    f->setPen(linie(QColor(110, 0, 0), 0.5));
    f->setBrush(QColor(220, 30, 30));
    f->drawRoundedRect(QRectF(10.5, 17.3, 11, 2.4), 1.2, 1.2);
    f->drawRoundedRect(QRectF(18, 18.5, 2.4, 6), 1, 1);
    // hat
    f->setPen(linie(QColor(60, 60, 60), 0.4));
    f->setBrush(QColor(25, 25, 30));
    f->drawRect(QRectF(11.5, 2, 9, 7));
    f->drawRect(QRectF(9, 8.6, 14, 1.6));
    f->setBrush(QColor(200, 20, 20));
    f->drawRect(QRectF(11.5, 7, 9, 1.5));
    // face and buttons
    f->setPen(Qt::NoPen);
    f->setBrush(QColor(20, 20, 20));
    f->drawEllipse(QPointF(14, 12.3), 0.8, 0.8);
    f->drawEllipse(QPointF(18, 12.3), 0.8, 0.8);
    // Three buttons spaced three units apart down the lower body.
    for (double y : {22.0, 25.0, 28.0})
        f->drawEllipse(QPointF(16, y), 0.8, 0.8);
    QPainterPath nase;
    nase.moveTo(16, 13.5);
    nase.lineTo(21, 14.6);
    nase.lineTo(16, 15.2);
    nase.closeSubpath();
    f->setBrush(QColor(255, 130, 20));
    f->drawPath(nase);
    // twig arms
    f->setPen(linie(QColor(110, 70, 30), 1));
    f->drawLine(QPointF(9, 22), QPointF(3, 17));
    f->drawLine(QPointF(4.5, 18.2), QPointF(3.5, 15.5));
    f->drawLine(QPointF(23, 22), QPointF(29, 17));
    f->drawLine(QPointF(27.5, 18.2), QPointF(29, 15.5));
}

void zuckerstange(QImage &b)
{
    Feder f(b);
    QPainterPath stange;
    stange.moveTo(19, 30);
    stange.lineTo(19, 10);
    stange.arcTo(QRectF(9, 4, 10, 10), 0, 180);
    stange.lineTo(9, 12);
    // white body, red stripes clipped to it
    f->setPen(linie(QColor(150, 150, 150), 5.4));
    f->setBrush(Qt::NoBrush);
    f->drawPath(stange);
    f->setPen(linie(Qt::white, 4.4));
    f->drawPath(stange);
    // The stroker builds the white stroke's outline at the same width. Clipping to it keeps the
    // diagonal stripes on the cane's body.
    QPainterPathStroker st;
    st.setWidth(4.4);
    st.setCapStyle(Qt::RoundCap);
    const QPainterPath koerper = st.createStroke(stange);
    f->setClipPath(koerper);
    f->setPen(linie(QColor(220, 0, 20), 1.6));
    // One stripe every 3.2 units. Each line drops 16 units across the full width, and the range of
    // k covers the whole shaft and hook.
    for (double k = -10; k < 40; k += 3.2)
        f->drawLine(QPointF(0, k + 10), QPointF(32, k - 6));
    // Clipping is switched off so the bow can be drawn outside the cane.
    f->setClipping(false);
    // green bow
    f->setPen(linie(QColor(0, 80, 0), 0.5));
    f->setBrush(QColor(20, 170, 40));
    // Two loops, each a curve leaving and returning near (19, 17.5), plus two ribbon tails hanging
    // below.
    QPainterPath schleife;
    schleife.moveTo(19, 17);
    schleife.cubicTo(13, 12, 12, 21, 19, 18);
    schleife.moveTo(19, 17);
    schleife.cubicTo(25, 12, 26, 21, 19, 18);
    schleife.moveTo(18.6, 18);
    schleife.lineTo(16, 24);
    schleife.lineTo(18, 23.2);
    schleife.lineTo(19.2, 18);
    schleife.moveTo(19.4, 18);
    schleife.lineTo(22.5, 23.5);
    schleife.lineTo(20.6, 23);
    schleife.lineTo(19, 18.2);
    f->drawPath(schleife);
    f->setBrush(QColor(10, 120, 30));
    f->drawEllipse(QPointF(19, 17.5), 1.3, 1.2);
}

void geschenk(QImage &b)
{
    Feder f(b);
    f->setPen(linie(QColor(110, 0, 0), 0.6));
    f->setBrush(kugel(QPointF(16, 20), 14, QColor(255, 70, 60), QColor(160, 0, 0)));
    // The lid is wider than the box and drawn after it, so it overlaps the box top. The gold
    // ribbons are then drawn over both.
    f->drawRect(QRectF(4, 13, 24, 17));
    f->setBrush(kugel(QPointF(16, 10), 14, QColor(255, 90, 80), QColor(180, 10, 10)));
    f->drawRect(QRectF(3, 9.5, 26, 5));
    f->setPen(linie(QColor(170, 120, 0), 0.4));
    f->setBrush(QColor(255, 215, 0));
    f->drawRect(QRectF(14, 9.5, 4, 20.5));
    f->drawRect(QRectF(3, 10.5, 26, 2.2));
    // Each bow loop is one curve that starts and ends at the ribbon's top centre.
    QPainterPath schleife;
    schleife.moveTo(16, 9.5);
    schleife.cubicTo(8, 2, 6, 10, 16, 9.5);
    schleife.moveTo(16, 9.5);
    schleife.cubicTo(24, 2, 26, 10, 16, 9.5);
    f->drawPath(schleife);
    f->drawEllipse(QPointF(16, 9.3), 1.6, 1.4);
}

void kuerbis(QImage &b)
{
    Feder f(b);
    f->setPen(linie(QColor(80, 50, 0), 0.5));
    f->setBrush(QColor(70, 120, 20));
    QPainterPath stiel;
    stiel.moveTo(15, 8);
    stiel.cubicTo(15, 5, 16, 3, 19, 2);
    stiel.lineTo(19.5, 3.5);
    stiel.cubicTo(17.5, 4.5, 17.5, 6, 17.5, 8);
    stiel.closeSubpath();
    f->drawPath(stiel);
    f->setPen(linie(QColor(130, 50, 0), 0.6));
    // Five lobes are drawn outer pair first, then inner pair, then the centre, so the middle lobe
    // sits in front. Each lobe gets its own gradient, centred at its x.
    for (auto [x, w] : {std::pair{5.5, 11.0}, {26.5, 11.0}, {11.0, 12.0}, {21.0, 12.0}, {16.0, 10.0}}) {
        f->setBrush(kugel(QPointF(x, 19), 10, QColor(255, 190, 60), QColor(220, 90, 0)));
        f->drawEllipse(QPointF(x, 19.5), w / 2 + 1.5, 12);
    }
    // glowing face
    f->setPen(Qt::NoPen);
    f->setBrush(QColor(255, 240, 80));
    QPolygonF auge1{{9, 17}, {13, 17}, {11, 13}};
    QPolygonF auge2{{19, 17}, {23, 17}, {21, 13}};
    f->drawPolygon(auge1);
    f->drawPolygon(auge2);
    f->drawPolygon(QPolygonF{{15, 20}, {17, 20}, {16, 18}});
    // The lower edge is one curve. The upper edge zigzags back to form teeth.
    QPainterPath mund;
    mund.moveTo(7.5, 22);
    mund.cubicTo(10, 28, 22, 28, 24.5, 22);
    mund.lineTo(22, 23.2);
    mund.lineTo(21, 22.4);
    mund.lineTo(19, 23.6);
    mund.lineTo(16, 22.6);
    mund.lineTo(13, 23.6);
    mund.lineTo(11, 22.4);
    mund.lineTo(10, 23.2);
    mund.closeSubpath();
    f->drawPath(mund);
}

void mond(QImage &b)
{
    Feder f(b);
    QPainterPath scheibe;
    scheibe.addEllipse(QPointF(16, 16.5), 13, 13);
    QPainterPath biss;
    biss.addEllipse(QPointF(23, 12), 11.5, 11.5);
    // The crescent is a disc with an offset circle cut away towards the upper right.
    const QPainterPath sichel = scheibe.subtracted(biss);
    // The glow is drawn into a separate full-size image with the same transform, so it can be
    // blurred by a twentieth of the width, at least 2 pixels, without touching the picture.
    QImage glanz = grafik::leer(b.size());
    {
        QPainter g(&glanz);
        g.setRenderHint(QPainter::Antialiasing);
        g.setTransform(f->transform());
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 250, 170, 200));
        g.drawPath(sichel);
    }
    grafik::weichzeichnen(glanz, std::max(2, b.width() / 20));
    // This rectangle is the whole image expressed in design units, so the blurred glow lands
    // exactly where the crescent was drawn. For example, a 32×33 image has s = 1 and an offset of
    // 0.5, giving (0, −0.5, 32, 33).
    f->drawImage(QRectF(0, -(b.height() - b.width()) / 2.0 / (b.width() / 32.0), 32, b.height() / (b.width() / 32.0)), glanz);
    f->setPen(linie(QColor(170, 150, 40), 0.5));
    f->setBrush(kugel(QPointF(10, 14), 14, QColor(255, 255, 210), QColor(230, 200, 70)));
    f->drawPath(sichel);
    f->setPen(Qt::NoPen);
    f->setBrush(QColor(200, 170, 60, 140));
    f->drawEllipse(QPointF(8, 19), 1.6, 1.6);
    f->drawEllipse(QPointF(12, 25), 1.1, 1.1);
    f->drawEllipse(QPointF(7, 12), 0.9, 0.9);
}

void gespenst(QImage &b)
{
    Feder f(b);
    // The body rises from a wavy hem: five scallops run from right to left along the bottom.
    QPainterPath geist;
    geist.moveTo(6, 29);
    geist.lineTo(6, 13);
    geist.cubicTo(6, 1, 26, 1, 26, 13);
    geist.lineTo(26, 29);
    geist.cubicTo(24.5, 26, 23.5, 26, 22, 29.5);
    geist.cubicTo(20.5, 26, 19.5, 26, 18, 29.5);
    geist.cubicTo(16.5, 26, 15.5, 26, 14, 29.5);
    geist.cubicTo(12.5, 26, 11.5, 26, 10, 29.5);
    geist.cubicTo(8.5, 26, 7.5, 26, 6, 29);
    f->setPen(linie(QColor(150, 160, 190), 0.7));
    f->setBrush(kugel(QPointF(16, 14), 15, Qt::white, QColor(200, 210, 235)));
    f->drawPath(geist);
    f->setPen(Qt::NoPen);
    f->setBrush(QColor(20, 20, 40));
    f->drawEllipse(QPointF(12.5, 13), 2, 2.8);
    f->drawEllipse(QPointF(19.5, 13), 2, 2.8);
    f->drawEllipse(QPointF(16, 20), 2, 2.6);
    f->setBrush(Qt::white);
    f->drawEllipse(QPointF(13.1, 12), 0.7, 0.7);
    f->drawEllipse(QPointF(20.1, 12), 0.7, 0.7);
}

void totenkopf(QImage &b)
{
    Feder f(b);
    // bones behind the skull
    f->setPen(linie(QColor(120, 120, 110), 0.5));
    f->setBrush(QColor(240, 238, 225));
    // Two bars rotated ±45° around (16, 22) cross behind the skull. Each end gets two knobs.
    for (int s : {1, -1}) {
        f->save();
        f->translate(16, 22);
        f->rotate(45 * s);
        f->drawRoundedRect(QRectF(-13, -1.3, 26, 2.6), 1.3, 1.3);
        for (double x : {-13.0, 13.0}) {
            f->drawEllipse(QPointF(x, -1.4), 1.9, 1.9);
            f->drawEllipse(QPointF(x, 1.4), 1.9, 1.9);
        }
        f->restore();
    }
    QPainterPath schaedel;
    schaedel.addEllipse(QPointF(16, 12), 10, 9.5);
    schaedel.addRoundedRect(QRectF(10.5, 16, 11, 8), 2.5, 2.5);
    // Simplifying merges the head and jaw into one outline, so the stroke shows no seam between
    // them.
    schaedel = schaedel.simplified();
    f->setPen(linie(QColor(110, 110, 100), 0.7));
    f->setBrush(kugel(QPointF(16, 12), 11, Qt::white, QColor(210, 205, 185)));
    f->drawPath(schaedel);
    f->setPen(Qt::NoPen);
    f->setBrush(QColor(20, 15, 15));
    f->drawEllipse(QPointF(12, 13), 2.8, 3);
    f->drawEllipse(QPointF(20, 13), 2.8, 3);
    f->drawPolygon(QPolygonF{{16, 16.2}, {14.6, 19}, {17.4, 19}});
    f->setPen(linie(QColor(60, 60, 55), 0.55));
    // Five teeth lines, from x = 12.6 to 19.4 in steps of 1.7.
    for (double x = 12.6; x <= 19.5; x += 1.7)
        f->drawLine(QPointF(x, 21), QPointF(x, 23.7));
}

void icon(QImage &b)
{
    // The scale follows the width only, so this icon expects square images.
    const double s = b.width() / 32.0;
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(225, 228, 235));
    p.setPen(QPen(QColor(150, 150, 160), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
    // The transform is reset so the question mark is fitted in pixels to the middle 60% of the
    // width and 80% of the height.
    p.resetTransform();
    const QPainterPath t = grafik::eingepasst(grafik::text(Schrift::SansFett, QStringLiteral("?"), 200),
                                              QRectF(b.width() * 0.2, b.height() * 0.1, b.width() * 0.6, b.height() * 0.8));
    // The contour is 0.9 design units wide but never under 0.8 pixels. For example, a 16-pixel
    // icon has s = 0.5, so 0.45 becomes 0.8.
    grafik::schriftzug(p, t, verlauf(t, QColor(255, 60, 50), QColor(170, 0, 0)), QColor(90, 0, 0), std::max(0.8, s * 0.9));
}

// Arrow outline in 32-pixel units with its tip at (0.5, 0.5).
QPainterPath pfeil()
{
    // The arrow starts at the tip, runs down the left edge and turns into the tail notch. The
    // closing edge runs back up the diagonal side to the tip.
    QPainterPath a;
    a.moveTo(1, 1);
    a.lineTo(1, 22);
    a.lineTo(6, 17.5);
    a.lineTo(9.5, 26);
    a.lineTo(13.2, 24.4);
    a.lineTo(9.8, 16.2);
    a.lineTo(16.5, 16.2);
    a.closeSubpath();
    return a;
}

void zeigerBlau(QImage &b)
{
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the width sets the scale, in both directions.
    p.scale(b.width() / 32.0, b.width() / 32.0);
    QLinearGradient g(0, 0, 14, 24);
    g.setColorAt(0, QColor(120, 180, 255));
    g.setColorAt(1, QColor(0, 30, 180));
    // A square cap and miter join keep the arrow tip sharp, where the round pens used elsewhere
    // would blunt it.
    p.setPen(QPen(QColor(0, 0, 60), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPath(pfeil());
}

void zeigerSchwarz(QImage &b)
{
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(b.width() / 32.0, b.width() / 32.0);
    // A white border around a black fill keeps the pointer visible on both light and dark
    // backgrounds.
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::black);
    p.drawPath(pfeil());
}

void zeigerPokal(QImage &b)
{
    Feder f(b);
    const QColor rand(0, 90, 110);
    f->setPen(linie(rand, 0.8));
    // handles
    f->setBrush(Qt::NoBrush);
    f->setPen(linie(QColor(0, 200, 220), 2));
    // Qt arc angles are in sixteenths of a degree. Starting at 90° gives the left half of the
    // first ellipse, and starting at −90° gives the right half of the second.
    f->drawArc(QRectF(3, 7, 8, 9), 90 * 16, 180 * 16);
    f->drawArc(QRectF(21, 7, 8, 9), -90 * 16, 180 * 16);
    f->setPen(linie(rand, 0.8));
    QPainterPath schale;
    schale.moveTo(7, 5);
    schale.lineTo(25, 5);
    // The bowl has a flat rim at y = 5 and two curves meeting at its bottom centre, where the stem
    // begins.
    schale.cubicTo(25, 15, 21, 19, 16, 19.5);
    schale.cubicTo(11, 19, 7, 15, 7, 5);
    QLinearGradient g(7, 0, 25, 0);
    g.setColorAt(0, QColor(140, 255, 255));
    g.setColorAt(0.4, QColor(0, 230, 240));
    g.setColorAt(1, QColor(0, 130, 160));
    f->setBrush(g);
    f->drawPath(schale);
    f->drawRect(QRectF(14.5, 19.5, 3, 5));
    f->drawRoundedRect(QRectF(10, 24.5, 12, 3.5), 1, 1);
    f->setPen(Qt::NoPen);
    f->setBrush(QColor(255, 255, 255, 170));
    f->drawEllipse(QRectF(10, 6.5, 3, 8));
}

// The start screen in miniature, with the cheat console's blue field at its corner.
void cheatsScreenshot(QImage &b)
{
    // whole window at its logical size, title bar included: 10590 x 7320 twips
    const double tw = 1.0 / 15.0;
    // 10590 and 7320 twips at 15 twips per pixel give 706×488. The window is drawn at twice that
    // size and scaled down at the end for smoother edges.
    const int fw = 706, fh = 488, titel = 24, rand = 3;
    QImage fenster(fw * 2, fh * 2, QImage::Format_ARGB32_Premultiplied);
    fenster.fill(Qt::black);
    {
        QPainter p(&fenster);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(2, 2);
        QLinearGradient g(0, 0, 0, titel);
        g.setColorAt(0, QColor(70, 110, 200));
        g.setColorAt(1, QColor(20, 50, 140));
        // The title-bar gradient extends over the top border too, while the side and bottom
        // borders are flat.
        p.fillRect(QRectF(0, 0, fw, titel + rand), g);
        p.fillRect(QRectF(0, 0, rand, fh), QColor(40, 70, 160));
        p.fillRect(QRectF(fw - rand, 0, rand, fh), QColor(40, 70, 160));
        p.fillRect(QRectF(0, fh - rand, fw, rand), QColor(40, 70, 160));
        const QPainterPath name = grafik::eingepasst(grafik::text(Schrift::SansFett, QStringLiteral("Wissolant"), 100),
                                                     QRectF(28, 6, 70, 13));
        p.fillPath(name, Qt::white);
        p.setBrush(QColor(220, 30, 30));
        p.setPen(QPen(Qt::white, 1));
        p.drawRoundedRect(QRectF(fw - 24, 5, 17, 15), 2, 2);
        // Two crossed lines inside the red button form the close mark.
        p.drawLine(QPointF(fw - 19.5, 9), QPointF(fw - 11.5, 16));
        p.drawLine(QPointF(fw - 11.5, 9), QPointF(fw - 19.5, 16));
        // question-mark icon
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(6, 5, 15, 15), 2, 2);
        p.fillPath(grafik::eingepasst(grafik::text(Schrift::SansFett, QStringLiteral("?"), 100), QRectF(9, 6.5, 9, 12)), QColor(220, 0, 0));

        // The origin moves to the top-left corner of the client area, so the twip positions below
        // count from there.
        p.translate(rand, titel + rand);
        // Each piece is rendered at twice its pixel size into a transparent image, then drawn into
        // its twip rectangle. For example, the logo's 6255×1905 twips make 417×127 pixels, its own
        // size.
        auto bild = [&](void (*zeichne)(QImage &), int breite, int hoehe, double x, double y, double w, double h) {
            QImage teil(breite * 2, hoehe * 2, QImage::Format_ARGB32_Premultiplied);
            teil.fill(Qt::transparent);
            zeichne(teil);
            p.drawImage(QRectF(x * tw, y * tw, w * tw, h * tw), teil);
        };
        bild(zeichneLogo, 417, 127, 1920, 120, 6255, 1905);
        bild(zeichneSpielInfosKnopf, 144, 39, 4320, 4680, 2160, 585);
        bild(zeichneStartknopf, 150, 76, 4320, 5760, 2250, 1140);
        bild(zeichneHighscore, 126, 39, 360, 6360, 1890, 585);
        bild(zeichneInfos, 105, 39, 8640, 6360, 1575, 585);
        // welcome line, green, centred in its label
        const QPainterPath gruss = grafik::text(Schrift::SansFett, QStringLiteral("Willkommen bei dem Grübelturm"), 21);
        const QRectF gr = gruss.boundingRect();
        // The text is centred in a 6375-twip label starting at 1920 twips. Subtracting gr.left()
        // cancels the outline's left bearing, and the baseline sits 22 pixels below the label's
        // top at 2640 twips, which is 176 pixels.
        p.fillPath(gruss.translated(1920 * tw + (6375 * tw - gr.width()) / 2 - gr.left(), 2640 * tw + 22), QColor(0, 255, 0));
        // the cheat console's place
        p.fillRect(QRectF(120 * tw, 120 * tw, 1695 * tw, 285 * tw), QColor(0, 0, 255));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(120 * tw + 4, 120 * tw + 4), QPointF(120 * tw + 4, 120 * tw + 15));
    }
    QPainter p(&b);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The 1412×976 drawing is squeezed to the target size regardless of aspect ratio, then framed
    // with a 2-pixel grey border just inside the edges.
    p.drawImage(QRectF(0, 0, b.width(), b.height()),
                fenster.scaled(b.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, b.width() - 2, b.height() - 2));
}

// Wraps a painter in a job flagged as transparent with the given faktor, 2 unless stated. The
// cheats screenshot entry is built directly instead, keeping the job's own defaults.
Bildauftrag klar(const QString &name, QSize groesse, std::function<void(QImage &)> zeichnen, int faktor = 2)
{
    Bildauftrag a{name, groesse, std::move(zeichnen)};
    a.durchsichtig = true;
    a.faktor = faktor;
    return a;
}

} // namespace

std::vector<Bildauftrag> kleinbilder()
{
    // Most decorations use 32×32. A few are 32×33, which Feder centres vertically with a half-unit
    // margin.
    std::vector<Bildauftrag> liste = {
        klar(QStringLiteral("weihnachtsmann"), {32, 33}, weihnachtsmann),
        klar(QStringLiteral("schneemann"), {32, 32}, schneemann),
        klar(QStringLiteral("zuckerstange"), {32, 32}, zuckerstange),
        klar(QStringLiteral("geschenk"), {32, 32}, geschenk),
        klar(QStringLiteral("kuerbis"), {32, 33}, kuerbis),
        klar(QStringLiteral("mond"), {32, 33}, mond),
        klar(QStringLiteral("gespenst"), {32, 32}, gespenst),
        klar(QStringLiteral("totenkopf"), {32, 32}, totenkopf),
        klar(QStringLiteral("icon"), {32, 32}, icon),
        klar(QStringLiteral("zeiger_blau"), {32, 32}, zeigerBlau),
        klar(QStringLiteral("zeiger_schwarz"), {32, 32}, zeigerSchwarz),
        klar(QStringLiteral("zeiger_pokal"), {32, 32}, zeigerPokal),
        {QStringLiteral("cheats_screenshot"), {211, 145}, cheatsScreenshot},
    };
    // desktop icons come at their exact pixel sizes
    for (int n : {16, 48, 64, 128, 256})
        liste.push_back(klar(QStringLiteral("icon_%1").arg(n), {n, n}, icon, 1));
    return liste;
}
