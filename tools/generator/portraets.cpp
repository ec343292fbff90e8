// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The twenty portraits of the photo task: a caricature of each person drawn
// with the kit of portraetkasten.h, then blurred out of easy recognition by
// one pixel filter each.

#include "bildtafel.h"
#include "filter.h"
#include "portraetkasten.h"

#include <cmath>

using namespace portraet;

namespace {

// Each call paints over what came before. The jacket comes first, then the hair cloud, ears and
// face, then the features, and the moustache last, so moving a call changes what hides what. All
// coordinates are face units.
void einstein(Maler &m)
{
    m.koerper(QColor(55, 50, 55), 2.9, 0.5);
    // The lapels take the same colour as koerper, so they read as the jacket's own cloth over a
    // light shirt front.
    m.revers(QColor(55, 50, 55), QColor(235, 235, 230));
    m.krawatte(QColor(70, 60, 60));
    // hair cloud behind the head
    m.straehnen([](double t) { const double a = M_PI * (0.9 + 1.2 * t); return QPointF(std::cos(a) * 0.95, std::sin(a) * 1.1 - 0.3); },
                140, 1.0, 0.5, QColor(235, 235, 235), 0.07);
    // The hair-cloud strands above start on an arc: a = π(0.9 + 1.2t) gives (-0.90, 0.04) at t =
    // 0, (0, -1.4) at t = 0.5 and (0.90, 0.04) at t = 1. So their roots run from ear to ear over
    // the crown. The ears and face come after them and cover the roots.
    m.ohren(1.0, 1.1);
    m.gesicht(1.0, 1.0, 0.6);
    // forehead lines
    m.p.setPen(stift(m.haut.darker(150), 0.025));
    // Three forehead lines in rectangles whose tops are at y -0.75, -0.63 and -0.51. drawArc takes
    // sixteenths of a degree, and 30° plus a 120° span is the upper part of each ellipse, so the
    // lines bow upward.
    for (int k = 0; k < 3; ++k)
        m.p.drawArc(QRectF(-0.5, -0.75 + k * 0.12, 1.0, 0.3), 30 * 16, 120 * 16);
    // Along the top of the head, x runs from -0.9 to 0.9 and y = -1.15 - 0.15·sin(tπ), so y is
    // -1.15 at both ends and -1.3 at the crown. Drawn after the face, these strands overlap its
    // upper edge.
    m.straehnen([](double t) { return QPointF(-0.9 + 1.8 * t, -1.15 - 0.15 * std::sin(t * M_PI)); }, 50, 0.7, 0.4,
                QColor(245, 245, 245), 0.06, QPointF(0, 0.5));
    // Augen starts from its member defaults; only the lid drop and the iris colour change here.
    Maler::Augen a;
    a.lid = 0.35;
    a.iris = QColor(70, 50, 35);
    m.augen(a);
    // Eye bags: each rectangle sits just below an eye at x ±0.38. The arc from 200° through a 140°
    // span is the lower part of the ellipse, so each line sags.
    m.p.setPen(stift(m.haut.darker(160), 0.025));
    for (int s : {-1, 1})
        m.p.drawArc(QRectF(s * 0.38 - 0.2, 0.05, 0.4, 0.2), 200 * 16, 140 * 16);
    m.brauen(-0.22, 0.09, QColor(200, 200, 200), 0.05);
    m.nase(0.5, 0.16);
    // The mouth is drawn before the moustache, which then covers its upper edge.
    m.mund(0.9, 0.25, QColor(170, 100, 90), -0.01);
    // bushy moustache
    QPainterPath bart;
    // The moustache is two cubics from the left end up to a peak at (0, 0.58) and down to the
    // right end, then a third cubic back underneath. That closes the outline at its start, ready
    // for flaeche.
    bart.moveTo(-0.45, 0.85);
    bart.cubicTo(-0.4, 0.55, -0.15, 0.52, 0, 0.58);
    bart.cubicTo(0.15, 0.52, 0.4, 0.55, 0.45, 0.85);
    bart.cubicTo(0.2, 0.75, -0.2, 0.75, -0.45, 0.85);
    m.flaeche(bart, QColor(225, 225, 220), 0.03, QColor(150, 150, 150));
    // Twenty-five short strands rooted along y = 0.66, between x -0.4 and 0.4, lie on the
    // moustache's fill and give it texture.
    m.straehnen([](double t) { return QPointF(-0.4 + 0.8 * t, 0.66); }, 25, 0.18, 0.05, QColor(200, 200, 200), 0.025, QPointF(0, 0.3));
}

// Clothes come first, then the side curls, ears, face and features. The bowler comes last, so its
// brim lies over the curls and the forehead.
void chaplin(Maler &m)
{
    m.koerper(QColor(25, 25, 28), 2.6, 0.45);
    m.revers(QColor(25, 25, 28), Qt::white, 3.8);
    // The collar and the bow tie follow revers, so they sit on top of the lapels and shirt front.
    m.hemdkragen(Qt::white, 0.3);
    m.fliege(QColor(20, 20, 20), 2.05, 0.8);
    // dark curly hair at the sides
    for (int s : {-1, 1})
        for (int k = 0; k < 7; ++k) {
            // Seven curls per side run from y -0.7 to 0.14 in steps of 0.14. x wobbles between
            // about 0.8 and 1.0 through sin(k). The ears and face drawn next cover the curls'
            // inner halves.
            m.p.setPen(stift(QColor(30, 25, 25), 0.03));
            m.p.setBrush(QColor(35, 30, 30));
            m.p.drawEllipse(QPointF(s * (0.9 + 0.1 * std::sin(k)), -0.7 + k * 0.14), 0.16, 0.13);
        }
    m.ohren(0.95, 0.9);
    m.gesicht(0.95, 0.95, 0.55);
    Maler::Augen a;
    a.iris = QColor(40, 40, 40);
    a.hoehe = 0.11;
    m.augen(a);
    // dark make-up around the eyes
    m.p.setPen(stift(QColor(60, 50, 60, 140), 0.06));
    for (int s : {-1, 1})
        m.p.drawArc(QRectF(s * 0.38 - 0.22, -0.16, 0.44, 0.36), 20 * 16, 140 * 16);
    m.brauen(-0.25, 0.09, QColor(25, 20, 20), 0.08);
    m.nase(0.42, 0.13);
    m.mund(0.85, 0.24, QColor(150, 70, 70), 0.0, 0.05);
    // toothbrush moustache
    m.p.setPen(Qt::NoPen);
    m.p.setBrush(QColor(15, 15, 15));
    // The block spans y 0.55 to 0.72, between the nose and the mouth at y 0.85.
    m.p.drawRoundedRect(QRectF(-0.16, 0.55, 0.32, 0.17), 0.04, 0.04);
    // bowler hat
    QPainterPath krempe;
    // The brim path is built here but filled after the dome, so the brim lies over the dome's
    // lower edge.
    krempe.addEllipse(QPointF(0, -0.85), 1.35, 0.22);
    QPainterPath kuppel;
    kuppel.moveTo(-0.95, -0.85);
    // Both control points at y -2.2 lift the dome's middle to 0.125·(-0.85)·2 + 0.375·(-2.2)·2 ≈
    // -1.86. closeSubpath adds the flat bottom edge at y -0.85.
    kuppel.cubicTo(-1.0, -2.2, 1.0, -2.2, 0.95, -0.85);
    kuppel.closeSubpath();
    m.flaeche(kuppel, m.licht(QPointF(0, -1.5), 1.0, QColor(35, 35, 38), 200), 0.04, QColor(80, 80, 80));
    m.flaeche(krempe, QColor(20, 20, 22), 0.04, QColor(80, 80, 80));
    m.p.setPen(stift(QColor(70, 70, 70), 0.08));
    // The hat band at y -1.0 sits just above the brim's centre line at -0.85.
    m.p.drawLine(QPointF(-0.95, -1.0), QPointF(0.95, -1.0));
}

// The body is drawn in skin colour, so once the white dress is painted over it, the shoulders
// above the neckline appear bare.
void monroe(Maler &m)
{
    // halter dress: bare shoulders, white straps to the neck
    m.koerper(m.haut, 2.7, 0.42);
    // One path holds three subpaths: the dress body, from its neckline down to y 9, and two straps
    // running up to (±0.5, 1.9) beside the neck. A single flaeche call fills and outlines all
    // three with one gradient.
    QPainterPath kleid;
    kleid.moveTo(-2.5, 3.4);
    kleid.quadTo(0, 2.9, 2.5, 3.4);
    kleid.lineTo(2.9, 9);
    kleid.lineTo(-2.9, 9);
    kleid.closeSubpath();
    kleid.moveTo(-1.7, 3.35);
    kleid.lineTo(-0.5, 1.9);
    kleid.lineTo(-0.25, 1.95);
    kleid.lineTo(-0.3, 3.1);
    kleid.closeSubpath();
    kleid.moveTo(1.7, 3.35);
    kleid.lineTo(0.5, 1.9);
    kleid.lineTo(0.25, 1.95);
    kleid.lineTo(0.3, 3.1);
    kleid.closeSubpath();
    m.flaeche(kleid, m.licht(QPointF(0, 3.5), 2.5, QColor(250, 250, 248), 115), 0.04);
    // platinum curls: a halo of small rings
    const QColor blond(250, 240, 200);
    // Each curl is a shaded disc with a thinner inner arc at 0.6 of its radius, running from 30°
    // through 240°. The lambda takes m by reference and changes the painter's pen and brush.
    auto locke = [&](QPointF c, double r) {
        m.p.setPen(stift(QColor(200, 180, 120), 0.03));
        m.p.setBrush(m.licht(c, r, blond, 120));
        m.p.drawEllipse(c, r, r);
        m.p.setPen(stift(QColor(210, 190, 130), 0.025));
        m.p.drawArc(QRectF(c.x() - r * 0.6, c.y() - r * 0.6, r * 1.2, r * 1.2), 30 * 16, 240 * 16);
    };
    // 26 curls lie on a circle of radius 1.05 centred at (0, -0.35), with a running from 0.8π to
    // 2.2π. k = 0 sits at about (-0.85, 0.27), and k = 13 near the top at about (0.09, -1.40).
    // Radii vary from 0.22 to 0.32 through 0.05·sin(1.7k). The face drawn next hides their inner
    // parts.
    for (int k = 0; k < 26; ++k) {
        const double a = M_PI * (0.8 + 1.4 * k / 25.0);
        locke(QPointF(std::cos(a) * 1.05, std::sin(a) * 1.05 - 0.35), 0.27 + 0.05 * std::sin(k * 1.7));
    }
    m.gesicht(0.92, 0.95, 0.52);
    // After the face, seven smaller curls (r 0.2) from x -0.75 to 0.57, near y -1.05, form the
    // fringe over the forehead.
    for (int k = 0; k < 7; ++k)
        locke(QPointF(-0.75 + k * 0.22, -1.05 + 0.06 * std::sin(k * 2.0)), 0.2);
    // A heavy lid, lashes and a wider eye than the default 0.18.
    Maler::Augen a;
    a.lid = 0.45;
    a.wimpern = true;
    a.iris = QColor(70, 110, 160);
    a.breite = 0.2;
    m.augen(a);
    m.brauen(-0.25, 0.05, QColor(140, 110, 70), 0.1, 0.38, 0.22);
    m.nase(0.38, 0.11);
    // cheeks and red lips
    m.p.setPen(Qt::NoPen);
    // A half-transparent pink (alpha 60) tints the cheeks at x ±0.55 without hiding the face
    // shading.
    m.p.setBrush(QColor(255, 130, 130, 60));
    m.p.drawEllipse(QPointF(-0.55, 0.45), 0.22, 0.14);
    m.p.drawEllipse(QPointF(0.55, 0.45), 0.22, 0.14);
    m.mund(0.75, 0.3, QColor(220, 20, 40), 0.08, 0.1);
    // A short light stroke at y 0.72, just above the mouth line at 0.75, puts a shine on the lips.
    m.p.setPen(stift(QColor(255, 255, 255, 150), 0.04));
    m.p.drawLine(QPointF(-0.05, 0.72), QPointF(0.12, 0.72));
    // beauty mark on her left cheek
    m.p.setPen(Qt::NoPen);
    m.p.setBrush(QColor(40, 25, 20));
    m.p.drawEllipse(QPointF(0.42, 0.55), 0.045, 0.045);
}

// The white suit body comes first. Then come the V, the collar wings, the trim and studs, then the
// ears, face, sideburns and hair, and the features last.
void elvis(Maler &m)
{
    m.koerper(QColor(248, 248, 245), 2.9, 0.45);
    // jumpsuit: deep V, gold trim, stand-up collar
    QPainterPath v;
    // The deep V runs from the neck at (±0.5, 1.9) down to a point at (0, 3.4). It is filled with
    // the skin colour darkened slightly, so it reads as chest.
    v.moveTo(-0.5, 1.9);
    v.lineTo(0, 3.4);
    v.lineTo(0.5, 1.9);
    v.closeSubpath();
    m.flaeche(v, m.haut.darker(110), 0.03);
    QPainterPath kragen;
    // Both collar wings are gathered into one path, so one flaeche call fills them with a single
    // gradient centred at (0, 1.3).
    for (int s : {-1, 1}) {
        QPainterPath k;
        k.moveTo(s * 0.5, 1.9);
        k.lineTo(s * 1.5, 0.7);
        k.lineTo(s * 1.7, 1.0);
        k.lineTo(s * 1.1, 2.4);
        k.closeSubpath();
        kragen.addPath(k);
    }
    m.flaeche(kragen, m.licht(QPointF(0, 1.3), 1.6, QColor(252, 252, 250), 125), 0.04);
    m.p.setPen(stift(QColor(220, 170, 40), 0.08));
    // The gold trim follows both edges of the V. It starts at y 1.95, just below the V's top
    // corners.
    m.p.drawLine(QPointF(-0.5, 1.95), QPointF(0, 3.4));
    m.p.drawLine(QPointF(0.5, 1.95), QPointF(0, 3.4));
    // The studs keep the gold pen set above. They run diagonally outward: k = 0 at (±1.7, 2.9), k
    // = 2 at (±2.0, 3.7).
    for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            m.p.setBrush(QColor(240, 190, 50));
            m.p.drawEllipse(QPointF(s * (1.7 + k * 0.15), 2.9 + k * 0.4), 0.08, 0.08);
        }
    m.ohren(0.95, 1.0);
    m.gesicht(0.95, 1.0, 0.55);
    // long sideburns
    for (int s : {-1, 1}) {
        // The sideburn bands span x 0.8 to 0.98 and y -0.6 to 0.6. They are drawn after the face,
        // so they lie on it, and before the pompadour, which covers their tops.
        QPainterPath k;
        k.moveTo(s * 0.97, -0.6);
        k.lineTo(s * 0.98, 0.55);
        k.lineTo(s * 0.82, 0.6);
        k.lineTo(s * 0.8, -0.5);
        k.closeSubpath();
        m.flaeche(k, QColor(20, 20, 25), 0.02);
    }
    // pompadour
    QPainterPath haar;
    // The outer curve rises to (0.2, -2.05), far above the crown at -1.3. The inner curves come
    // back along the forehead near y -0.95 and close the loop at (-1.0, -0.4).
    haar.moveTo(-1.0, -0.4);
    haar.cubicTo(-1.2, -1.4, -0.6, -2.1, 0.2, -2.05);
    haar.cubicTo(0.9, -2.0, 1.3, -1.6, 1.05, -0.5);
    haar.cubicTo(0.9, -0.9, 0.6, -1.0, 0.2, -0.95);
    haar.cubicTo(-0.3, -1.0, -0.8, -0.9, -1.0, -0.4);
    m.flaeche(haar, m.licht(QPointF(0, -1.6), 1.2, QColor(25, 25, 35), 180), 0.04, QColor(0, 0, 0));
    m.p.setPen(stift(QColor(90, 90, 120), 0.04));
    // Four shine lines, each shifted by k: a line starts at (-0.8 + 0.15k, -0.8) and ends at (0.8
    // - 0.05k, -1.6 + 0.1k).
    for (int k = 0; k < 4; ++k) {
        QPainterPath g;
        g.moveTo(-0.8 + k * 0.15, -0.8);
        g.cubicTo(-0.8 + k * 0.1, -1.6, 0.2, -1.95, 0.8 - k * 0.05, -1.6 + k * 0.1);
        m.p.drawPath(g);
    }
    Maler::Augen a;
    a.lid = 0.4;
    a.iris = QColor(60, 90, 140);
    m.augen(a);
    m.brauen(-0.24, 0.08, QColor(20, 20, 25), 0.04);
    m.nase(0.45, 0.14);
    // the famous curled lip
    m.mund(0.82, 0.27, QColor(180, 90, 85), 0.0);
    m.p.setPen(stift(m.haut.darker(160), 0.04));
    // An arc from 0° through 120° in a box at x 0.1 to 0.4 draws a crease above the right half of
    // the mouth only, which makes the lip look lifted on one side.
    m.p.drawArc(QRectF(0.1, 0.62, 0.3, 0.2), 0, 120 * 16);
}

