// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window's four pictures, its start button lives with the
// lettered buttons; plus the author's name for the closing window.

#include "bildtafel.h"
#include "bausteine.h"
#include "saatzufall.h"

#include <cmath>

using namespace gestaltung;
using grafik::Schrift;

namespace {

// Draws the maker logo. A star sky is shown only inside an oval set 10 px in from each edge. A
// radial gradient tints its centre blue, is clear from 70 % of the radius outwards and darkens the
// rim, and a blue ring closes the oval. The letters then get a wide green glow, a narrower pale
// glow, and the green-shaded lettering on top.
void macherLogo(QImage &b)
{
    fuellen(b, Qt::black);
    const QRectF f = flaeche(b);
    const QRectF o = f.adjusted(10, 10, -10, -10);
    {
        // The sky goes into a separate image of b's size so the oval clip path can cut it when it
        // is laid onto b. The painter on b ends with this block, before the calls below draw on b.
        QImage himmel = grafik::leer(b.size());
        Zufall z(QStringLiteral("macher_logo"));
        grafik::sternenhimmel(himmel, z, QColor(0, 10, 60), QColor(0, 0, 25), 320);
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath ovalpfad;
        ovalpfad.addEllipse(o);
        p.setClipPath(ovalpfad);
        p.drawImage(0, 0, himmel);
        QRadialGradient g(o.center(), o.width() / 2);
        g.setColorAt(0, QColor(40, 80, 200, 90));
        g.setColorAt(0.7, QColor(0, 0, 0, 0));
        g.setColorAt(1, QColor(0, 0, 0, 120));
        p.fillRect(f, g);
        p.setClipping(false);
        p.setPen(QPen(QColor(60, 110, 230), 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o);
    }
    // The letters fill the middle 40 % of the width, from 18 % to 82 % of the height.
    const QPainterPath t = textIn(Schrift::SerifFett, QStringLiteral("WT"), QRectF(f.width() * 0.3, f.height() * 0.18, f.width() * 0.4, f.height() * 0.64), 10);
    grafik::leuchten(b, t, QColor(0, 255, 60), 50, 2.2, 10);
    grafik::leuchten(b, t, QColor(160, 255, 160), 12, 1.2, 4);
    Schriftstil s;
    s.oben = QColor(210, 255, 200);
    s.unten = QColor(0, 170, 30);
    s.kontur = QColor(0, 60, 0);
    s.strich = 4;
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void present(QImage &b)
{
    fuellen(b, Qt::black);
    const QRectF f = flaeche(b);
    const QPainterPath t = textIn(Schrift::SerifFett, QStringLiteral("Present"), QRectF(f.width() * 0.08, f.height() * 0.4, f.width() * 0.84, f.height() * 0.48), 2);
    // The flames are drawn first, so the filled lettering covers their lower part.
    grafik::flammenschrift(b, t, 5, b.height() * 0.16);
    Schriftstil s;
    s.oben = QColor(255, 240, 120);
    s.unten = QColor(220, 40, 0);
    s.kontur = QColor(90, 10, 0);
    s.strich = 3;
    s.glanz = QColor(255, 90, 0, 160);
    s.glanzRadius = 12;
    zeichneSchrift(b, t, s);
}

void titelspruch(QImage &b)
{
    fuellen(b, Qt::black);
    const QRectF f = flaeche(b);
    {
        // a few thin blue waves under the lettering
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        // Five waves sit at 62 %, 69 %, 76 %, 83 % and 90 % of the height. Each runs 1.5 sine
        // periods across the width and is shifted 0.6 rad further than the one before. Their alpha
        // falls 150, 125, 100, 75, 50, so the lower waves fade.
        for (int k = 0; k < 5; ++k) {
            QPainterPath w;
            // Points are 4 px apart. With x up to b.width() inclusive the line reaches the right
            // edge when the width is a multiple of 4, and otherwise ends up to 3 px short.
            for (int x = 0; x <= b.width(); x += 4) {
                const double y = f.height() * (0.62 + 0.07 * k) + std::sin(x / f.width() * 2 * M_PI * 1.5 + k * 0.6) * f.height() * 0.08;
                if (x == 0)
                    w.moveTo(x, y);
                else
                    w.lineTo(x, y);
            }
            p.setPen(QPen(QColor(30, 80, 220, 150 - 25 * k), 3));
            p.drawPath(w);
        }
    }
    QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Das Grübelturm"), QRectF(f.width() * 0.05, f.height() * 0.3, f.width() * 0.9, f.height() * 0.3), 2);
    const double amp = f.height() * 0.1;
    // Each point of the letters moves down by a sine of its x at the waves' frequency but without
    // their phase shift. At x = width/6 the argument is π/2 and the point moves down by the full
    // amp of 10 % of the height; at x = width/3 it is back on its line.
    t = grafik::verbogen(t, [=](QPointF q) {
        return QPointF(q.x(), q.y() + std::sin(q.x() / f.width() * 2 * M_PI * 1.5) * amp);
    });
    Schriftstil s;
    s.oben = QColor(150, 200, 255);
    s.unten = QColor(0, 40, 220);
    s.kontur = QColor(200, 220, 255);
    s.strich = 3;
    s.glanz = QColor(0, 80, 255, 170);
    s.glanzRadius = 18;
    zeichneSchrift(b, t, s);
}

void spielname(QImage &b)
{
    Zufall z(QStringLiteral("spielname"));
    grafik::sternenhimmel(b, z, QColor(0, 0, 10), QColor(5, 10, 45), 260);
    const QRectF f = flaeche(b);
    const QRectF oben(f.width() * 0.06, f.height() * 0.18, f.width() * 0.88, f.height() * 0.42);
    const QPainterPath t = textIn(Schrift::SerifFett, QStringLiteral("Wissolant"), oben, 2);
    // The bottom of the letters' bounding box is the line at which they are mirrored.
    const double grund = t.boundingRect().bottom();

    // mirrored shadow: the letters flipped at the baseline, fading downwards
    QImage spiegel = grafik::leer(b.size());
    {
        QPainter p(&spiegel);
        p.setRenderHint(QPainter::Antialiasing);
        QTransform kipp;
        // Together with the scale this maps y to 2·grund + 6 − y. With grund = 100, the letters'
        // bottom at 100 lands at 106 and a top at 40 lands at 166, so the reflection starts 6 px
        // under the letters.
        kipp.translate(0, grund * 2 + 6);
        kipp.scale(1, -1);
        const QPainterPath s = kipp.map(t);
        // Alpha fades from 170 at grund to 0 at 90 % of the letter height below it, so the foot of
        // the reflection vanishes.
        QLinearGradient g(0, grund, 0, grund + t.boundingRect().height() * 0.9);
        g.setColorAt(0, QColor(230, 80, 0, 170));
        g.setColorAt(1, QColor(120, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(s);
    }
    // The reflection is blurred on its own image before it is laid on b, so the blur never softens
    // the stars.
    grafik::weichzeichnen(spiegel, 3);
    {
        QPainter p(&b);
        p.drawImage(0, 0, spiegel);
    }
    // Flames and lettering come after the reflection so they lie over it.
    grafik::flammenschrift(b, t, 9, b.height() * 0.12);
    Schriftstil s;
    s.oben = QColor(255, 250, 170);
    s.unten = QColor(230, 40, 0);
    s.kontur = QColor(100, 10, 0);
    s.strich = 3;
    s.glanz = QColor(255, 100, 0, 150);
    s.glanzRadius = 14;
    zeichneSchrift(b, t, s);
}

void autor(QImage &b, const QString &name)
{
    Zufall z(QStringLiteral("autor"));
    // Glow and stroke widths scale with the image width. At 430 px m is 1. At 215 px m is 0.5,
    // giving a glow of int(20·0.5) = 10 and a stroke of 1.25.
    const double m = b.width() / 430.0; // strokes are designed for the doubled size
    grafik::sternenhimmel(b, z, QColor(0, 0, 20), QColor(0, 12, 40), 70);
    const QRectF f = flaeche(b);
    const QRectF r(f.width() * 0.07, f.height() * 0.22, f.width() * 0.86, f.height() * 0.56);
    QPainterPath t;
    const int trenn = name.indexOf(QLatin1Char('-'));
    // Only names longer than 10 characters with a hyphen after the first character are split.
    // "Abcdefg-Hijk" becomes "Abcdefg-" and "Hijk". A name with a leading hyphen (index 0) or with
    // no hyphen (−1) stays on one line.
    if (name.size() > 10 && trenn > 0) {
        // long names stand on two lines, the hyphen staying with the first
        QPainterPath a = grafik::text(Schrift::SansFett, name.left(trenn + 1), 200);
        QPainterPath c = grafik::text(Schrift::SansFett, name.mid(trenn + 1), 200);
        const double w = std::max(a.boundingRect().width(), c.boundingRect().width());
        // Both lines are centred in the width of the wider one, and each left edge is moved to 0.
        // The second line sits 210 units lower, 10 more than the text size of 200. The pair is
        // then fitted into r as a whole.
        a.translate((w - a.boundingRect().width()) / 2 - a.boundingRect().left(), 0);
        c.translate((w - c.boundingRect().width()) / 2 - c.boundingRect().left(), 210);
        a.addPath(c);
        t = grafik::eingepasst(a, r);
    } else {
        t = textIn(Schrift::SansFett, name, r);
    }
    grafik::leuchten(b, t, QColor(0, 255, 40), int(20 * m), 2.0, 6 * m);
    Schriftstil s;
    s.oben = QColor(200, 255, 190);
    s.unten = QColor(0, 200, 40);
    s.kontur = QColor(0, 70, 0);
    s.strich = 2.5 * m;
    zeichneSchrift(b, t, s);
}

} // namespace

std::vector<Bildauftrag> vorspannbilder(const Einstellungen &e)
{
    // The name is copied out of e and captured by value, so the jobs no longer refer to e once
    // this returns.
    const QString name = e.autor;
    Bildauftrag logo{QStringLiteral("macher_logo"), {502, 228}, macherLogo};
    logo.kleinRoh = true;
    std::vector<Bildauftrag> liste = {
        logo,
        {QStringLiteral("present"), {271, 124}, present},
        {QStringLiteral("titelspruch"), {345, 160}, titelspruch},
        {QStringLiteral("spielname"), {424, 195}, spielname},
        {QStringLiteral("autor"), {215, 111}, [name](QImage &b) { autor(b, name); }},
    };
    // the closing window reads this one pixel by pixel at its own size
    Bildauftrag einfach{QStringLiteral("autor_1x"), {215, 111}, [name](QImage &b) { autor(b, name); }};
    // The _1x ending makes Bilder::lade read this picture at its own size without scaling. It is
    // the only entry whose faktor is set to 1.
    einfach.faktor = 1;
    liste.push_back(einfach);
    return liste;
}
