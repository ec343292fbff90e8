// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grafik.h"

#include "saatzufall.h"

#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtGui/QRawFont>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace grafik {

namespace {

// Folder that schriftdaten puts in front of each font file name. It is read only when a font is
// first requested and its bytes are cached, so changing it later does not affect fonts already
// loaded.
QString schriftordner;

// Maps each font enumerator to its file name in the font folder. The empty string after the switch
// is reached only for a value outside the enumeration.
QString dateiname(Schrift s)
{
    switch (s) {
    case Schrift::SansFett: return QStringLiteral("LiberationSans-Bold.ttf");
    case Schrift::SansFettKursiv: return QStringLiteral("LiberationSans-BoldItalic.ttf");
    case Schrift::SerifFett: return QStringLiteral("LiberationSerif-Bold.ttf");
    case Schrift::SerifFettKursiv: return QStringLiteral("LiberationSerif-BoldItalic.ttf");
    case Schrift::DejaVuFett: return QStringLiteral("DejaVuSans-Bold.ttf");
    case Schrift::Handschrift: return QStringLiteral("DancingScript-Bold.otf");
    case Schrift::Lobster: return QStringLiteral("Lobster.otf");
    }
    return {};
}

// Reads each font file on its first request and keeps the bytes in a function-local static cache
// keyed by the enum's integer value, so later text() calls never touch the disk again. If the file
// cannot be opened, it throws std::runtime_error naming the full path and stores nothing, so the
// next call tries again.
const QByteArray &schriftdaten(Schrift s)
{
    static QHash<int, QByteArray> cache;
    auto it = cache.find(int(s));
    if (it == cache.end()) {
        QFile f(schriftordner + QLatin1Char('/') + dateiname(s));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("Schrift fehlt: " + f.fileName().toStdString());
        it = cache.insert(int(s), f.readAll());
    }
    return *it;
}

// Clamps v into lo..hi. It is used both to repeat edge pixels when an index runs off the image and
// to keep colour channels inside 0..255.
int klemmen(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// One horizontal box-blur pass over premultiplied ARGB (each channel 8 bit).
void kastenZeilen(QImage &bild, int r)
{
    // The row is copied to zeile first so the sliding window keeps reading original pixels while
    // px is overwritten. Indices outside the row repeat the edge pixel. Each of the four bytes of
    // a 32-bit pixel is summed separately in s, so the pass relies on the 32-bit format that
    // weichzeichnen guarantees.
    const int w = bild.width(), h = bild.height();
    std::vector<quint32> zeile(w);
    const int n = 2 * r + 1;
    for (int y = 0; y < h; ++y) {
        auto *px = reinterpret_cast<quint32 *>(bild.scanLine(y));
        std::copy(px, px + w, zeile.begin());
        int s[4] = {0, 0, 0, 0};
        auto holen = [&](int x) { return zeile[klemmen(x, 0, w - 1)]; };
        // This primes the sums with the window centred on x = 0. Its left half is r copies of
        // pixel 0.
        for (int i = -r; i <= r; ++i) {
            quint32 v = holen(i);
            for (int k = 0; k < 4; ++k)
                s[k] += (v >> (8 * k)) & 0xff;
        }
        for (int x = 0; x < w; ++x) {
            quint32 o = 0;
            for (int k = 0; k < 4; ++k)
                o |= quint32((s[k] + n / 2) / n) << (8 * k);
            px[x] = o;
            // After writing x, the window slides one pixel: x − r leaves and x + r + 1 enters.
            // Each pixel therefore costs the same work whatever r is.
            quint32 raus = holen(x - r), rein = holen(x + r + 1);
            for (int k = 0; k < 4; ++k)
                s[k] += int((rein >> (8 * k)) & 0xff) - int((raus >> (8 * k)) & 0xff);
        }
    }
}

// Transposes the image, so pixel (x, y) moves to (y, x). Running kastenZeilen on the result blurs
// what were columns, and transposing again restores the orientation. It copies whole 32-bit words
// and so expects a 32-bit pixel format.
QImage gedreht(const QImage &b)
{
    const int w = b.width(), h = b.height();
    QImage t(h, w, b.format());
    for (int y = 0; y < h; ++y) {
        auto *q = reinterpret_cast<const quint32 *>(b.constScanLine(y));
        for (int x = 0; x < w; ++x)
            reinterpret_cast<quint32 *>(t.scanLine(x))[y] = q[x];
    }
    return t;
}

// Smoothstep 3t² − 2t³ keeps 0 and 1 fixed with zero slope at both ends, so interpolated noise
// shows no creases along lattice lines. For example, t = 0.25 gives 0.15625.
double glatt(double t) { return t * t * (3.0 - 2.0 * t); }

// Hashes an integer lattice point and a seed to a value in 0..1. The uint32 arithmetic wraps
// modulo 2^32. The low 24 bits are divided by 0xffffff, so both 0 and 1 are reachable. Equal
// inputs always give equal output, which makes each seed's noise repeatable.
double gitter(int x, int y, unsigned saat)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + saat * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0xffffff);
}

} // namespace