// There is no hair shape here. The longer face (1.08) and the large ears (1.35) carry the
// likeness.
void gandhi(Maler &m)
{
    m.koerper(QColor(245, 242, 230), 2.5, 0.4);
    m.ohren(0.93, 1.35);
    // bald head: face path with a high dome
    m.gesicht(0.93, 1.08, 0.5);
    m.p.setPen(Qt::NoPen);
    // A faint white ellipse (alpha 60) high on the dome at (-0.3, -1.05) gives the bald head a
    // sheen.
    m.p.setBrush(QColor(255, 255, 255, 60));
    m.p.drawEllipse(QPointF(-0.3, -1.05), 0.35, 0.15);
    // thin white hair at the back sides
    m.straehnen([](double t) { return QPointF(t < 0.5 ? -0.92 : 0.92, -0.3 + 0.25 * std::fmod(t * 2, 1.0)); }, 20, 0.12, 0.05,
                QColor(230, 230, 230), 0.03);
    // The side strands above put t < 0.5 at x -0.92 and the rest at 0.92. y = -0.3 + 0.25·fmod(2t,
    // 1), so t = 0.25 gives y -0.175 on the left. Each side's roots stay between y -0.3 and -0.05.
    Maler::Augen a;
    a.hoehe = 0.08;
    a.iris = QColor(50, 35, 25);
    m.augen(a);
    m.brauen(-0.24, 0.04, QColor(200, 200, 200), 0.03);
    m.nase(0.5, 0.17);
    m.mund(0.9, 0.3, QColor(150, 90, 80), 0.1, 0.05);
    // small white moustache
    m.p.setPen(stift(QColor(160, 160, 160), 0.02));
    m.p.setBrush(QColor(240, 240, 240));
    // The moustache is two quads between (±0.3, 0.78) with control points at y 0.55 and 0.7, a
    // thin crescent. drawPath fills it with the brush set just above.
    QPainterPath bart;
    bart.moveTo(-0.3, 0.78);
    bart.quadTo(0, 0.55, 0.3, 0.78);
    bart.quadTo(0, 0.7, -0.3, 0.78);
    m.p.drawPath(bart);
    // The glasses are drawn last, so the rims lie over the eyes and brows.
    m.runderBrille(0.36, 0.17, QColor(120, 100, 60));
    // shawl over the left shoulder
    QPainterPath tuch;
    // The shawl runs from x -2.6 up around the neck's base and down to y 9. It stays below y 1.9,
    // so it covers no part of the face even though it is drawn last.
    tuch.moveTo(-2.6, 2.6);
    tuch.cubicTo(-1.5, 1.9, -0.5, 2.0, 0.2, 2.5);
    tuch.cubicTo(1.0, 3.2, 1.6, 4.5, 2.0, 9);
    tuch.lineTo(-2.9, 9);
    tuch.closeSubpath();
    m.flaeche(tuch, m.licht(QPointF(-0.5, 3.5), 3, QColor(250, 250, 245), 120), 0.04);
    m.p.setPen(stift(QColor(200, 195, 180), 0.04));
    // Four fold lines start at (-2.2 + 0.5k, 2.6 + 0.1k) and fall to (0.9 + 0.2k, 9), roughly
    // following the shawl's drape.
    for (int k = 0; k < 4; ++k) {
        QPainterPath f;
        f.moveTo(-2.2 + k * 0.5, 2.6 + k * 0.1);
        f.cubicTo(-1.0 + k * 0.3, 3.0, 0.5 + k * 0.1, 3.8, 0.9 + k * 0.2, 9);
        m.p.drawPath(f);
    }
}

// The jacket comes first, then the mane, face, features, and the beard last.
void marx(Maler &m)
{
    m.koerper(QColor(30, 30, 35), 3.0);
    m.revers(QColor(30, 30, 35), QColor(220, 220, 215));
    // swept-back mane
    QPainterPath maehne;
    // The mane ellipse (1.45 by 1.35 around (0, -0.3)) is wider than the face's half width of
    // 0.92. Once gesicht covers its middle, it shows as a ring around the face.
    maehne.addEllipse(QPointF(0, -0.3), 1.45, 1.35);
    m.flaeche(maehne, m.licht(QPointF(0, -0.5), 1.4, QColor(205, 205, 200), 160), 0.04, QColor(120, 120, 120));
    // The roots lie on a circle of radius 1.2 around (0, -0.3), with a from 0.85π to 2.15π: about
    // (-1.07, 0.25) at t = 0 and (0, -1.5) at t = 0.5. So the strands hug the mane's outer edge.
    m.straehnen([](double t) { const double a = M_PI * (0.85 + 1.3 * t); return QPointF(std::cos(a) * 1.2, std::sin(a) * 1.2 - 0.3); },
                90, 0.35, 0.2, QColor(190, 190, 185), 0.05);
    m.gesicht(0.92, 1.0, 0.6);
    m.p.setPen(stift(QColor(150, 150, 145), 0.05));
    // Six comb lines fan across the crown: k = 0 runs from (-0.5, -1.2) to (-0.7, -1.45), and k =
    // 5 from (0.5, -1.2) to (0.55, -1.45).
    for (int k = 0; k < 6; ++k)
        m.p.drawLine(QPointF(-0.5 + k * 0.2, -1.2), QPointF(-0.7 + k * 0.25, -1.45));
    Maler::Augen a;
    a.iris = QColor(60, 40, 30);
    a.lid = 0.2;
    m.augen(a);
    m.brauen(-0.24, 0.09, QColor(90, 85, 80), 0.0);
    m.nase(0.45, 0.17);
    // the huge beard covers mouth, chin and chest
    QPainterPath bart;
    // The beard runs from the face's sides at y -0.05 down to (0, 3.1), far below the chin at
    // 1.38. Its upper edge returns under the nose near y 0.5 to 0.55, so it hides the mouth; no
    // mund call is made.
    bart.moveTo(-1.0, -0.05);
    bart.cubicTo(-1.35, 1.2, -1.2, 2.7, 0, 3.1);
    bart.cubicTo(1.2, 2.7, 1.35, 1.2, 1.0, -0.05);
    bart.cubicTo(0.85, 0.4, 0.6, 0.55, 0.3, 0.55);
    bart.cubicTo(0.1, 0.5, -0.1, 0.5, -0.3, 0.55);
    bart.cubicTo(-0.6, 0.55, -0.85, 0.4, -1.0, -0.05);
    m.flaeche(bart, m.licht(QPointF(0, 1.4), 1.6, QColor(215, 215, 210), 150), 0.04, QColor(120, 120, 115));
    // 120 strands are rooted on y = 0.6 + 0.5·sin(7t). Over the width the sine runs more than a
    // full wave, so the roots rise and fall between y 0.1 and 1.1.
    m.straehnen([](double t) { return QPointF(-0.9 + 1.8 * t, 0.6 + 0.5 * std::sin(t * 7)); }, 120, 0.6, 0.2,
                QColor(170, 170, 165), 0.04, QPointF(0, 0));
    m.p.setPen(stift(QColor(120, 110, 100), 0.05));
    // A short dark line at y 0.75 stands for the mouth inside the beard.
    m.p.drawLine(QPointF(-0.18, 0.75), QPointF(0.18, 0.75));
}

