// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portraetkasten.h"
#include "bausteine.h"

#include <algorithm>
#include <cmath>

namespace portraet {

// Mirroring across the vertical axis x = 0 also reverses the direction in which the path runs.
QPainterPath gespiegelt(const QPainterPath &p)
{
    return QTransform::fromScale(-1, 1).map(p);
}

// Both halves of a shape given by its right half (x >= 0).
QPainterPath symmetrisch(const QPainterPath &rechts)
{
    // The result holds the right half as it is and its mirror image as a second subpath.
    QPainterPath p = rechts;
    p.addPath(gespiegelt(rechts));
    p.setFillRule(Qt::WindingFill);
    return p;
}

// A rand of zero or less draws no outline; widths are in the painter's current units, so after
// zeichnePerson scales the painter they are fractions of the head unit.
void Maler::flaeche(const QPainterPath &pfad, const QBrush &b, double rand, const QColor &randfarbe)
{
    p.setPen(rand > 0 ? stift(randfarbe, rand) : QPen(Qt::NoPen));
    p.setBrush(b);
    p.drawPath(pfad);
}

// The centre of the highlight sits up and to the left of m (by 0.35r and 0.4r) and the gradient
// reaches 1.4r, so shapes look lit from the top left; dunkler is passed to QColor::darker, so 150
// gives about two thirds of the brightness at the rim.
QRadialGradient Maler::licht(QPointF m, double r, const QColor &c, double dunkler)
{
    QRadialGradient g(m + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    g.setColorAt(0, c.lighter(115));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(int(dunkler)));
    return g;
}

// Only g is returned: a single closed outline that runs from the top at y = -1.3*laenge down the
// right side to the chin at 1.38*laenge and back up the left side; kinn sets the chin corner's x,
// so breite 1 and kinn 0.5 put it at (0.5, 1.18*laenge).
QPainterPath Maler::gesichtsform(double breite, double laenge, double kinn)
{
    QPainterPath r;
    r.moveTo(0, -1.3 * laenge);
    r.cubicTo(0.6 * breite, -1.3 * laenge, 1.0 * breite, -0.95 * laenge, 1.0 * breite, -0.3);
    r.cubicTo(1.0 * breite, 0.45, 0.88 * breite, 0.95 * laenge, kinn * breite, 1.18 * laenge);
    r.cubicTo(0.35 * breite, 1.33 * laenge, 0.18, 1.38 * laenge, 0, 1.38 * laenge);
    r.lineTo(0, -1.3 * laenge);
    QPainterPath l = gespiegelt(r);
    QPainterPath g;
    // one closed outline, right half then left half
    g.moveTo(0, -1.3 * laenge);
    g.cubicTo(0.6 * breite, -1.3 * laenge, 1.0 * breite, -0.95 * laenge, 1.0 * breite, -0.3);
    g.cubicTo(1.0 * breite, 0.45, 0.88 * breite, 0.95 * laenge, kinn * breite, 1.18 * laenge);
    g.cubicTo(0.35 * breite, 1.33 * laenge, 0.18, 1.38 * laenge, 0, 1.38 * laenge);
    g.cubicTo(-0.18, 1.38 * laenge, -0.35 * breite, 1.33 * laenge, -kinn * breite, 1.18 * laenge);
    g.cubicTo(-0.88 * breite, 0.95 * laenge, -1.0 * breite, 0.45, -1.0 * breite, -0.3);
    g.cubicTo(-1.0 * breite, -0.95 * laenge, -0.6 * breite, -1.3 * laenge, 0, -1.3 * laenge);
    g.closeSubpath();
    return g;
}

// The neck is a rectangle from y 0.9 to 2.3 and 2*breite wide, shaded darker than the face.
void Maler::hals(double breite)
{
    QPainterPath h;
    h.addRect(QRectF(-breite, 0.9, 2 * breite, 1.4));
    flaeche(h, haut.darker(115), 0.04);
}

QPainterPath Maler::rumpf(double schulter, double halsbreite, double hoehe)
{
    QPainterPath r;
    r.moveTo(-halsbreite, hoehe - 0.3);
    r.cubicTo(-halsbreite - 0.6, hoehe - 0.1, -schulter + 0.5, hoehe, -schulter, hoehe + 0.8);
    r.lineTo(-schulter - 0.4, 9);
    r.lineTo(schulter + 0.4, 9);
    r.lineTo(schulter, hoehe + 0.8);
    r.cubicTo(schulter - 0.5, hoehe, halsbreite + 0.6, hoehe - 0.1, halsbreite, hoehe - 0.3);
    r.closeSubpath();
    return r;
}

void Maler::koerper(const QColor &farbe, double schulter, double halsbreite)
{
    // rumpf receives only the shoulder width, so its own defaults decide the neck opening and
    // height; halsbreite sizes only the neck drawn by hals.
    const QPainterPath r = rumpf(schulter);
    // Light left and dark right, in line with the top-left light used by licht.
    QLinearGradient g(-schulter, 0, schulter, 0);
    g.setColorAt(0, farbe.lighter(125));
    g.setColorAt(0.5, farbe);
    g.setColorAt(1, farbe.darker(150));
    flaeche(r, g, 0.05);
    // The neck is drawn after the torso so that it covers the torso's upper edge.
    hals(halsbreite);
}

void Maler::gesicht(double breite, double laenge, double kinn)
{
    flaeche(gesichtsform(breite, laenge, kinn), licht(QPointF(0, 0), 1.3, haut), 0.05);
}

void Maler::ohren(double x, double groesse)
{
    // s = -1 is the left ear and s = 1 the right one; the arcs start at 270 and 90 degrees (Qt
    // counts in sixteenths of a degree) and span 180, so each inner line sits on the ear's outer
    // half.
    for (int s : {-1, 1}) {
        QPainterPath o;
        o.addEllipse(QPointF(s * (x + 0.08 * groesse), 0.1), 0.17 * groesse, 0.3 * groesse);
        flaeche(o, haut.darker(108), 0.04);
        p.setPen(stift(haut.darker(150), 0.03));
        p.drawArc(QRectF(s * (x + 0.08 * groesse) - 0.08, -0.05, 0.16, 0.3), s > 0 ? 270 * 16 : 90 * 16, 180 * 16);
    }
}

// Each eye is an almond made of two quadratic curves whose controls lie 2*hoehe above and
// 1.6*hoehe below the centre; iris, pupil, highlight and lid are clipped to that shape, and
// save/restore removes the clip before the lid line is drawn.
void Maler::augen(const Augen &a)
{
    for (int s : {-1, 1}) {
        const QPointF m(s * a.abstand, a.y);
        QPainterPath auge;
        auge.moveTo(m.x() - a.breite, m.y());
        auge.quadTo(m.x(), m.y() - a.hoehe * 2, m.x() + a.breite, m.y());
        auge.quadTo(m.x(), m.y() + a.hoehe * 1.6, m.x() - a.breite, m.y());
        flaeche(auge, QColor(250, 250, 245), 0.025);
        p.save();
        p.setClipPath(auge);
        const double ir = a.hoehe * a.irisGroesse * 1.5;
        p.setPen(Qt::NoPen);
        p.setBrush(a.iris);
        p.drawEllipse(m + QPointF(a.blickX, 0), ir, ir);
        p.setBrush(QColor(10, 10, 10));
        p.drawEllipse(m + QPointF(a.blickX, 0), ir * 0.45, ir * 0.45);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(m + QPointF(a.blickX - ir * 0.35, -ir * 0.35), ir * 0.22, ir * 0.22);
        // With lid 0.5 and hoehe 0.1 the lid band covers 0.145 down from the almond's top edge at
        // y - 0.2.
        if (a.lid > 0) {
            p.setBrush(haut.darker(112));
            p.drawRect(QRectF(m.x() - a.breite, m.y() - a.hoehe * 2, a.breite * 2, a.hoehe * 2 * a.lid + a.hoehe * 0.9 * a.lid));
        }
        p.restore();
        p.setPen(stift(tinte, a.wimpern ? 0.05 : 0.035));
        p.setBrush(Qt::NoBrush);
        QPainterPath oberlid;
        // The control point of the lid line moves down with lid, from y - 2*hoehe at lid 0 to y -
        // 0.55*hoehe at lid 1.
        const double lidY = m.y() - a.hoehe * 2 + (a.hoehe * 2.9) * a.lid * 0.5;
        oberlid.moveTo(m.x() - a.breite * 1.05, m.y());
        oberlid.quadTo(m.x(), lidY, m.x() + a.breite * 1.05, m.y());
        p.drawPath(oberlid);
        if (a.wimpern)
            for (int k = 0; k < 4; ++k) {
                const double t = 0.35 + 0.2 * k;
                // The lashes sit at 35, 55, 75 and 95 percent along the lid line, counted from the
                // opposite end on the left eye, and point outward to each side.
                const QPointF w = oberlid.pointAtPercent(s > 0 ? t : 1 - t);
                p.drawLine(w, w + QPointF(s * 0.05, -0.07));
            }
    }
}

void Maler::brauen(double y, double dicke, const QColor &farbe, double neigung, double abstand, double breite, bool verbunden)
{
    p.setPen(stift(farbe, dicke));
    p.setBrush(Qt::NoBrush);
    // The joined form is one path across the middle and ignores neigung.
    if (verbunden) {
        QPainterPath b;
        b.moveTo(-abstand - breite, y + 0.03);
        b.cubicTo(-abstand, y - 0.08, -0.12, y - 0.02, 0, y + 0.03);
        b.cubicTo(0.12, y - 0.02, abstand, y - 0.08, abstand + breite, y + 0.03);
        p.drawPath(b);
        return;
    }
    for (int s : {-1, 1}) {
        QPainterPath b;
        // Only the inner end of each brow is shifted by neigung; the outer end is always 0.03
        // below y.
        b.moveTo(s * (abstand - breite), y + neigung);
        b.quadTo(s * abstand, y - 0.07, s * (abstand + breite), y + 0.03);
        p.drawPath(b);
    }
}

void Maler::nase(double laenge, double breite)
{
    p.setPen(stift(haut.darker(170), 0.04));
    p.setBrush(Qt::NoBrush);
    QPainterPath n;
    n.moveTo(0.06, 0.05);
    // The bridge line is drawn on the right side only and curves out to 0.6*breite at the tip.
    n.quadTo(0.1, laenge * 0.7, breite * 0.6, laenge);
    p.drawPath(n);
    QPainterPath unten;
    unten.moveTo(-breite, laenge - 0.02);
    unten.quadTo(-breite * 0.5, laenge + 0.08, 0, laenge + 0.04);
    unten.quadTo(breite * 0.5, laenge + 0.08, breite, laenge - 0.02);
    p.drawPath(unten);
}

void Maler::mund(double y, double breite, const QColor &lippen, double laecheln, double dicke)
{
    QPainterPath m;
    // The mouth corners sit at y - laecheln, so a positive laecheln lifts them; with 0.05 the
    // corners are 0.05 above y and the middle of the lip line drops 0.04 below it.
    m.moveTo(-breite, y - laecheln);
    m.quadTo(-breite * 0.4, y - dicke, 0, y - dicke * 0.6);
    m.quadTo(breite * 0.4, y - dicke, breite, y - laecheln);
    m.quadTo(0, y + dicke * 1.6 + laecheln, -breite, y - laecheln);
    flaeche(m, lippen, 0.025, lippen.darker(160));
    p.setPen(stift(lippen.darker(200), 0.03));
    QPainterPath spalt;
    spalt.moveTo(-breite, y - laecheln);
    spalt.quadTo(0, y + laecheln * 0.8, breite, y - laecheln);
    p.drawPath(spalt);
}

void Maler::straehnen(const std::function<QPointF(double)> &ansatz, int anzahl, double laenge, double wirr, const QColor &farbe,
                      double dicke, const QPointF &richtungsmitte)
{
    for (int i = 0; i < anzahl; ++i) {
        // Each strand starts at ansatz of a value from z and runs away from richtungsmitte, scaled
        // to length 1 before being multiplied by the strand length.
        const QPointF a = ansatz(z.eins());
        QPointF r = a - richtungsmitte;
        r /= std::hypot(r.x(), r.y());
        const double l = laenge * z.zwischen(0.6, 1.2);
        const QPointF quer(-r.y(), r.x());
        // The end point and the control point are each pushed sideways by up to wirr, which bends
        // and scatters the strands.
        const QPointF e = a + r * l + quer * z.zwischen(-wirr, wirr);
        const QPointF k1 = a + r * l * 0.4 + quer * z.zwischen(-wirr, wirr);
        QPainterPath s;
        s.moveTo(a);
        s.quadTo(k1, e);
        QColor c = farbe;
        const int t = z.ganz(40) - 20;
        // All three channels move by the same amount and are clamped, so red 250 shifted by 15
        // becomes 255.
        c = QColor(std::clamp(c.red() + t, 0, 255), std::clamp(c.green() + t, 0, 255), std::clamp(c.blue() + t, 0, 255));
        p.setPen(stift(c, dicke * z.zwischen(0.6, 1.3)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
    }
}

void Maler::runderBrille(double abstand, double r, const QColor &farbe, double y)
{
    // Lenses are almost transparent white; the bridge joins their inner edges and the temples
    // always end at x = ±1.0, whatever abstand is.
    p.setBrush(QColor(255, 255, 255, 35));
    p.setPen(stift(farbe, 0.045));
    for (int s : {-1, 1})
        p.drawEllipse(QPointF(s * abstand, y), r, r);
    p.drawLine(QPointF(-abstand + r, y - 0.02), QPointF(abstand - r, y - 0.02));
    p.drawLine(QPointF(-abstand - r, y - 0.04), QPointF(-1.0, y - 0.1));
    p.drawLine(QPointF(abstand + r, y - 0.04), QPointF(1.0, y - 0.1));
}

void Maler::zigarre(QPointF von, QPointF bis, double dicke)
{
    // The darker line drawn 0.04 wider comes first, so the lighter line on top leaves a dark
    // outline.
    p.setPen(stift(QColor(60, 35, 15), dicke + 0.04));
    p.drawLine(von, bis);
    p.setPen(stift(QColor(140, 85, 40), dicke));
    p.drawLine(von, bis);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 30));
    p.drawEllipse(bis, dicke * 0.6, dicke * 0.6);
    // smoke
    p.setPen(stift(QColor(220, 220, 220, 120), 0.05));
    QPainterPath rauch;
    rauch.moveTo(bis);
    rauch.cubicTo(bis + QPointF(0.2, -0.3), bis + QPointF(-0.1, -0.5), bis + QPointF(0.15, -0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rauch);
}

void Maler::hemdkragen(const QColor &farbe, double hoehe)
{
    QPainterPath k;
    // A five-cornered collar whose lower point lies at y = 2.05 + hoehe.
    k.moveTo(-0.55, 1.6);
    k.lineTo(-0.75, 1.6 + hoehe + 0.3);
    k.lineTo(0, 2.05 + hoehe);
    k.lineTo(0.75, 1.6 + hoehe + 0.3);
    k.lineTo(0.55, 1.6);
    k.closeSubpath();
    flaeche(k, farbe, 0.04);
}

void Maler::revers(const QColor &jacke, const QColor &hemd, double tiefe)
{
    // The shirt front narrows from 1.1 wide at y = 1.7 down to 0.4 at tiefe, and the lapels end
    // 0.3 below it.
    QPainterPath front;
    front.moveTo(-0.55, 1.7);
    front.lineTo(0.55, 1.7);
    front.lineTo(0.2, tiefe);
    front.lineTo(-0.2, tiefe);
    front.closeSubpath();
    flaeche(front, hemd, 0.04);
    for (int s : {-1, 1}) {
        QPainterPath r;
        r.moveTo(s * 0.55, 1.75);
        r.lineTo(s * 1.25, 2.3);
        r.lineTo(s * 0.9, 2.55);
        r.lineTo(s * 1.1, 2.75);
        r.lineTo(s * 0.2, tiefe + 0.3);
        r.closeSubpath();
        flaeche(r, jacke.lighter(120), 0.04);
    }
}

void Maler::krawatte(const QColor &farbe)
{
    QPainterPath k;
    k.moveTo(-0.13, 1.95);
    k.lineTo(0.13, 1.95);
    k.lineTo(0.22, 3.3);
    k.lineTo(0, 3.55);
    k.lineTo(-0.22, 3.3);
    k.closeSubpath();
    flaeche(k, farbe, 0.04);
    // The knot is drawn last and keeps the outline pen that flaeche left set.
    p.setBrush(farbe.darker(120));
    p.drawEllipse(QPointF(0, 1.95), 0.16, 0.12);
}

void Maler::fliege(const QColor &farbe, double y, double groesse, bool punkte)
{
    QPainterPath f;
    // Two triangles meet at (0, y); the knot drawn at the end covers the point where they touch.
    f.moveTo(0, y);
    f.lineTo(-0.45 * groesse, y - 0.22 * groesse);
    f.lineTo(-0.45 * groesse, y + 0.22 * groesse);
    f.closeSubpath();
    f.moveTo(0, y);
    f.lineTo(0.45 * groesse, y - 0.22 * groesse);
    f.lineTo(0.45 * groesse, y + 0.22 * groesse);
    f.closeSubpath();
    flaeche(f, farbe, 0.04);
    if (punkte) {
        p.save();
        p.setClipPath(f);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (double x = -0.45; x <= 0.45; x += 0.15)
            for (double yy = -0.2; yy <= 0.2; yy += 0.14)
                p.drawEllipse(QPointF(x * groesse + (int(std::round(yy / 0.14)) % 2) * 0.07, y + yy * groesse), 0.035, 0.035);
        p.restore();
    }
    p.setBrush(farbe.darker(130));
    p.setPen(stift(tinte, 0.03));
    p.drawEllipse(QPointF(0, y), 0.1 * groesse, 0.12 * groesse);
}

QImage zeichnePerson(QSize groesse, const Person &person, const QString &name)
{
    // The painter lives in its own block so that it is finished before verfremden receives the
    // image.
    QImage b(groesse, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(b.width() * 0.4, b.height() * 0.3), b.height() * 0.9);
        g.setColorAt(0, person.oben);
        g.setColorAt(1, person.unten);
        p.fillRect(gestaltung::flaeche(b), g);
        // The origin moves to the horizontal centre at kopfY of the height, and one unit becomes
        // width*kopfR pixels; a 200-pixel-wide picture with kopfR 0.25 gives 50 pixels per unit,
        // in which all Maler coordinates are given.
        p.translate(b.width() * 0.5, b.height() * person.kopfY);
        const double einheit = b.width() * person.kopfR;
        p.scale(einheit, einheit);
        Maler m{p, Zufall(name), person.haut};
        person.zeichnen(m);
    }
    return person.verfremden(b);
}

} // namespace portraet