void setzeSchriftordner(const QString &ordner) { schriftordner = ordner; }

// Glyph outlines are placed at a pen position that starts at the origin. After each glyph the pen
// moves by that glyph's kerned design-metric advance plus sperrung. For example, with 50-pixel
// advances and sperrung 5, the second glyph starts at x = 55. Hinting is off so outlines stay true
// at any size, and the winding rule keeps overlapping contours filled. It throws if the cached
// font bytes cannot be parsed.
QPainterPath text(Schrift schrift, const QString &zeichen, double pixel, double sperrung)
{
    QRawFont raw(schriftdaten(schrift), pixel, QFont::PreferNoHinting);
    if (!raw.isValid())
        throw std::runtime_error("Schrift unlesbar");
    const QList<quint32> glyphen = raw.glyphIndexesForString(zeichen);
    const QList<QPointF> vorschub =
        raw.advancesForGlyphIndexes(glyphen, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);
    QPainterPath pfad;
    pfad.setFillRule(Qt::WindingFill);
    QPointF pos(0, 0);
    for (qsizetype i = 0; i < glyphen.size(); ++i) {
        QPainterPath g = raw.pathForGlyph(glyphen[i]);
        g.translate(pos);
        pfad.addPath(g);
        pos += vorschub[i] + QPointF(sperrung, 0);
    }
    return pfad;
}

// The smaller of the width and height ratios is used, so proportions are kept and the path touches
// the target on one axis only. For example, a 200×100 path fitted into 100×100 gets f = 0.5 and
// becomes 100×50, centred vertically. A bounding box with no area returns the path unchanged,
// which also avoids dividing by zero.
QPainterPath eingepasst(const QPainterPath &pfad, const QRectF &ziel)
{
    const QRectF b = pfad.boundingRect();
    if (b.isEmpty())
        return pfad;
    const double f = std::min(ziel.width() / b.width(), ziel.height() / b.height());
    QTransform t;
    // QTransform applies these steps in reverse order: first the path's centre moves to the
    // origin, then it is scaled, then it moves onto the target's centre.
    t.translate(ziel.center().x(), ziel.center().y());
    t.scale(f, f);
    t.translate(-b.center().x(), -b.center().y());
    QPainterPath p = t.map(pfad);
    p.setFillRule(Qt::WindingFill);
    return p;
}

// Each subpath is flattened to a polygon. Every edge, including the wrap-around edge from the last
// point to the first, is then cut into n = ceil(len / schritt) equal steps, at least one, and each
// start point goes through abbildung. For example, an edge of length 5 with schritt 2 yields
// points at 0, 1/3 and 2/3 of its length. Every subpath comes back closed.
QPainterPath verbogen(const QPainterPath &pfad, const std::function<QPointF(QPointF)> &abbildung, double schritt)
{
    QPainterPath aus;
    aus.setFillRule(Qt::WindingFill);
    const QList<QPolygonF> teile = pfad.toSubpathPolygons();
    for (const QPolygonF &poly : teile) {
        QPolygonF neu;
        for (qsizetype i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i];
            const QPointF b = poly[(i + 1) % poly.size()];
            const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
            const int n = std::max(1, int(std::ceil(len / schritt)));
            for (int k = 0; k < n; ++k)
                neu << abbildung(a + (b - a) * (double(k) / n));
        }
        aus.addPolygon(neu);
        aus.closeSubpath();
    }
    return aus;
}