void gorbatschow(Maler &m)
{
    // The suit and tie come first, then the ears and face. Then come the side fringe, the
    // birthmark and lines, and the features last.
    m.koerper(QColor(45, 48, 58), 3.0, 0.55);
    m.revers(QColor(45, 48, 58), Qt::white, 3.4);
    m.krawatte(QColor(160, 30, 40));
    m.ohren(1.02, 1.05);
    m.gesicht(1.02, 1.0, 0.62);
    // grey fringe above the ears, the crown bald
    for (int s : {-1, 1})
        m.straehnen([s](double t) { return QPointF(s * (0.92 + 0.06 * t), -0.75 + 0.6 * t); }, 30, 0.14, 0.06,
                    QColor(150, 145, 140), 0.05, QPointF(0, -0.2));
    // the birthmark on the bald head, an irregular reddish-violet patch
    QPainterPath mal;
    // For the fringe strands above, [s] copies each loop value into its own lambda, and the roots
    // run from (s·0.92, -0.75) to (s·0.98, -0.15) beside the temples. The mark is five cubics that
    // return to (0.05, -1.22), lying between y -1.3 and about -0.66 on the bald crown.
    mal.moveTo(0.05, -1.22);
    mal.cubicTo(0.3, -1.3, 0.55, -1.15, 0.6, -0.98);
    mal.cubicTo(0.65, -0.85, 0.45, -0.88, 0.4, -0.78);
    mal.cubicTo(0.33, -0.66, 0.18, -0.8, 0.12, -0.9);
    mal.cubicTo(0.02, -0.98, -0.12, -0.95, -0.1, -1.08);
    mal.cubicTo(-0.08, -1.18, -0.02, -1.2, 0.05, -1.22);
    // A border width of 0 and a transparent border colour leave the patch without an outline.
    // Alpha 200 lets the skin shade through slightly.
    m.flaeche(mal, QColor(170, 70, 90, 200), 0, Qt::transparent);
    m.p.setPen(Qt::NoPen);
    m.p.setBrush(QColor(170, 70, 90, 160));
    m.p.drawEllipse(QPointF(0.7, -0.78), 0.06, 0.05);
    m.p.drawEllipse(QPointF(-0.2, -1.0), 0.05, 0.04);
    m.p.setPen(stift(m.haut.darker(135), 0.025));
    // Two upward-bowing forehead lines, with boxes at y -0.62 and -0.52.
    for (int k = 0; k < 2; ++k)
        m.p.drawArc(QRectF(-0.45, -0.62 + k * 0.1, 0.9, 0.25), 30 * 16, 120 * 16);
    Maler::Augen a;
    a.iris = QColor(70, 60, 50);
    a.lid = 0.25;
    m.augen(a);
    m.brauen(-0.22, 0.06, QColor(90, 80, 70), 0.04);
    m.nase(0.48, 0.18);
    m.mund(0.86, 0.3, QColor(175, 95, 90), 0.09, 0.06);
    m.p.setPen(stift(m.haut.darker(150), 0.03));
    // The left arc covers 180° to 250° and the right 290° to 360°: the lower outer quarters of
    // boxes beside the mouth. They form creases curving around its corners.
    m.p.drawArc(QRectF(-0.62, 0.5, 0.3, 0.45), 180 * 16, 70 * 16);
    m.p.drawArc(QRectF(0.32, 0.5, 0.3, 0.45), 290 * 16, 70 * 16);
}

void hepburn(Maler &m)
{
    // The body is drawn in skin colour, so the black dress painted over it leaves the shoulders
    // and neck bare.
    m.koerper(m.haut, 2.5, 0.36);
    // black dress with a wide neckline from shoulder to shoulder
    QPainterPath kleid;
    // The neckline dips from (±2.6, 2.3) via the control point (0, 2.8), so its middle lies at y
    // 2.55.
    kleid.moveTo(-2.6, 2.3);
    kleid.quadTo(0, 2.8, 2.6, 2.3);
    kleid.lineTo(2.9, 9);
    kleid.lineTo(-2.9, 9);
    kleid.closeSubpath();
    m.flaeche(kleid, m.licht(QPointF(-0.8, 3.0), 2.5, QColor(30, 30, 34), 160), 0.04);
    // pearls: several strands around the neck
    for (int reihe = 0; reihe < 3; ++reihe) {
        // Each strand is wider and lower than the one before. reihe 0 has r 0.6 and tief 1.6;
        // reihe 2 has r 0.92 and tief 1.92.
        const double r = 0.6 + reihe * 0.16, tief = 1.6 + reihe * 0.16;
        // There are 15 pearls per strand (k 0 to 14 inclusive), with w from 0.15π to 0.85π. Since
        // y grows downwards, tief + 0.55r·sin(w) sags below tief: the middle pearl of reihe 0 sits
        // at (0, 1.93), and that of reihe 2 at (0, 2.43).
        for (int k = 0; k <= 14; ++k) {
            const double w = M_PI * (0.15 + 0.7 * k / 14.0);
            const QPointF c(std::cos(w) * r, tief + std::sin(w) * 0.55 * r);
            m.p.setPen(stift(QColor(170, 165, 150), 0.015));
            m.p.setBrush(m.licht(c, 0.07, QColor(250, 248, 238), 125));
            m.p.drawEllipse(c, 0.065, 0.065);
        }
    }
    // dark hair: a high bun behind, swept up from the temples
    const QColor haar(35, 25, 20);
    // The bun, an ellipse 0.8 by 0.6 at (0, -1.55), is filled before the face, so it appears
    // behind the head above the crown.
    QPainterPath dutt;
    dutt.addEllipse(QPointF(0, -1.55), 0.8, 0.6);
    m.flaeche(dutt, m.licht(QPointF(0, -1.6), 0.9, haar, 140), 0.03);
    m.gesicht(0.86, 1.0, 0.46);
    QPainterPath vorne;
    // The front hair is drawn after the face. Its outer edge rises to about -1.4, and its inner
    // edge comes down to near -0.9 across the forehead, ending at the temples (±0.9, -0.1).
    vorne.moveTo(-0.9, -0.1);
    vorne.cubicTo(-1.0, -1.0, -0.5, -1.4, 0, -1.38);
    vorne.cubicTo(0.5, -1.4, 1.0, -1.0, 0.9, -0.1);
    vorne.cubicTo(0.8, -0.6, 0.5, -0.85, 0.1, -0.9);
    vorne.cubicTo(-0.15, -0.75, -0.55, -0.75, -0.9, -0.1);
    m.flaeche(vorne, m.licht(QPointF(0, -1.1), 1.0, haar, 140), 0.03);
    m.p.setPen(stift(QColor(90, 70, 60), 0.025));
    // Four strand lines, each box narrower by 0.16 and lower by 0.05 than the last, drawn as upper
    // arcs from 40° through 100°.
    for (int k = 0; k < 4; ++k)
        m.p.drawArc(QRectF(-0.75 + k * 0.08, -1.3 + k * 0.05, 1.5 - k * 0.16, 1.0), 40 * 16, 100 * 16);
    // small tiara at the front of the bun
    m.p.setPen(stift(QColor(200, 200, 210), 0.04));
    m.p.setBrush(Qt::NoBrush);
    // The tiara is the upper part (20° through 140°) of an ellipse spanning y -1.75 to -1.15, on
    // the front of the bun.
    m.p.drawArc(QRectF(-0.5, -1.75, 1.0, 0.6), 20 * 16, 140 * 16);
    m.p.setPen(Qt::NoPen);
    m.p.setBrush(QColor(235, 240, 255));
    // Five stones from x -0.34 to 0.34 in steps of 0.17. y = -1.72 - 0.05·sin(kπ/4) lifts the
    // middle one (k = 2) to -1.77, following the arc.
    for (int k = 0; k < 5; ++k)
        m.p.drawEllipse(QPointF(-0.34 + k * 0.17, -1.72 - 0.05 * std::sin(k * M_PI / 4)), 0.045, 0.045);
    // large dark eyes, strong straight brows
    Maler::Augen a;
    // The eyes are larger than the defaults. Per the field's comment, irisGroesse 0.65 is relative
    // to eye height.
    a.breite = 0.21;
    a.hoehe = 0.12;
    a.iris = QColor(60, 40, 25);
    a.irisGroesse = 0.65;
    a.wimpern = true;
    m.augen(a);
    // The brows are thick straight strokes drawn directly instead of with brauen. They run from
    // (±0.16, -0.24) out to (±0.6, -0.27), rising slightly outward.
    m.p.setPen(stift(QColor(40, 30, 25), 0.08));
    for (int s : {-1, 1})
        m.p.drawLine(QPointF(s * 0.16, -0.24), QPointF(s * 0.6, -0.27));
    m.nase(0.38, 0.1);
    m.mund(0.76, 0.24, QColor(190, 60, 70), 0.07, 0.07);
    // the long cigarette holder from the corner of the mouth
    m.p.setPen(stift(QColor(15, 15, 15), 0.05));
    // The holder runs from the mouth corner at (0.2, 0.8) to (1.9, 0.35), well past the face edge
    // at 0.86. The light stroke after it is the cigarette.
    m.p.drawLine(QPointF(0.2, 0.8), QPointF(1.9, 0.35));
    m.p.setPen(stift(QColor(240, 240, 235), 0.07));
    m.p.drawLine(QPointF(1.9, 0.35), QPointF(2.15, 0.28));
    m.p.setPen(stift(QColor(230, 230, 230, 120), 0.04));
    QPainterPath rauch;
    rauch.moveTo(2.15, 0.28);
    rauch.cubicTo(2.35, 0.0, 2.0, -0.3, 2.25, -0.7);
    // The brush is cleared just before drawPath, so the smoke curve is only stroked and not filled
    // as a closed shape.
    m.p.setBrush(Qt::NoBrush);
    m.p.drawPath(rauch);
}

void dali(Maler &m)
{
    // Suit and tie come first, then the ears, face and hair, and the eyes, brows and moustache
    // after them.
    m.koerper(QColor(30, 30, 40), 2.7, 0.42);
    m.revers(QColor(30, 30, 40), QColor(240, 240, 235));
    m.krawatte(QColor(150, 20, 40));
    m.ohren(0.93, 1.0);
    m.gesicht(0.93, 1.05, 0.5);
    // slicked black hair
    QPainterPath haar;
    // A hair cap: its outer edge rises to -1.4 and its inner edge meets the forehead at about
    // -0.95, ending at the temples (±0.95, -0.2).
    haar.moveTo(-0.95, -0.2);
    haar.cubicTo(-1.05, -1.2, -0.5, -1.4, 0, -1.4);
    haar.cubicTo(0.5, -1.4, 1.05, -1.2, 0.95, -0.2);
    haar.cubicTo(0.9, -0.7, 0.6, -0.95, 0.0, -0.95);
    haar.cubicTo(-0.6, -0.95, -0.9, -0.7, -0.95, -0.2);
    m.flaeche(haar, m.licht(QPointF(0, -1.1), 1.0, QColor(20, 20, 25), 150), 0.03);
    m.p.setPen(stift(QColor(120, 120, 140), 0.03));
    // Five shine arcs, each box shifted by k, give the slicked hair its gloss.
    for (int k = 0; k < 5; ++k)
        m.p.drawArc(QRectF(-0.8 + k * 0.05, -1.35 + k * 0.04, 1.6 - k * 0.1, 1.0), 40 * 16, 100 * 16);
    // wide staring eyes: white all around the small iris
    Maler::Augen a;
    // A tall eye (0.16) with a small iris (0.35 of that height) leaves white all around the iris.
    a.breite = 0.22;
    a.hoehe = 0.16;
    a.irisGroesse = 0.35;
    a.iris = QColor(50, 40, 30);
    m.augen(a);
    // The brows sit at y -0.38, higher than the -0.22 to -0.26 the other portraits use, which
    // gives the raised, staring look.
    m.brauen(-0.38, 0.06, QColor(20, 20, 20), 0.06, 0.38, 0.25);
    m.nase(0.5, 0.14);
    // The mouth is drawn before the moustache, whose strokes lie on top.
    m.mund(0.88, 0.2, QColor(160, 80, 80), 0.0, 0.05);
    // the moustache, thin and waxed straight up
    for (int s : {-1, 1}) {
        QPainterPath b;
        // Each half starts under the nose at (0, 0.6), goes out to (s·0.34, 0.42), then almost
        // straight up to (s·0.36, -0.12) above the eye line. A thinner stroke carries the tip on
        // to y -0.3. NoBrush keeps the open path stroked only.
        b.moveTo(0, 0.6);
        b.cubicTo(s * 0.15, 0.55, s * 0.3, 0.62, s * 0.34, 0.42);
        b.cubicTo(s * 0.37, 0.25, s * 0.33, 0.05, s * 0.36, -0.12);
        m.p.setPen(stift(QColor(10, 10, 10), 0.08));
        m.p.setBrush(Qt::NoBrush);
        m.p.drawPath(b);
        m.p.setPen(stift(QColor(10, 10, 10), 0.04));
        m.p.drawLine(QPointF(s * 0.36, -0.1), QPointF(s * 0.39, -0.3));
    }
}

void lincoln(Maler &m)
{
    // The coat and bow come first, then the ears and long face, then the cheeks, side hair,
    // features and beard. The hat comes last.
    m.koerper(QColor(25, 25, 25), 2.7, 0.45);
    m.revers(QColor(25, 25, 25), Qt::white, 3.6);
    m.fliege(QColor(10, 10, 10), 1.95, 0.9);
    m.ohren(0.9, 1.2);
    m.gesicht(0.88, 1.12, 0.5);
    // hollow cheeks
    m.p.setPen(Qt::NoPen);
    // A half-transparent brown (alpha 60) darkens two tall ellipses at (±0.6, 0.55) over the face
    // shading.
    m.p.setBrush(QColor(120, 70, 40, 60));
    for (int s : {-1, 1})
        m.p.drawEllipse(QPointF(s * 0.6, 0.55), 0.18, 0.35);
    // dark hair at the sides
    for (int s : {-1, 1}) {
        QPainterPath h;
        // Each side-hair wedge bulges out to x ±1.1 between (s·0.86, -0.9) and (s·0.9, 0), then
        // closes with a straight edge back through (s·0.82, -0.7).
        h.moveTo(s * 0.86, -0.9);
        h.cubicTo(s * 1.1, -0.6, s * 1.05, -0.2, s * 0.9, 0.0);
        h.lineTo(s * 0.82, -0.7);
        h.closeSubpath();
        m.flaeche(h, QColor(30, 25, 20), 0.02);
    }
    Maler::Augen a;
    a.lid = 0.35;
    a.iris = QColor(70, 60, 50);
    m.augen(a);
    m.brauen(-0.22, 0.08, QColor(30, 25, 20), 0.06);
    m.nase(0.55, 0.16);
    m.mund(0.92, 0.25, QColor(150, 85, 80), -0.02, 0.045);
    // chin-strap beard along the jaw, no moustache
    QPainterPath bart;
    // The beard's outer edge follows the jaw from (±0.88, 0.2) down to (0, 1.7), below the chin at
    // 1.38. Its inner edge runs flat at y 1.15 between x ±0.2, so the mouth and upper lip stay
    // bare.
    bart.moveTo(-0.88, 0.2);
    bart.cubicTo(-0.9, 0.9, -0.6, 1.5, 0, 1.7);
    bart.cubicTo(0.6, 1.5, 0.9, 0.9, 0.88, 0.2);
    bart.cubicTo(0.75, 0.8, 0.5, 1.15, 0.2, 1.15);
    bart.lineTo(-0.2, 1.15);
    bart.cubicTo(-0.5, 1.15, -0.75, 0.8, -0.88, 0.2);
    m.flaeche(bart, QColor(30, 25, 20), 0.02);
    // stovepipe hat
    QPainterPath rohr;
    // The sides widen from ±0.85 at y -0.95 to ±0.95 at -3.2. The quad over the control point at
    // -3.35 bows the top slightly upward.
    rohr.moveTo(-0.85, -0.95);
    rohr.lineTo(-0.95, -3.2);
    rohr.quadTo(0, -3.35, 0.95, -3.2);
    rohr.lineTo(0.85, -0.95);
    rohr.closeSubpath();
    // A QLinearGradient is in logical mode by default, so -0.9 to 0.9 are face units across the
    // hat. It is lightest at the left edge and near black at the right.
    QLinearGradient g(-0.9, 0, 0.9, 0);
    g.setColorAt(0, QColor(55, 55, 58));
    g.setColorAt(0.3, QColor(30, 30, 32));
    g.setColorAt(1, QColor(5, 5, 5));
    m.flaeche(rohr, g, 0.04, QColor(90, 90, 90));
    QPainterPath krempe;
    krempe.addEllipse(QPointF(0, -0.95), 1.3, 0.2);
    // The brim is filled after the hat tube, so it covers the tube's bottom edge.
    m.flaeche(krempe, QColor(15, 15, 15), 0.04, QColor(90, 90, 90));
    m.p.setPen(stift(QColor(60, 60, 60), 0.15));
    // The thick band at y -1.2 sits just above the brim's centre line at -0.95.
    m.p.drawLine(QPointF(-0.87, -1.2), QPointF(0.87, -1.2));
}

void mao(Maler &m)
{
    // grey jacket buttoned to the neck with a turn-down collar
    const QColor jacke(125, 128, 115);
    // A plain jacket, then the collar, pockets and buttons, then the ears, the wide face, the hair
    // and the features.
    m.koerper(jacke, 3.0, 0.55);
    for (int s : {-1, 1}) {
        QPainterPath kragen;
        // Each collar wing starts at the centre (s·0.02, 1.95) and reaches out to (s·0.95, 1.7).
        // It is filled a shade lighter than the jacket so it stands out.
        kragen.moveTo(s * 0.02, 1.95);
        kragen.lineTo(s * 0.6, 1.45);
        kragen.lineTo(s * 0.95, 1.7);
        kragen.lineTo(s * 0.55, 2.35);
        kragen.closeSubpath();
        m.flaeche(kragen, jacke.lighter(112), 0.04);
        QPainterPath tasche;
        // The mirror x for the left pocket is -1.8 rather than -0.8, because the rectangle is 1.0
        // wide. The pockets cover x 0.8 to 1.8 and -1.8 to -0.8.
        tasche.addRect(QRectF(s > 0 ? 0.8 : -1.8, 2.9, 1.0, 0.3));
        m.flaeche(tasche, jacke.darker(108), 0.03);
    }
    m.p.setPen(stift(tinte, 0.02));
    m.p.setBrush(QColor(90, 90, 80));
    // Four buttons at y 2.5, 3.1, 3.7 and 4.3 down the middle.
    for (int k = 0; k < 4; ++k)
        m.p.drawEllipse(QPointF(0, 2.5 + k * 0.6), 0.09, 0.09);
    m.ohren(1.05, 1.1);
    // breite 1.08 and kinn 0.75 are the largest values given to gesicht in this file.
    m.gesicht(1.08, 1.05, 0.75);
    // black hair combed straight back from a very high forehead
    QPainterPath haar;
    // The outer edge rises to -1.78. The inner hairline peaks near -1.38, above the crown at -1.3,
    // which leaves the high forehead.
    haar.moveTo(-1.06, -0.5);
    haar.cubicTo(-1.2, -1.45, -0.6, -1.78, 0, -1.78);
    haar.cubicTo(0.6, -1.78, 1.2, -1.45, 1.06, -0.5);
    haar.cubicTo(0.98, -0.85, 0.88, -1.05, 0.72, -1.18);
    haar.cubicTo(0.45, -1.38, -0.45, -1.38, -0.72, -1.18);
    haar.cubicTo(-0.88, -1.05, -0.98, -0.85, -1.06, -0.5);
    m.flaeche(haar, m.licht(QPointF(0, -1.5), 1.0, QColor(25, 25, 28), 140), 0.03);
    m.p.setPen(stift(QColor(85, 85, 95), 0.02));
    // Seven comb lines fan out: k = 0 runs from (0, -1.33) to (0, -1.72), and k = ±3 from (±0.51,
    // -1.15) to (±0.6, -1.585), following the hair's curve.
    for (int k = -3; k <= 3; ++k)
        m.p.drawLine(QPointF(k * 0.17, -1.33 + 0.02 * k * k), QPointF(k * 0.2, -1.72 + 0.015 * k * k));
    Maler::Augen a;
    a.hoehe = 0.085;
    a.iris = QColor(40, 30, 25);
    a.lid = 0.3;
    m.augen(a);
    m.brauen(-0.22, 0.05, QColor(30, 25, 25), 0.02);
    m.nase(0.48, 0.2);
    m.mund(0.88, 0.27, QColor(170, 100, 95), 0.04, 0.06);
    // full cheeks and the mole on the chin
    m.p.setPen(stift(m.haut.darker(140), 0.03));
    // Cheek creases: lower outer arcs (180° to 250° on the left, 290° to 360° on the right) beside
    // the mouth.
    m.p.drawArc(QRectF(-0.75, 0.45, 0.35, 0.6), 180 * 16, 70 * 16);
    m.p.drawArc(QRectF(0.4, 0.45, 0.35, 0.6), 290 * 16, 70 * 16);
    m.p.setPen(Qt::NoPen);
    m.p.setBrush(QColor(45, 30, 25));
    // The mole sits at (-0.08, 1.12), just above the chin at 1.38.
    m.p.drawEllipse(QPointF(-0.08, 1.12), 0.05, 0.05);
}