QImage leer(QSize groesse)
{
    // QImage leaves new pixel data uninitialised, so the transparent fill is needed before
    // anything is drawn on top.
    QImage b(groesse, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::transparent);
    return b;
}

// A radius of zero or less leaves the image untouched. Any other format is converted first,
// because the passes read raw 32-bit premultiplied pixels.
void weichzeichnen(QImage &bild, int radius)
{
    if (radius <= 0)
        return;
    if (bild.format() != QImage::Format_ARGB32_Premultiplied)
        bild = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The box radius is half the requested one, at least 1. For example, radius 9 gives r = 4, a
    // 9-pixel box. Three passes along rows, then three along the transposed columns, approach a
    // Gaussian.
    const int r = std::max(1, radius / 2);
    for (int i = 0; i < 3; ++i)
        kastenZeilen(bild, r);
    QImage t = gedreht(bild);
    for (int i = 0; i < 3; ++i)
        kastenZeilen(t, r);
    bild = gedreht(t);
}

void leuchten(QImage &bild, const QPainterPath &pfad, const QColor &farbe, int radius, double staerke, double breite)
{
    // The mask's painter lives in its own scope so it has finished before weichzeichnen replaces
    // the mask image.
    QImage maske = leer(bild.size());
    {
        QPainter p(&maske);
        p.setRenderHint(QPainter::Antialiasing);
        // With breite > 0 the outline is also stroked with round caps and joins, which widens the
        // shape by breite/2 on every side before blurring.
        p.setPen(breite > 0 ? QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        p.setBrush(farbe);
        p.drawPath(pfad);
    }
    weichzeichnen(maske, radius);
    QPainter p(&bild);
    // The blurred mask is laid on int(staerke) times at full opacity, then once more at the
    // leftover fraction. For example, staerke 2.5 lays it twice and then once at opacity 0.5.
    // Leftovers of 0.01 or less are dropped.
    int ganze = int(staerke);
    for (int i = 0; i < ganze; ++i)
        p.drawImage(0, 0, maske);
    const double rest = staerke - ganze;
    if (rest > 0.01) {
        p.setOpacity(rest);
        p.drawImage(0, 0, maske);
    }
}

void schatten(QImage &bild, const QPainterPath &pfad, QPointF versatz, int radius, const QColor &farbe)
{
    // A shadow is the glow of the shifted path with strength 1 and no widening.
    leuchten(bild, pfad.translated(versatz), farbe, radius);
}

// The contour is stroked first and the fill drawn over it, so only the outer half of the stroke
// shows and the glyphs keep their full shape. A zero width or fully transparent contour skips the
// stroke. save/restore hand the caller's painter back unchanged.
void schriftzug(QPainter &p, const QPainterPath &pfad, const QBrush &fuellung, const QColor &kontur, double strich)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (strich > 0 && kontur.alpha() > 0) {
        p.setPen(QPen(kontur, strich, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pfad);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fuellung);
    p.drawPath(pfad);
    p.restore();
}

double rauschen(double x, double y, unsigned saat)
{
    // floor, not truncation, picks the right cell for negative inputs. For example, x = −0.3 gives
    // xi = −1 and a weight of glatt(0.7).
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const double fx = glatt(x - xi), fy = glatt(y - yi);
    const double a = gitter(xi, yi, saat), b = gitter(xi + 1, yi, saat);
    const double c = gitter(xi, yi + 1, saat), d = gitter(xi + 1, yi + 1, saat);
    // Bilinear blend of the four corner values with smoothstep weights. The result stays in 0..1
    // and equals the lattice value exactly at integer points.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Each octave doubles the frequency by 2.03, halves the amplitude and shifts the seed by 101.
// Dividing by the amplitude total keeps the result in 0..1. For example, three octaves weigh 0.5,
// 0.25 and 0.125, and the sum is divided by 0.875.
double fbm(double x, double y, unsigned saat, int oktaven)
{
    double summe = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < oktaven; ++i) {
        summe += amp * rauschen(x, y, saat + unsigned(i) * 101u);
        norm += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return summe / norm;
}

// Blends each channel, alpha included, in floating point. t is clamped, so any value at or below 0
// gives a and any value at or above 1 gives b.
QColor mischen(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void sternenhimmel(QImage &bild, Zufall &z, const QColor &oben, const QColor &unten, int sterne)
{
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, bild.height());
    g.setColorAt(0, oben);
    g.setColorAt(1, unten);
    p.fillRect(bild.rect(), g);
    // Star sizes follow a 400-pixel-wide reference. An 800-pixel-wide image gets skala 2, and
    // radii are multiplied by max(1, 1.6) = 1.6.
    const double skala = bild.width() / 400.0;
    for (int i = 0; i < sterne; ++i) {
        // Each star takes the same six draws from z in a fixed order, whether or not it sparkles.
        const double x = z.zwischen(0, bild.width()), y = z.zwischen(0, bild.height());
        const double hell = z.eins();
        // The squared brightness keeps most stars small. The base radius runs from 0.5 at
        // brightness 0 to 1.8 at brightness 1.
        const double r = (0.5 + 1.3 * hell * hell) * std::max(1.0, skala * 0.8);
        const int blau = 200 + z.ganz(56);
        // Blue is always 255, with red and green a little below a shared level of 200..255, giving
        // bluish white. Opacity rises from 110 to 255 with brightness.
        QColor c(blau - 20 + z.ganz(20), blau - 10 + z.ganz(10), 255, int(110 + 145 * hell));
        QRadialGradient rg(QPointF(x, y), r * 2.2);
        rg.setColorAt(0, c);
        rg.setColorAt(0.35, QColor(c.red(), c.green(), c.blue(), c.alpha() / 2));
        rg.setColorAt(1, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(QPointF(x, y), r * 2.2, r * 2.2);
        if (hell > 0.93) {
            // the brightest few sparkle
            const double l = r * 6;
            QColor s(255, 255, 255, 150);
            QLinearGradient h(x - l, y, x + l, y);
            h.setColorAt(0, Qt::transparent);
            h.setColorAt(0.5, s);
            h.setColorAt(1, Qt::transparent);
            p.fillRect(QRectF(x - l, y - 0.6 * skala, 2 * l, 1.2 * skala), h);
            QLinearGradient v(x, y - l, x, y + l);
            v.setColorAt(0, Qt::transparent);
            v.setColorAt(0.5, s);
            v.setColorAt(1, Qt::transparent);
            p.fillRect(QRectF(x - 0.6 * skala, y - l, 1.2 * skala, 2 * l), v);
        }
    }
}

// The palette is piecewise linear over six stops. The loop finds the first stop at or above t and
// interpolates from the one before it. For example, t = 0.5 lies between 0.42 and 0.6 with u ≈
// 0.444, giving (222, 65, 4). Because t is clamped first, the final return is only reached if the
// loop somehow falls through.
QRgb feuerfarbe(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    struct Stufe { double t; int r, g, b; };
    static const Stufe stufen[] = {{0.0, 0, 0, 0},     {0.22, 90, 0, 0},     {0.42, 200, 30, 0},
                                   {0.6, 250, 110, 10}, {0.78, 255, 200, 40}, {1.0, 255, 250, 200}};
    for (int i = 1; i < 6; ++i) {
        if (t <= stufen[i].t) {
            const Stufe &a = stufen[i - 1], &b = stufen[i];
            const double u = (t - a.t) / (b.t - a.t);
            return qRgb(int(a.r + (b.r - a.r) * u), int(a.g + (b.g - a.g) * u), int(a.b + (b.b - a.b) * u));
        }
    }
    return qRgb(255, 250, 200);
}

void flammen(QImage &bild, unsigned saat, double hoehe)
{
    // Writes an opaque fire pattern over the whole image, pixel by pixel, and draws it onto bild
    // in one step at the end.
    const int w = bild.width(), h = bild.height();
    QPainter p(&bild);
    QImage feuer(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(feuer.scanLine(y));
        const double v = double(y) / h; // 0 top .. 1 bottom
        for (int x = 0; x < w; ++x) {
            // Both coordinates are divided by the image height, so the noise scale follows the
            // height and wide images are not stretched sideways.
            const double u = double(x) / h;
            // tongues: stretched noise, drifting sideways with height
            const double wirbel = fbm(u * 3.0, v * 2.0, saat + 7, 3) - 0.5;
            const double n = fbm(u * 6.0 + wirbel * 1.5, v * 2.2, saat, 5);
            // t runs from 0 at the flame top, which sits at 1 − hoehe of the image height, to 1 at
            // the bottom. It is then steepened and jittered by noise. For example, at the bottom
            // with hoehe 1 and n = 0.5, t = 1.15, which feuerfarbe clamps to pale yellow.
            double t = (v - (1.0 - hoehe)) / hoehe;
            t = t * 1.25 + (n - 0.5) * 1.5 - 0.1;
            zeile[x] = feuerfarbe(t);
        }
    }
    p.drawImage(0, 0, feuer);
}

void flammenschrift(QImage &bild, const QPainterPath &pfad, unsigned saat, double hoehe)
{
    const int w = bild.width(), h = bild.height();
    QImage maske(w, h, QImage::Format_Grayscale8);
    maske.fill(0);
    {
        QPainter p(&maske);
        p.setRenderHint(QPainter::Antialiasing);
        // The stroke, 8% of hoehe wide, thickens thin letter parts so they still feed the flames.
        p.setPen(QPen(Qt::white, hoehe * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(pfad);
    }
    // each pixel learns how close a letter lies below it; the nearness fades upwards
    std::vector<double> nah(size_t(w) * h, 0.0);
    // Each column is scanned upwards, carrying the strongest mask value seen below, multiplied by
    // exp(−1/hoehe) per row. Brightness therefore falls to 1/e hoehe pixels above a letter. For
    // example, hoehe 50 keeps about 98% per row.
    const double abfall = std::exp(-1.0 / hoehe);
    for (int x = 0; x < w; ++x) {
        double v = 0;
        for (int y = h - 1; y >= 0; --y) {
            // sway: read the mask a little to the side, different for each height
            const int dx = int((rauschen(x / (hoehe * 0.35), y / (hoehe * 0.5), saat + 3) - 0.5) * hoehe * 0.25);
            const double m = maske.constScanLine(y)[klemmen(x + dx, 0, w - 1)] / 255.0;
            v = std::max(m, v * abfall);
            nah[size_t(y) * w + x] = v;
        }
    }
    QImage feuer(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(feuer.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double n = fbm(x / (hoehe * 0.45), y / (hoehe * 0.9), saat, 4);
            // Nearness 1 with noise 0.5 gives 0.82, scaled to 1.025 and clamped to full heat.
            // Nearness 0 goes negative and clamps to 0, which is fully transparent.
            double t = nah[size_t(y) * w + x] * (0.55 + 0.9 * n) - 0.18;
            t = std::clamp(t * 1.25, 0.0, 1.0);
            const QRgb c = feuerfarbe(t);
            const int a = int(std::clamp(t * 3.0, 0.0, 1.0) * 255);
            // The pixel is premultiplied by hand because feuer is premultiplied ARGB. Alpha is
            // min(1, 3t)·255, so t = 0.2 gives alpha 153 and each colour channel is scaled by
            // 153/255.
            zeile[x] = qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, a);
        }
    }
    weichzeichnen(feuer, int(std::max(2.0, hoehe * 0.04)));
    QPainter p(&bild);
    // Plus composition adds the fire onto the picture, brightening it without hiding what lies
    // below.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, feuer);
}

void ziegelmauer(QImage &bild, Zufall &z, const QRectF &bereich)
{
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Each row is one ninth of the area's height. Bricks are 2.3 rows wide, and the joint is 12%
    // of a row, split evenly around each brick.
    const double zeilenhoehe = bereich.height() / 9.0;
    const double steinbreite = zeilenhoehe * 2.3;
    const double fuge = zeilenhoehe * 0.12;
    p.fillRect(bereich, QColor(190, 180, 165));
    int reihe = 0;
    for (double y = bereich.top(); y < bereich.bottom(); y += zeilenhoehe, ++reihe) {
        // Every odd row starts half a brick to the left, so the vertical joints alternate from row
        // to row.
        const double versatz = (reihe % 2) ? -steinbreite / 2 : 0;
        for (double x = bereich.left() + versatz; x < bereich.right(); x += steinbreite) {
            const QRectF r(x + fuge / 2, y + fuge / 2, steinbreite - fuge, zeilenhoehe - fuge);
            // The base colour is 150..199 red, 55..84 green and 35..54 blue. The dark end of the
            // gradient subtracts at most 40, 20 and 10, which keeps every channel positive. The
            // light end caps red at 255.
            const int rot = 150 + z.ganz(50), gruen = 55 + z.ganz(30), blau = 35 + z.ganz(20);
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, QColor(std::min(255, rot + 30), gruen + 20, blau + 15));
            g.setColorAt(1, QColor(rot - 40, gruen - 20, blau - 10));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawRoundedRect(r, fuge * 0.6, fuge * 0.6);
            // a few darker specks on each brick
            for (int k = 0; k < 6; ++k) {
                p.setBrush(QColor(70, 20, 10, 60 + z.ganz(60)));
                const double d = fuge * z.zwischen(0.3, 0.8);
                p.drawEllipse(QPointF(z.zwischen(r.left(), r.right()), z.zwischen(r.top(), r.bottom())), d, d);
            }
        }
    }
}

void stein(QImage &bild, unsigned saat, const QColor &grundton)
{
    const int w = bild.width(), h = bild.height();
    // The noise scale puts three lattice cells across the image height. For example, h = 300 gives
    // s = 0.01.
    const double s = 1.0 / std::max(1.0, h / 3.0);
    std::vector<double> hoehen(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double n = fbm(x * s, y * s, saat, 6);
            // ridges make the cracks
            const double riss = std::abs(fbm(x * s * 0.7 + 9, y * s * 0.7, saat + 50, 4) - 0.5);
            // Where the second noise field passes within 0.025 of its middle value, the height is
            // pushed down by up to 0.2, which cuts thin crack lines.
            if (riss < 0.025)
                n -= (0.025 - riss) * 8;
            hoehen[size_t(y) * w + x] = n;
        }
    for (int y = 0; y < h; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double hz = hoehen[size_t(y) * w + x];
            const double hl = hoehen[size_t(y) * w + klemmen(x - 1, 0, w - 1)];
            const double ho = hoehen[size_t(klemmen(y - 1, 0, h - 1)) * w + x];
            // Heights are compared with the left and upper neighbours. A surface rising towards
            // the bottom right is brightened, as if lit from the upper left. Edge pixels compare
            // with themselves and get neutral light.
            const double licht = 1.0 + (hz - hl) * 25 + (hz - ho) * 25;
            // The factor is capped at 1.6, so highlights can exceed the base tone by up to 60%
            // before each channel is clamped to 255.
            const double f = std::clamp((0.55 + hz * 0.7) * licht, 0.0, 1.6);
            zeile[x] = qRgb(klemmen(int(grundton.red() * f), 0, 255), klemmen(int(grundton.green() * f), 0, 255),
                            klemmen(int(grundton.blue() * f), 0, 255));
        }
    }
}

void oval(QPainter &p, const QRectF &r, const QColor &hell, const QColor &dunkel, const QColor &rand, double randbreite)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient centre sits 12% of the width left and 25% of the height above the middle, with
    // a radius of 62% of the width, which puts the highlight at the upper left.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.12, r.height() * 0.25), r.width() * 0.62);
    g.setColorAt(0, hell);
    g.setColorAt(0.55, mischen(hell, dunkel, 0.3));
    g.setColorAt(1, dunkel);
    p.setBrush(g);
    p.setPen(randbreite > 0 ? QPen(rand, randbreite) : QPen(Qt::NoPen));
    // The ellipse is shrunk by half the rim width, so the stroked rim stays inside r.
    const double halb = randbreite / 2;
    p.drawEllipse(r.adjusted(halb, halb, -halb, -halb));
    p.restore();
}

} // namespace grafik