void lennon(Maler &m)
{
    // The back hair is filled before the face and the front halves after it, so the face appears
    // framed between them.
    m.koerper(QColor(240, 240, 235), 2.7, 0.42);
    m.revers(QColor(235, 235, 230), QColor(250, 250, 248));
    // long brown hair parted in the middle, behind the face
    QPainterPath hinten;
    // From the crown, the back hair falls on both sides to about y 1.6 to 1.7, well past the chin,
    // with a flat bottom edge between x ±0.7.
    hinten.moveTo(-0.05, -1.35);
    hinten.cubicTo(-1.2, -1.4, -1.35, -0.2, -1.3, 1.6);
    hinten.lineTo(-0.7, 1.7);
    hinten.lineTo(0.7, 1.7);
    hinten.lineTo(1.3, 1.6);
    hinten.cubicTo(1.35, -0.2, 1.2, -1.4, 0.05, -1.35);
    hinten.closeSubpath();
    m.flaeche(hinten, m.licht(QPointF(0, -0.4), 1.6, QColor(110, 70, 35), 160), 0.03);
    m.gesicht(0.88, 1.0, 0.5);
    // Each front half runs from the parting at (s·0.03, -1.32) around the temple and down to
    // (s·1.1, 1.5), then returns along the outside. It overlaps the face's edge on that side.
    for (int s : {-1, 1}) {
        QPainterPath vorne;
        vorne.moveTo(s * 0.03, -1.32);
        vorne.cubicTo(s * 0.6, -1.2, s * 0.85, -0.9, s * 0.92, -0.3);
        vorne.cubicTo(s * 1.0, 0.4, s * 1.0, 1.0, s * 1.1, 1.5);
        vorne.lineTo(s * 1.3, 1.5);
        vorne.cubicTo(s * 1.3, 0.0, s * 1.2, -1.35, s * 0.03, -1.32);
        m.flaeche(vorne, m.licht(QPointF(s * 0.8, -0.3), 1.0, QColor(120, 78, 40), 150), 0.03);
    }
    // The roots follow f = fmod(2t, 1) for each half: from (±0.2, -1.2) at the parting out to
    // (±1.0, -0.6). The richtungsmitte of (0, -2.5) lies far above the head instead of the default
    // (0, 0.2).
    m.straehnen([](double t) { const double s = t < 0.5 ? -1 : 1; return QPointF(s * (0.2 + std::fmod(t * 2, 1.0) * 0.8), -1.2 + std::fmod(t * 2, 1.0) * 0.6); },
                40, 0.6, 0.15, QColor(90, 55, 25), 0.03, QPointF(0, -2.5));
    Maler::Augen a;
    a.iris = QColor(80, 60, 40);
    a.lid = 0.3;
    m.augen(a);
    m.brauen(-0.24, 0.05, QColor(90, 55, 25), 0.03);
    m.nase(0.52, 0.15);
    // beard and moustache
    QPainterPath bart;
    // The beard's outer edge wraps the jaw down to (0, 1.65). Its inner edge comes up around the
    // mouth near y 0.55 to 0.7, which shapes the moustache.
    bart.moveTo(-0.88, 0.2);
    bart.cubicTo(-0.9, 1.0, -0.6, 1.6, 0, 1.65);
    bart.cubicTo(0.6, 1.6, 0.9, 1.0, 0.88, 0.2);
    bart.cubicTo(0.75, 0.7, 0.4, 0.6, 0.3, 0.7);
    bart.quadTo(0, 0.55, -0.3, 0.7);
    bart.cubicTo(-0.4, 0.6, -0.75, 0.7, -0.88, 0.2);
    m.flaeche(bart, m.licht(QPointF(0, 1.0), 1.0, QColor(115, 75, 40), 150), 0.03);
    // The mouth is drawn after the beard, so the lips lie on top of it.
    m.mund(0.88, 0.2, QColor(170, 95, 85), 0.0, 0.05);
    m.runderBrille(0.36, 0.19, QColor(200, 160, 60));
}

void che(Maler &m)
{
    // A green jacket with lighter collar triangles, then the back hair, side strands, face,
    // features, beard, and the beret last.
    m.koerper(QColor(85, 95, 50), 2.9, 0.45);
    for (int s : {-1, 1}) {
        QPainterPath k;
        // The collar triangles have corners at (s·0.5, 1.6), (s·1.3, 1.9) and (s·0.7, 2.9).
        k.moveTo(s * 0.5, 1.6);
        k.lineTo(s * 1.3, 1.9);
        k.lineTo(s * 0.7, 2.9);
        k.closeSubpath();
        m.flaeche(k, QColor(100, 110, 60), 0.04);
    }
    // long wavy hair behind
    QPainterPath hinten;
    hinten.moveTo(0, -1.3);
    hinten.cubicTo(-1.3, -1.3, -1.4, 0.2, -1.25, 1.4);
    hinten.lineTo(1.25, 1.4);
    hinten.cubicTo(1.4, 0.2, 1.3, -1.3, 0, -1.3);
    m.flaeche(hinten, QColor(35, 25, 20), 0.03);
    // The side strands are rooted at x ±1.0, with y running from -0.6 to 0.8 via fmod(2t, 1) for
    // each half.
    m.straehnen([](double t) { const double s = t < 0.5 ? -1 : 1; return QPointF(s * 1.0, -0.6 + std::fmod(t * 2, 1.0) * 1.4); },
                50, 0.4, 0.25, QColor(40, 30, 25), 0.07);
    m.gesicht(0.92, 1.0, 0.55);
    Maler::Augen a;
    a.iris = QColor(60, 40, 25);
    a.lid = 0.25;
    m.augen(a);
    m.brauen(-0.24, 0.07, QColor(30, 20, 15), 0.0);
    m.nase(0.48, 0.15);
    m.mund(0.86, 0.24, QColor(150, 85, 75), -0.01, 0.05);
    // sparse beard
    m.straehnen([](double t) { const double a = M_PI * (0.15 + 0.7 * t); return QPointF(std::cos(a) * 0.8, 0.5 + std::sin(a) * 0.85); },
                90, 0.15, 0.06, QColor(40, 30, 25), 0.035, QPointF(0, 0.4));
    // The beard strands above lie on an arc with a from 0.15π to 0.85π: about (0.71, 0.89) at t =
    // 0, (0, 1.35) at t = 0.5 and (-0.71, 0.89) at t = 1, along the jaw. This row adds the
    // moustache at y 0.66.
    m.straehnen([](double t) { return QPointF(-0.3 + 0.6 * t, 0.66); }, 20, 0.1, 0.05, QColor(40, 30, 25), 0.03, QPointF(0, 0.4));
    // beret, tilted, with the star
    QPainterPath barett;
    // The beret is lopsided: it swells high over the left (control point at -2.2) and comes down
    // to (1.3, -1.55) on the right, so it looks tilted.
    barett.moveTo(-1.1, -0.8);
    barett.cubicTo(-1.4, -1.8, 0.2, -2.2, 1.3, -1.55);
    barett.cubicTo(1.4, -1.3, 1.1, -0.95, 0.95, -0.85);
    barett.cubicTo(0.3, -1.05, -0.5, -1.0, -1.1, -0.8);
    m.flaeche(barett, m.licht(QPointF(0, -1.5), 1.2, QColor(25, 25, 28), 160), 0.04, QColor(90, 90, 90));
    QPainterPath stern;
    // Ten points alternate between radius 0.17 (even k) and 0.07 (odd k) in 36° steps. Starting at
    // -π/2 puts the first tip straight up, since y grows downwards: k = 0 is at (-0.35, -1.42).
    // This forms a five-pointed star around (-0.35, -1.25).
    for (int k = 0; k < 10; ++k) {
        const double r = (k % 2) ? 0.07 : 0.17;
        const double w = -M_PI / 2 + k * M_PI / 5;
        const QPointF q(-0.35 + r * std::cos(w), -1.25 + r * std::sin(w));
        if (k == 0)
            stern.moveTo(q);
        else
            stern.lineTo(q);
    }
    stern.closeSubpath();
    // A red star with a yellow border, on top of the beret.
    m.flaeche(stern, QColor(220, 20, 20), 0.02, QColor(250, 220, 60));
}

void queen(Maler &m)
{
    // A blue robe, then the collar, spots and pearls, then the back curls, face, front curls and
    // features. The crown comes last.
    m.koerper(QColor(30, 60, 150), 2.8, 0.4);
    // ermine-white collar of the robe
    QPainterPath kragen;
    // The collar band's top edge curves from (±2.6, 2.7) through a middle at y 2.25. Its bottom
    // edge runs from (±2.7, 3.3) with a middle at 2.9.
    kragen.moveTo(-2.6, 2.7);
    kragen.quadTo(0, 1.8, 2.6, 2.7);
    kragen.lineTo(2.7, 3.3);
    kragen.quadTo(0, 2.5, -2.7, 3.3);
    kragen.closeSubpath();
    m.flaeche(kragen, QColor(250, 250, 248), 0.04);
    m.p.setPen(Qt::NoPen);
    m.p.setBrush(QColor(20, 20, 20));
    // Nine spots from x -2.2 to 2.2 in steps of 0.55. y = 2.75 - 0.25·sin(kπ/8) lifts the middle
    // spot (k = 4) to 2.5, following the collar's curve.
    for (int k = 0; k < 9; ++k)
        m.p.drawEllipse(QPointF(-2.2 + k * 0.55, 2.75 - 0.25 * std::sin(k / 8.0 * M_PI)), 0.05, 0.09);
    // pearls: three strands
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 13; ++k) {
            // Thirteen pearls per strand span x -0.55 to 0.55. y = 1.55 + 0.18r + 0.3·sin(tπ) sags
            // in the middle: for strand 0 that is (0, 1.85).
            const double t = k / 12.0;
            const QPointF c(-0.55 + 1.1 * t, 1.55 + r * 0.18 + 0.3 * std::sin(t * M_PI));
            m.p.setPen(stift(QColor(160, 160, 150), 0.015));
            m.p.setBrush(m.licht(c, 0.08, QColor(250, 248, 240), 130));
            m.p.drawEllipse(c, 0.075, 0.075);
        }
    // grey curls around the face
    auto locke = [&](QPointF c, double r) {
        // These curls are plain shaded discs, with no inner arc.
        m.p.setPen(stift(QColor(140, 140, 145), 0.025));
        m.p.setBrush(m.licht(c, r, QColor(200, 200, 205), 125));
        m.p.drawEllipse(c, r, r);
    };
    // Sixteen curls on an ellipse (1.0 wide, 0.95 high, centred at y -0.2), with a from 0.85π to
    // 2.15π. k = 0 sits at about (-0.89, 0.23). The face drawn next hides their inner parts.
    for (int k = 0; k < 16; ++k) {
        const double a = M_PI * (0.85 + 1.3 * k / 15.0);
        locke(QPointF(std::cos(a) * 1.0, std::sin(a) * 0.95 - 0.2), 0.25);
    }
    m.gesicht(0.9, 0.98, 0.55);
    // Six smaller curls (r 0.17) along y -0.95, from x -0.62 to 0.63, form the fringe over the
    // forehead.
    for (int k = 0; k < 6; ++k)
        locke(QPointF(-0.62 + k * 0.25, -0.95), 0.17);
    Maler::Augen a;
    a.iris = QColor(70, 100, 150);
    a.lid = 0.2;
    m.augen(a);
    m.brauen(-0.25, 0.04, QColor(130, 120, 110), 0.03);
    m.nase(0.42, 0.13);
    m.mund(0.78, 0.28, QColor(200, 80, 100), 0.1, 0.06);
    // crown
    QPainterPath krone;
    // The crown's sides rise from (±0.85, -1.05) to (±0.95, -2.0). Two arches meet in a dip at (0,
    // -2.3).
    krone.moveTo(-0.85, -1.05);
    krone.lineTo(-0.95, -2.0);
    krone.cubicTo(-0.6, -2.6, -0.2, -2.5, 0, -2.3);
    krone.cubicTo(0.2, -2.5, 0.6, -2.6, 0.95, -2.0);
    krone.lineTo(0.85, -1.05);
    krone.closeSubpath();
    m.flaeche(krone, m.licht(QPointF(0, -1.9), 0.9, QColor(150, 20, 50), 150), 0.04);
    m.p.setPen(stift(QColor(230, 190, 60), 0.08));
    m.p.setBrush(Qt::NoBrush);
    for (double x : {-0.6, 0.0, 0.6})
        m.p.drawLine(QPointF(x, -1.05), QPointF(x * 1.1, -2.3 - (x == 0.0 ? 0.1 : -0.2)));
    QPainterPath reif;
    // The gold band covers the crown's base from y -1.3 to -0.98.
    reif.addRoundedRect(QRectF(-0.95, -1.3, 1.9, 0.32), 0.08, 0.08);
    m.flaeche(reif, m.licht(QPointF(0, -1.15), 1.0, QColor(240, 200, 70), 150), 0.03, QColor(140, 100, 20));
    const QColor steine[] = {QColor(220, 20, 40), QColor(20, 120, 220), QColor(30, 170, 80), QColor(220, 20, 40), QColor(20, 120, 220)};
    // Five stones at x -0.7, -0.35, 0, 0.35 and 0.7 take steine[k] in order, so red and blue
    // repeat at the ends.
    for (int k = 0; k < 5; ++k) {
        const QPointF c(-0.7 + k * 0.35, -1.14);
        m.p.setPen(stift(QColor(120, 90, 20), 0.015));
        m.p.setBrush(m.licht(c, 0.1, steine[k], 140));
        m.p.drawEllipse(c, 0.09, 0.09);
    }
    m.p.setPen(stift(QColor(140, 100, 20), 0.02));
    m.p.setBrush(QColor(240, 200, 70));
    // An orb at (0, -2.45), with the cross above: an upright from -2.85 to -2.5, crossed from
    // -2.73 to -2.65.
    m.p.drawEllipse(QPointF(0, -2.45), 0.12, 0.12);
    m.p.drawRect(QRectF(-0.04, -2.85, 0.08, 0.35));
    m.p.drawRect(QRectF(-0.14, -2.73, 0.28, 0.08));
}

void bismarck(Maler &m)
{
    // A tunic and a high collar with gold trim and buttons, then the face and eye bags, the eyes,
    // nose and moustache. The helmet parts come last, each over the previous.
    m.koerper(QColor(35, 40, 45), 2.6, 0.55);
    QPainterPath kragen;
    // A rounded rectangle in the tunic colour, from y 1.35 to 2.35, covers the neck as a stand-up
    // collar.
    kragen.addRoundedRect(QRectF(-0.7, 1.35, 1.4, 1.0), 0.1, 0.1);
    m.flaeche(kragen, QColor(35, 40, 45), 0.04);
    m.p.setPen(stift(QColor(200, 170, 60), 0.05));
    m.p.drawLine(QPointF(-0.65, 1.5), QPointF(0.65, 1.5));
    // Five gold buttons from y 2.4 to 4.4.
    for (int k = 0; k < 5; ++k) {
        m.p.setBrush(QColor(220, 190, 80));
        m.p.drawEllipse(QPointF(0, 2.4 + k * 0.5), 0.08, 0.08);
    }
    m.ohren(1.0, 1.05);
    m.gesicht(1.0, 1.0, 0.62);
    // heavy bags under the eyes
    m.p.setPen(stift(m.haut.darker(150), 0.03));
    // The eye bags are drawn before augen, so the eyes lie over them.
    for (int s : {-1, 1})
        m.p.drawArc(QRectF(s * 0.38 - 0.2, 0.02, 0.4, 0.2), 200 * 16, 140 * 16);
    Maler::Augen a;
    a.iris = QColor(90, 100, 110);
    a.lid = 0.4;
    m.augen(a);
    m.brauen(-0.22, 0.09, QColor(150, 140, 130), 0.02);
    m.nase(0.48, 0.18);
    // walrus moustache drooping over the mouth
    QPainterPath bart;
    // From under the nose at (0, 0.55), the moustache sweeps out and down to tips at (±0.62, 1.1).
    // Its lower edge returns through (0, 0.9), so it hides the mouth and no mund call is made.
    bart.moveTo(0, 0.55);
    bart.cubicTo(0.35, 0.45, 0.6, 0.7, 0.62, 1.1);
    bart.cubicTo(0.4, 0.95, 0.25, 0.85, 0, 0.9);
    bart.cubicTo(-0.25, 0.85, -0.4, 0.95, -0.62, 1.1);
    bart.cubicTo(-0.6, 0.7, -0.35, 0.45, 0, 0.55);
    m.flaeche(bart, m.licht(QPointF(0, 0.7), 0.6, QColor(200, 195, 190), 140), 0.03, QColor(120, 115, 110));
    m.straehnen([](double t) { return QPointF(-0.5 + t, 0.6); }, 40, 0.35, 0.06, QColor(160, 155, 150), 0.025, QPointF(0, 0.0));
    // Pickelhaube
    QPainterPath helm;
    // The helmet bowl's bottom corners at (±1.05, -0.65) and control points at -1.9 lift its
    // middle to about -1.59. closeSubpath gives it a straight base.
    helm.moveTo(-1.05, -0.65);
    helm.cubicTo(-1.15, -1.9, 1.15, -1.9, 1.05, -0.65);
    helm.closeSubpath();
    m.flaeche(helm, m.licht(QPointF(0, -1.3), 1.1, QColor(30, 30, 30), 200), 0.04, QColor(110, 110, 110));
    QPainterPath schirm;
    // The visor is a thin curved band just under the bowl's front edge, filled over it.
    schirm.moveTo(-1.15, -0.6);
    schirm.quadTo(0, -0.4, 1.15, -0.6);
    schirm.lineTo(1.0, -0.75);
    schirm.quadTo(0, -0.6, -1.0, -0.75);
    schirm.closeSubpath();
    m.flaeche(schirm, QColor(15, 15, 15), 0.03, QColor(110, 110, 110));
    QPainterPath spitze;
    // The spike runs from the bowl's top at -1.58 up to -2.45. The ellipse after it covers the
    // spike's foot.
    spitze.moveTo(-0.12, -1.58);
    spitze.lineTo(0, -2.45);
    spitze.lineTo(0.12, -1.58);
    spitze.closeSubpath();
    m.flaeche(spitze, m.licht(QPointF(0, -2.0), 0.3, QColor(230, 200, 90), 160), 0.03, QColor(130, 100, 30));
    m.p.setBrush(m.licht(QPointF(0, -1.6), 0.25, QColor(230, 200, 90), 160));
    m.p.drawEllipse(QPointF(0, -1.6), 0.24, 0.1);
    // eagle plate on the front
    QPainterPath adler;
    // The plate is a six-sided badge from y -1.45 to -0.8 on the front of the bowl.
    adler.moveTo(0, -1.45);
    adler.lineTo(0.35, -1.25);
    adler.lineTo(0.3, -0.95);
    adler.lineTo(0, -0.8);
    adler.lineTo(-0.3, -0.95);
    adler.lineTo(-0.35, -1.25);
    adler.closeSubpath();
    m.flaeche(adler, m.licht(QPointF(0, -1.1), 0.4, QColor(230, 200, 90), 150), 0.03, QColor(130, 100, 30));
}

void jackson(Maler &m)
{
    // A red jacket with darker lapels and buckles, then the curls, face and features, then the
    // hat. The arm and the glove come last, so the glove is over the hat brim.
    m.koerper(QColor(200, 20, 30), 2.7, 0.4);
    m.revers(QColor(170, 10, 20), QColor(240, 240, 240), 3.2);
    // gold buckles on the jacket
    for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            // Three buckles per side: 0.4 by 0.3 boxes centred on x ±1.6 at y 2.9, 3.5 and 4.1,
            // each with an upright line through its middle as the prong.
            m.p.setPen(stift(QColor(230, 190, 60), 0.07));
            m.p.setBrush(Qt::NoBrush);
            m.p.drawRect(QRectF(s * 1.6 - 0.2, 2.9 + k * 0.6, 0.4, 0.3));
            m.p.drawLine(QPointF(s * 1.6, 2.9 + k * 0.6), QPointF(s * 1.6, 3.2 + k * 0.6));
        }
    // long black curls behind
    auto locke = [&](QPointF c, double r) {
        m.p.setPen(stift(QColor(60, 60, 70), 0.025));
        m.p.setBrush(QColor(15, 15, 18));
        m.p.drawEllipse(c, r * 0.7, r);
    };
    // Eight curls per side, from y -0.5 to 1.32 in steps of 0.26, with x wobbling around ±1.0. The
    // face drawn after covers their inner edges.
    for (int s : {-1, 1})
        for (int k = 0; k < 8; ++k)
            locke(QPointF(s * (1.0 + 0.08 * std::sin(k * 1.3)), -0.5 + k * 0.26), 0.2);
    m.gesicht(0.85, 1.0, 0.45);
    Maler::Augen a;
    a.iris = QColor(60, 40, 30);
    a.wimpern = true;
    m.augen(a);
    m.brauen(-0.26, 0.05, QColor(20, 15, 15), 0.06);
    m.nase(0.42, 0.1);
    m.mund(0.8, 0.22, QColor(190, 100, 110), 0.02, 0.05);
    m.p.setPen(stift(m.haut.darker(130), 0.025));
    m.p.drawLine(QPointF(0, 1.25), QPointF(0, 1.32)); // chin cleft
    // fedora tilted forward
    QPainterPath krempe;
    // The brim is built here but filled last among the hat parts, so it covers the crown's bottom
    // and the white band's lower edge.
    krempe.moveTo(-1.5, -0.75);
    krempe.cubicTo(-0.8, -1.05, 0.8, -1.05, 1.5, -0.75);
    krempe.cubicTo(1.3, -0.55, -1.3, -0.55, -1.5, -0.75);
    QPainterPath kopf;
    kopf.moveTo(-0.95, -0.85);
    kopf.cubicTo(-1.05, -1.9, -0.3, -1.9, 0, -1.75);
    kopf.cubicTo(0.3, -1.9, 1.05, -1.9, 0.95, -0.85);
    kopf.closeSubpath();
    m.flaeche(kopf, m.licht(QPointF(0, -1.4), 1.0, QColor(25, 25, 28), 180), 0.04, QColor(100, 100, 100));
    m.p.setPen(Qt::NoPen);
    m.p.setBrush(QColor(240, 240, 240));
    // The white band spans y -1.08 to -0.9 on the crown.
    m.p.drawRect(QRectF(-0.95, -1.08, 1.9, 0.18));
    m.flaeche(krempe, QColor(15, 15, 18), 0.04, QColor(100, 100, 100));
    // one sequinned white glove, raised to the hat
    QPainterPath hand;
    // A palm box with four finger boxes. abs(k - 1.5)·0.08 gives tops at -0.73, -0.81, -0.81 and
    // -0.73, so the middle fingers reach highest.
    hand.addRoundedRect(QRectF(1.2, -0.35, 0.7, 0.9), 0.3, 0.3);
    for (int k = 0; k < 4; ++k)
        hand.addRoundedRect(QRectF(1.22 + k * 0.17, -0.85 + std::abs(k - 1.5) * 0.08, 0.15, 0.6), 0.07, 0.07);
    // simplified() merges the overlapping palm and finger boxes into one outline. Without it the
    // border would also be drawn where the fingers overlap the palm.
    hand = hand.simplified();
    QPainterPath arm;
    // The sleeve runs from under the hand down to y 3.0. It is filled before the glove, so the
    // glove covers its top.
    arm.moveTo(1.3, 0.4);
    arm.lineTo(1.9, 0.4);
    arm.lineTo(2.6, 3.0);
    arm.lineTo(1.9, 3.0);
    arm.closeSubpath();
    m.flaeche(arm, QColor(190, 15, 25), 0.04);
    m.flaeche(hand, m.licht(QPointF(1.55, 0), 0.8, QColor(250, 250, 252), 125), 0.04, QColor(140, 140, 150));
    m.p.setPen(Qt::NoPen);
    // There are 40 candidate points in the box from x 1.25 to 1.85 and y -0.7 to 0.5. Only those
    // inside the merged hand outline get a sequin, so the count drawn varies and none spills
    // outside the glove.
    for (int k = 0; k < 40; ++k) {
        m.p.setBrush(QColor(255, 255, 255, 200));
        const QPointF q(m.z.zwischen(1.25, 1.85), m.z.zwischen(-0.7, 0.5));
        if (hand.contains(q))
            m.p.drawEllipse(q, 0.025, 0.025);
    }
}

void churchill(Maler &m)
{
    // Suit and ears first, then the custom round face, the bow tie, wisps, features, jowl lines,
    // and the cigar last.
    m.koerper(QColor(40, 40, 45), 3.2, 0.65);
    m.revers(QColor(40, 40, 45), Qt::white, 3.2);
    m.ohren(1.12, 1.0);
    // round chubby face, jowls wider than the brow
    QPainterPath f;
    // A face drawn by hand instead of with gesicht: the sides reach x 1.12 at y -0.1 and bulge to
    // control points at ±1.2 lower down. The chin runs along y 1.4 to 1.5, so the jowls are wider
    // than the brow.
    f.moveTo(0, -1.25);
    f.cubicTo(0.8, -1.25, 1.1, -0.7, 1.12, -0.1);
    f.cubicTo(1.2, 0.6, 1.05, 1.2, 0.5, 1.4);
    f.cubicTo(0.2, 1.5, -0.2, 1.5, -0.5, 1.4);
    f.cubicTo(-1.05, 1.2, -1.2, 0.6, -1.12, -0.1);
    f.cubicTo(-1.1, -0.7, -0.8, -1.25, 0, -1.25);
    // The radial light is centred on the face middle with radius 1.4 and the default darkening of
    // 135.
    m.flaeche(f, m.licht(QPointF(0, 0), 1.4, m.haut), 0.05);
    // The bow is drawn after the face, so it lies over the chin's lower edge at y 1.85.
    m.fliege(QColor(20, 40, 120), 1.85, 1.1, true);
    // wisps of hair
    m.straehnen([](double t) { return QPointF(-0.4 + 0.8 * t, -1.2); }, 10, 0.12, 0.08, QColor(200, 170, 140), 0.02, QPointF(0, 0));
    // A heavy lid (0.45) and a low eye (0.09) give the hooded look.
    Maler::Augen a;
    a.iris = QColor(70, 90, 110);
    a.lid = 0.45;
    a.hoehe = 0.09;
    m.augen(a);
    m.brauen(-0.2, 0.04, QColor(190, 160, 130), 0.02);
    m.nase(0.45, 0.2);
    m.mund(0.88, 0.3, QColor(170, 100, 95), -0.08, 0.05);
    m.p.setPen(stift(m.haut.darker(150), 0.035));
    // The right arc starts at 300° and the left at 180°, each spanning 60°. Both are lower outer
    // curves, beside the mouth on its own side.
    for (int s : {-1, 1})
        m.p.drawArc(QRectF(s * 0.55 - 0.3, 0.4, 0.6, 0.8), (s > 0 ? 300 : 180) * 16, 60 * 16);
    // The cigar runs from the mouth corner at (0.15, 0.9) out to (1.0, 1.05).
    m.zigarre(QPointF(0.15, 0.9), QPointF(1.0, 1.05), 0.14);
}

void frida(Maler &m)
{
    // embroidered blouse
    m.koerper(QColor(240, 235, 225), 2.6, 0.4);
    // Four stitch colours used cyclically by the rows below.
    const QColor stiche[] = {QColor(220, 30, 60), QColor(30, 140, 200), QColor(250, 180, 20), QColor(40, 170, 80)};
    // The neckline is an open quad, stroked only because the brush is cleared.
    QPainterPath ausschnitt;
    ausschnitt.moveTo(-0.8, 1.9);
    ausschnitt.quadTo(0, 2.8, 0.8, 1.9);
    m.p.setPen(stift(QColor(200, 40, 70), 0.12));
    m.p.setBrush(Qt::NoBrush);
    m.p.drawPath(ausschnitt);
    // Three rows of twelve flowers span x -1.6 to 1.6, at y 2.7 + 0.45r + 0.3·sin(tπ). Because the
    // inner dot takes index (k + r + 2) % 4 and the outer (k + r) % 4, the two colours of each dot
    // always differ.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 12; ++k) {
            const double t = k / 11.0;
            const QPointF c(-1.6 + 3.2 * t, 2.7 + r * 0.45 + 0.3 * std::sin(t * M_PI));
            m.p.setPen(Qt::NoPen);
            m.p.setBrush(stiche[(k + r) % 4]);
            m.p.drawEllipse(c, 0.11, 0.11);
            m.p.setBrush(stiche[(k + r + 2) % 4]);
            m.p.drawEllipse(c, 0.05, 0.05);
        }
    m.gesicht(0.88, 0.98, 0.5);
    // dark hair parted and braided up into a crown, red flowers on top
    QPainterPath haar;
    // The hair cap's outer edge rises to about -1.3. Its inner edge comes down to -0.95 at the
    // parting, ending at the temples (±0.9, -0.1).
    haar.moveTo(-0.9, -0.1);
    haar.cubicTo(-1.0, -1.0, -0.5, -1.3, 0, -1.28);
    haar.cubicTo(0.5, -1.3, 1.0, -1.0, 0.9, -0.1);
    haar.cubicTo(0.8, -0.7, 0.4, -0.9, 0, -0.95);
    haar.cubicTo(-0.4, -0.9, -0.8, -0.7, -0.9, -0.1);
    m.flaeche(haar, QColor(25, 20, 20), 0.03);
    QPainterPath zopf;
    // The braid is an ellipse 1.1 by 0.35 at y -1.4, lying across the top of the hair.
    zopf.addEllipse(QPointF(0, -1.4), 1.1, 0.35);
    m.flaeche(zopf, QColor(35, 25, 25), 0.03, QColor(80, 70, 70));
    m.p.setPen(stift(QColor(80, 65, 60), 0.03));
    // Eight upper half-arcs, each 0.25 wide, step from x -1.0 to 0.75 to mark the plaits.
    for (int k = 0; k < 8; ++k)
        m.p.drawArc(QRectF(-1.0 + k * 0.25, -1.6, 0.25, 0.4), 0, 180 * 16);
    // Each flower has six petals, one every 60°. Each petal is a disc of radius 0.5r centred 0.55r
    // from the middle, so neighbouring petals overlap. A yellow centre of 0.3r goes on top.
    auto blume = [&](QPointF c, double r, const QColor &farbe) {
        for (int k = 0; k < 6; ++k) {
            const double w = k * M_PI / 3;
            m.p.setPen(stift(farbe.darker(160), 0.02));
            m.p.setBrush(m.licht(c, r, farbe, 130));
            m.p.drawEllipse(c + QPointF(std::cos(w), std::sin(w)) * r * 0.55, r * 0.5, r * 0.5);
        }
        m.p.setBrush(QColor(250, 210, 50));
        m.p.drawEllipse(c, r * 0.3, r * 0.3);
    };
    m.p.setPen(Qt::NoPen);
    // The leaves are drawn before the flowers, so the flowers partly cover them.
    m.p.setBrush(QColor(40, 130, 50));
    for (double x : {-0.9, -0.2, 0.5, 1.0})
        m.p.drawEllipse(QPointF(x, -1.6), 0.25, 0.1);
    blume(QPointF(-0.6, -1.7), 0.4, QColor(230, 20, 40));
    // The largest flower is placed second and the last one overlaps it on the right. This order
    // decides which petals show on top.
    blume(QPointF(0.2, -1.85), 0.45, QColor(210, 10, 30));
    blume(QPointF(0.85, -1.6), 0.35, QColor(240, 60, 80));
    Maler::Augen a;
    a.iris = QColor(50, 30, 20);
    a.wimpern = true;
    m.augen(a);
    // the joined eyebrows
    m.brauen(-0.24, 0.1, QColor(20, 15, 15), 0.0, 0.38, 0.24, true);
    m.nase(0.45, 0.13);
    m.mund(0.8, 0.24, QColor(170, 50, 60), 0.0, 0.07);
    m.p.setPen(stift(QColor(60, 40, 30, 90), 0.025)); // faint moustache
    m.p.drawLine(QPointF(-0.18, 0.64), QPointF(0.18, 0.64));
    // earrings
    for (int s : {-1, 1}) {
        // Gold ovals at (±0.92, 0.45), on the face's edges.
        m.p.setPen(stift(QColor(150, 110, 20), 0.02));
        m.p.setBrush(QColor(240, 200, 60));
        m.p.drawEllipse(QPointF(s * 0.92, 0.45), 0.08, 0.12);
    }
}

void lagerfeld(Maler &m)
{
    // There is no augen call: the dark glasses stand in for the eyes.
    m.koerper(QColor(20, 20, 22), 2.6);
    // very high white collar
    QPainterPath kragen;
    // The collar starts beside the jaw at (±0.75, 0.85), spreads to (±0.9, 2.2) and closes at a
    // point at (0, 2.45). Its top edge dips through the control point (0, 1.3) under the chin.
    kragen.moveTo(-0.75, 0.85);
    kragen.lineTo(-0.9, 2.2);
    kragen.lineTo(0, 2.45);
    kragen.lineTo(0.9, 2.2);
    kragen.lineTo(0.75, 0.85);
    kragen.quadTo(0, 1.3, -0.75, 0.85);
    m.flaeche(kragen, m.licht(QPointF(0, 1.6), 1.0, QColor(252, 252, 252), 120), 0.04);
    m.p.setPen(stift(QColor(180, 180, 180), 0.03));
    m.p.drawLine(QPointF(0, 1.4), QPointF(0, 2.4));
    // The tie is drawn after the collar so it lies over it.
    m.krawatte(QColor(15, 15, 15));
    // ponytail, seen beside the neck
    QPainterPath zopf;
    // The ponytail runs from behind the right side of the head down to (1.3, 1.7). It is filled
    // before the face and hair, which cover its top.
    zopf.moveTo(0.75, -0.3);
    zopf.cubicTo(1.4, 0.0, 1.5, 0.9, 1.3, 1.7);
    zopf.cubicTo(1.1, 1.2, 1.0, 0.4, 0.75, 0.1);
    m.flaeche(zopf, m.licht(QPointF(1.1, 0.6), 0.6, QColor(245, 245, 245), 130), 0.03, QColor(150, 150, 150));
    m.p.setPen(Qt::NoPen);
    m.p.setBrush(QColor(20, 20, 20));
    // A dark band at x 0.82 to 1.12 ties the ponytail.
    m.p.drawRect(QRectF(0.82, -0.15, 0.3, 0.15));
    m.gesicht(0.85, 1.0, 0.5);
    // white hair swept back
    QPainterPath haar;
    // The hair's outer edge arcs over the head. Its inner edge meets the forehead near -0.9, and
    // it closes at (-0.88, 0).
    haar.moveTo(-0.88, 0.0);
    haar.cubicTo(-1.0, -1.3, 1.0, -1.5, 0.9, -0.1);
    haar.cubicTo(0.75, -0.85, 0.3, -0.9, 0, -0.92);
    haar.cubicTo(-0.4, -0.9, -0.8, -0.8, -0.88, 0.0);
    m.flaeche(haar, m.licht(QPointF(0, -0.9), 1.0, QColor(248, 248, 248), 125), 0.03, QColor(150, 150, 150));
    m.p.setPen(stift(QColor(190, 190, 190), 0.025));
    for (int k = 0; k < 6; ++k)
        m.p.drawArc(QRectF(-0.7 + k * 0.05, -1.1 + k * 0.03, 1.6 - k * 0.1, 0.9), 20 * 16, 140 * 16);
    m.nase(0.45, 0.13);
    m.mund(0.85, 0.22, QColor(170, 110, 100), -0.01, 0.04);
    // dark sunglasses
    QPainterPath brille;
    for (int s : {-1, 1})
        brille.addRoundedRect(QRectF(s * 0.4 - 0.3, -0.18, 0.6, 0.36), 0.12, 0.12);
    // The lenses span x -0.7 to -0.1 and 0.1 to 0.7, from y -0.18 to 0.18. Both sit in one path
    // for a single fill.
    m.flaeche(brille, QColor(15, 15, 20), 0.04, QColor(60, 60, 60));
    m.p.setPen(stift(QColor(30, 30, 30), 0.06));
    // The bridge joins the lenses' inner edges. The temples run from their outer edges at ±0.7 to
    // the face's edge near ±0.88.
    m.p.drawLine(QPointF(-0.1, -0.1), QPointF(0.1, -0.1));
    m.p.drawLine(QPointF(-0.7, -0.12), QPointF(-0.88, -0.15));
    m.p.drawLine(QPointF(0.7, -0.12), QPointF(0.88, -0.15));
    m.p.setPen(stift(QColor(255, 255, 255, 110), 0.04));
    // Two short half-transparent white strokes add glints to the lenses.
    m.p.drawLine(QPointF(-0.58, -0.08), QPointF(-0.45, -0.14));
    m.p.drawLine(QPointF(0.22, -0.08), QPointF(0.35, -0.14));
}

void freud(Maler &m)
{
    // The waistcoat is laid over the suit body, and then the lapels over the waistcoat's edges.
    m.koerper(QColor(95, 95, 100), 2.8, 0.45);
    // three-piece: waistcoat under the jacket
    QPainterPath weste;
    // The waistcoat narrows from x ±0.9 at y 2.1 to ±0.8 at y 9.
    weste.moveTo(-0.9, 2.1);
    weste.lineTo(0.9, 2.1);
    weste.lineTo(0.8, 9);
    weste.lineTo(-0.8, 9);
    weste.closeSubpath();
    m.flaeche(weste, QColor(120, 120, 125), 0.04);
    for (int k = 0; k < 3; ++k) {
        m.p.setBrush(QColor(40, 40, 40));
        m.p.drawEllipse(QPointF(0, 3.2 + k * 0.45), 0.07, 0.07);
    }
    // The lapels are a slightly darker grey than the body passed to koerper, which sets the jacket
    // apart from the trousers' tone.
    m.revers(QColor(90, 90, 95), Qt::white, 2.9);
    m.krawatte(QColor(50, 50, 60));
    m.ohren(0.95, 1.05);
    m.gesicht(0.93, 1.02, 0.55);
    // receding white hair at the sides
    m.straehnen([](double t) { const double s = t < 0.5 ? -1 : 1; return QPointF(s * 0.9, -0.9 + std::fmod(t * 2, 1.0) * 0.7); },
                40, 0.2, 0.08, QColor(235, 235, 235), 0.04);
    // The side strands above are rooted at x ±0.9, with y from -0.9 to -0.2 via fmod(2t, 1) for
    // each half. This row puts sparse wisps on the crown at y -1.15.
    m.straehnen([](double t) { return QPointF(-0.6 + 1.2 * t, -1.15); }, 20, 0.12, 0.1, QColor(230, 230, 230), 0.03, QPointF(0, 0));
    Maler::Augen a;
    a.iris = QColor(60, 50, 40);
    a.lid = 0.3;
    m.augen(a);
    m.brauen(-0.24, 0.06, QColor(200, 200, 200), 0.05);
    m.nase(0.48, 0.15);
    // short trimmed white beard and moustache
    QPainterPath bart;
    // The beard wraps the jaw down to (0, 1.75). Its inner edge rises around the mouth to about
    // 0.58, which shapes the moustache.
    bart.moveTo(-0.8, 0.35);
    bart.cubicTo(-0.85, 1.1, -0.5, 1.7, 0, 1.75);
    bart.cubicTo(0.5, 1.7, 0.85, 1.1, 0.8, 0.35);
    bart.cubicTo(0.6, 0.65, 0.35, 0.6, 0.25, 0.72);
    bart.quadTo(0, 0.58, -0.25, 0.72);
    bart.cubicTo(-0.35, 0.6, -0.6, 0.65, -0.8, 0.35);
    m.flaeche(bart, m.licht(QPointF(0, 1.0), 1.0, QColor(240, 240, 238), 140), 0.03, QColor(150, 150, 150));
    // There is no mund call here: this line at y 0.88 is the whole mouth.
    m.p.setPen(stift(QColor(130, 80, 80), 0.05));
    m.p.drawLine(QPointF(-0.15, 0.88), QPointF(0.15, 0.88));
    m.runderBrille(0.36, 0.18, QColor(40, 40, 40));
    // The cigar starts at the mouth line's level and angles down to (0.85, 1.15), drawn last over
    // the beard.
    m.zigarre(QPointF(0.15, 0.88), QPointF(0.85, 1.15), 0.12);
}


// One portrait's picture size together with its person.
struct Eintrag
{
    // The picture size that portraets() hands out, and that unverfremdetesPortraet doubles.
    QSize groesse;
    Person person;
};

// Each call builds a fresh list. An entry's position is its number: entry i becomes "foto"
// followed by i + 1 in two digits, so reordering the list renames the pictures.
std::vector<Eintrag> personen()
{
    // Four skin tones shared by the entries as Person::haut.
    const QColor hell(250, 215, 185), mittel(235, 190, 150), braun(200, 150, 110), blass(250, 235, 225);
    using namespace filter;
    // Returns a point in the horizontal middle of b at the fraction fy of its height. For a 150 by
    // 205 image, mitte(b, 0.38) is (75, 77.9).
    auto mitte = [](const QImage &b, double fy = 0.42) { return QPointF(b.width() / 2.0, b.height() * fy); };
    // Each Person is filled in field order: oben, unten, haut, kopfY, kopfR, zeichnen, verfremden.
    // Filters that call mitte capture it with [=]. In nested calls the inner filter runs first.
    // Lengths come from b's width and height, and counts are clamped from below: the elvis mosaik
    // with 133 / 14 gives 9, while a 70-pixel-wide image would give 5, raised to 6.
    return {
        {{150, 205}, {QColor(170, 190, 210), QColor(60, 80, 110), hell, 0.36, 0.24, einstein,
                      [=](const QImage &b) { return strudel(b, mitte(b, 0.38), b.width() * 0.62, 2.4); }}},
        {{172, 215}, {QColor(210, 200, 180), QColor(90, 80, 70), blass, 0.42, 0.22, chaplin,
                      [](const QImage &b) { return wellen(b, b.width() * 0.05, b.height() * 0.22, b.height() * 0.04, b.width() * 0.3); }}},
        {{160, 193}, {QColor(250, 170, 190), QColor(150, 40, 80), hell, 0.4, 0.24, monroe,
                      [=](const QImage &b) { return kugel(b, mitte(b, 0.45), b.width() * 0.5, 0.9); }}},
        {{133, 204}, {QColor(120, 160, 230), QColor(20, 40, 110), mittel, 0.42, 0.27, elvis,
                      [](const QImage &b) { return mosaik(b, std::max(6, b.width() / 14)); }}},
        {{120, 147}, {QColor(250, 200, 120), QColor(190, 100, 30), braun, 0.4, 0.27, gandhi,
                      [](const QImage &b) { return bleistift(b, 10); }}},
        {{124, 149}, {QColor(200, 70, 60), QColor(90, 20, 20), hell, 0.34, 0.24, marx,
                      [=](const QImage &b) { return kugel(b, mitte(b, 0.45), b.width() * 0.55, -0.45); }}},
        {{123, 206}, {QColor(170, 185, 200), QColor(50, 60, 80), hell, 0.36, 0.26, gorbatschow,
                      [=](const QImage &b) { return glasbloecke(kugel(b, mitte(b, 0.34), b.width() * 0.5, 0.5), b.width() / 7.0, 0.3); }}},
        {{138, 174}, {QColor(150, 220, 210), QColor(30, 110, 110), blass, 0.42, 0.2, hepburn,
                      [=](const QImage &b) { return wellen(fischauge(b, 0.6), 0, 1, b.height() * 0.035, b.width() * 0.2); }}},
        {{149, 162}, {QColor(250, 220, 120), QColor(170, 110, 40), mittel, 0.42, 0.22, dali,
                      [](const QImage &b) { return fischauge(b, 0.95); }}},
        {{160, 166}, {QColor(200, 205, 215), QColor(100, 105, 120), mittel, 0.52, 0.17, lincoln,
                      [](const QImage &b) { return praegung(b, 0.45); }}},
        {{145, 184}, {QColor(250, 225, 150), QColor(180, 120, 40), mittel, 0.4, 0.23, mao,
                      [=](const QImage &b) { return tontrennung(strudel(b, mitte(b, 0.45), b.width() * 0.55, -1.8), 5); }}},
        {{174, 185}, {QColor(250, 250, 245), QColor(170, 170, 160), hell, 0.4, 0.21, lennon,
                      [](const QImage &b) { return glasbloecke(b, b.width() / 9.0, 0.45); }}},
        {{175, 206}, {QColor(230, 40, 40), QColor(120, 0, 0), mittel, 0.4, 0.21, che,
                      [=](const QImage &b) { return strudel(kreiswellen(b, mitte(b, 0.4), b.width() * 0.02, b.width() * 0.1), mitte(b, 0.42), b.width() * 0.5, 1.6); }}},
        {{134, 167}, {QColor(170, 140, 210), QColor(60, 30, 100), blass, 0.5, 0.22, queen,
                      [=](const QImage &b) { return strudel(b, mitte(b, 0.5), b.width() * 0.55, -2.6); }}},
        {{119, 203}, {QColor(180, 180, 175), QColor(70, 70, 70), mittel, 0.45, 0.3, bismarck,
                      [=](const QImage &b) { return kugel(b, QPointF(b.width() * 0.42, b.height() * 0.52), b.width() * 0.6, 0.8); }}},
        {{136, 171}, {QColor(110, 60, 140), QColor(30, 10, 50), braun, 0.44, 0.22, jackson,
                      [](const QImage &b) { return streuung(b, std::max(3, b.width() / 45), 16); }}},
        {{142, 173}, {QColor(160, 170, 180), QColor(60, 65, 75), blass, 0.4, 0.22, churchill,
                      [](const QImage &b) { return wellen(mosaik(b, std::max(4, b.width() / 28)), b.width() * 0.04, b.height() * 0.25, b.height() * 0.03, b.width() * 0.4); }}},
        {{136, 169}, {QColor(120, 190, 100), QColor(30, 90, 40), mittel, 0.45, 0.23, frida,
                      [=](const QImage &b) { return kreiswellen(kugel(b, mitte(b, 0.45), b.width() * 0.5, -0.3), mitte(b, 0.45), b.width() * 0.03, b.width() * 0.12); }}},
        {{100, 130}, {QColor(225, 225, 225), QColor(140, 140, 140), hell, 0.4, 0.23, lagerfeld,
                      [](const QImage &b) { return praegung(strudel(b, QPointF(b.width() / 2.0, b.height() * 0.4), b.width() * 0.5, 1.5), 0.7); }}},
        {{147, 156}, {QColor(120, 110, 90), QColor(40, 35, 30), hell, 0.42, 0.21, freud,
                      [](const QImage &b) { return bleistift(wellen(b, b.width() * 0.02, b.height() * 0.2, b.height() * 0.015, b.width() * 0.3), 8); }}},
    };
}


} // namespace

// Drawn without the filter, to check the caricatures themselves.
QImage unverfremdetesPortraet(int nummer)
{
    // A fresh list is built, so replacing the filter below changes only this copy.
    std::vector<Eintrag> liste = personen();
    // nummer is 1-based: 1 is the Einstein entry. For 0, size_t(-1) wraps to a huge index, so at()
    // throws std::out_of_range, as it does above 20.
    Eintrag &e = liste.at(size_t(nummer - 1));
    // The identity filter shows the drawing as it is.
    e.person.verfremden = [](const QImage &b) { return b; };
    // The picture is drawn at twice its listed size. The name is formatted as in portraets(), so
    // number 7 gives "foto07".
    return zeichnePerson(e.groesse * 2, e.person, QStringLiteral("foto%1").arg(nummer, 2, 10, QLatin1Char('0')));
}

// Makes one picture job per list entry. Each job draws its person when the job's image is handed
// to it.
std::vector<Bildauftrag> portraets()
{
    std::vector<Bildauftrag> liste;
    const std::vector<Eintrag> alle = personen();
    for (size_t i = 0; i < alle.size(); ++i) {
        // arg with width 2 and '0' fill gives "foto01" for i = 0 and "foto20" for i = 19.
        const QString name = QStringLiteral("foto%1").arg(int(i + 1), 2, 10, QLatin1Char('0'));
        // The person is copied into the closure, so the job stays usable after alle goes out of
        // scope.
        const Person person = alle[i].person;
        // The drawing size comes from b.size(), not from groesse, so the job follows whatever size
        // its image has.
        liste.push_back({name, alle[i].groesse, [person, name](QImage &b) {
                             const QImage fertig = zeichnePerson(b.size(), person, name);
                             QPainter p(&b);
                             // The finished picture is painted at b's origin. The painter ends
                             // when p is destroyed at the end of the closure.
                             p.drawImage(0, 0, fertig);
                         }});
    }
    return liste;
}
