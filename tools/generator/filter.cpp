// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filter.h"

#include "grafik.h"
#include "saatzufall.h"

#include <algorithm>
#include <cmath>

namespace filter {

namespace {

// Bilinear sampling. Clamping to w - 1.001 keeps x0 + 1 within the row, and points outside repeat
// the edge pixels. At x 2.25, with channels 100 and 200, the result is 125. The result is always
// opaque.
QRgb abtasten(const QImage &b, double x, double y)
{
    const int w = b.width(), h = b.height();
    x = std::clamp(x, 0.0, w - 1.001);
    y = std::clamp(y, 0.0, h - 1.001);
    const int x0 = int(x), y0 = int(y);
    const double fx = x - x0, fy = y - y0;
    const auto *z0 = reinterpret_cast<const QRgb *>(b.constScanLine(y0));
    const auto *z1 = reinterpret_cast<const QRgb *>(b.constScanLine(y0 + 1));
    const QRgb a = z0[x0], c = z0[x0 + 1], d = z1[x0], e = z1[x0 + 1];
    auto kanal = [&](int (*k)(QRgb)) {
        const double oben = k(a) + (k(c) - k(a)) * fx;
        const double unten = k(d) + (k(e) - k(d)) * fx;
        return int(std::lround(oben + (unten - oben) * fy));
    };
    return qRgb(kanal(qRed), kanal(qGreen), kanal(qBlue));
}

// Conversion to RGB32 lets the filters read each pixel as one QRgb through scanLine.
QImage rgb(const QImage &b) { return b.convertToFormat(QImage::Format_RGB32); }

// The weights sum to 100. Pure red 255 gives 7650 / 100 = 76.
int grau(QRgb c) { return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100; }

} // namespace

// Inverse mapping: each target pixel asks quelle where to read, so the output has no gaps however
// the mapping stretches.
QImage verzerrt(const QImage &bild, const std::function<QPointF(double, double)> &quelle)
{
    const QImage q = rgb(bild);
    QImage aus(q.size(), QImage::Format_RGB32);
    for (int y = 0; y < q.height(); ++y) {
        auto *z = reinterpret_cast<QRgb *>(aus.scanLine(y));
        for (int x = 0; x < q.width(); ++x) {
            const QPointF s = quelle(x, y);
            z[x] = abtasten(q, s.x(), s.y());
        }
    }
    return aus;
}

QImage strudel(const QImage &bild, QPointF m, double radius, double winkel)
{
    return verzerrt(bild, [=](double x, double y) {
        const double dx = x - m.x(), dy = y - m.y();
        const double d = std::hypot(dx, dy);
        if (d >= radius)
            return QPointF(x, y);
        // t is 1 at the centre and 0 at the rim. The turn winkel * t² fades to nothing at the rim
        // and joins the untouched area. At half the radius the turn is a quarter of winkel.
        const double t = 1.0 - d / radius;
        const double a = winkel * t * t;
        return QPointF(m.x() + dx * std::cos(a) - dy * std::sin(a), m.y() + dx * std::sin(a) + dy * std::cos(a));
    });
}

QImage wellen(const QImage &bild, double ax, double lx, double ay, double ly)
{
    return verzerrt(bild, [=](double x, double y) {
        // The horizontal shift depends on y and the vertical shift on x. lx is the wavelength down
        // the image of the sideways shift.
        return QPointF(x + ax * std::sin(2 * M_PI * y / lx), y + ay * std::sin(2 * M_PI * x / ly));
    });
}

QImage kugel(const QImage &bild, QPointF m, double radius, double staerke)
{
    const double exponent = 1.0 + staerke; // > 1 magnifies the middle
    return verzerrt(bild, [=](double x, double y) {
        const double dx = x - m.x(), dy = y - m.y();
        const double d = std::hypot(dx, dy);
        if (d >= radius || d < 1e-9)
            return QPointF(x, y);
        // A pixel reads from distance radius * (d/radius)^exponent. With staerke 1, half the
        // radius reads from a quarter, which magnifies. The rim maps to itself, and the centre is
        // skipped to avoid dividing by zero.
        const double f = std::pow(d / radius, exponent) * radius / d;
        return QPointF(m.x() + dx * f, m.y() + dy * f);
    });
}

QImage kreiswellen(const QImage &bild, QPointF m, double amplitude, double wellenlaenge)
{
    return verzerrt(bild, [=](double x, double y) {
        const double dx = x - m.x(), dy = y - m.y();
        const double d = std::hypot(dx, dy);
        if (d < 1e-9)
            return QPointF(x, y);
        // Every pixel moves along its own radius by amplitude * sin(2πd / wellenlaenge), so rings
        // alternate between pushing out and pulling in.
        const double v = amplitude * std::sin(2 * M_PI * d / wellenlaenge);
        return QPointF(x + dx / d * v, y + dy / d * v);
    });
}

QImage fischauge(const QImage &bild, double staerke)
{
    const double cx = bild.width() / 2.0, cy = bild.height() / 2.0;
    // Distances are measured against the half-diagonal, so the corners have d = 1 and map to
    // themselves, since tan(a) / tan(a) = 1.
    const double r = std::hypot(cx, cy);
    return verzerrt(bild, [=](double x, double y) {
        const double dx = (x - cx) / r, dy = (y - cy) / r;
        const double d = std::hypot(dx, dy);
        if (d < 1e-9)
            return QPointF(x, y);
        // barrel: the middle is magnified, the rim squeezed
        const double a = std::min(1.5, staerke);
        const double s = std::tan(d * a) / std::tan(a);
        return QPointF(cx + dx / d * s * r, cy + dy / d * s * r);
    });
}

QImage glasbloecke(const QImage &bild, double kachel, double versatz)
{
    return verzerrt(bild, [=](double x, double y) {
        const double kx = std::floor(x / kachel), ky = std::floor(y / kachel);
        // ux and uy run from -0.5 to 0.5 within the tile. With versatz 1, both tile edges read
        // from the tile centre. With versatz 2, each edge reads from the opposite edge, mirroring
        // the piece.
        const double ux = x / kachel - kx - 0.5, uy = y / kachel - ky - 0.5;
        // each block is a small lens that flips and shifts its piece
        return QPointF(x - ux * versatz * kachel, y - uy * versatz * kachel);
    });
}

QImage mosaik(const QImage &bild, int kachel)
{
    const QImage q = rgb(bild);
    QImage aus(q.size(), QImage::Format_RGB32);
    for (int ky = 0; ky < q.height(); ky += kachel)
        for (int kx = 0; kx < q.width(); kx += kachel) {
            // Tiles at the right and bottom may be smaller. n counts only the pixels actually
            // read, so their average stays correct.
            long r = 0, g = 0, b = 0, n = 0;
            const int ex = std::min(q.width(), kx + kachel), ey = std::min(q.height(), ky + kachel);
            for (int y = ky; y < ey; ++y)
                for (int x = kx; x < ex; ++x) {
                    const QRgb c = q.pixel(x, y);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    ++n;
                }
            const QRgb mittel = qRgb(int(r / n), int(g / n), int(b / n));
            for (int y = ky; y < ey; ++y)
                for (int x = kx; x < ex; ++x) {
                    // a thin darker seam between the tiles
                    const bool naht = (x == kx || y == ky);
                    // The tile's first row and column become the seam, at 4/5 of the average.
                    aus.setPixel(x, y, naht ? qRgb(qRed(mittel) * 4 / 5, qGreen(mittel) * 4 / 5, qBlue(mittel) * 4 / 5) : mittel);
                }
        }
    return aus;
}

QImage bleistift(const QImage &bild, int radius)
{
    const QImage q = rgb(bild);
    const int w = q.width(), h = q.height();
    QImage umgekehrt(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int g = 255 - grau(q.pixel(x, y));
            umgekehrt.setPixel(x, y, qRgb(g, g, g));
        }
    grafik::weichzeichnen(umgekehrt, radius);
    QImage aus(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int g = grau(q.pixel(x, y));
            const int u = qRed(umgekehrt.pixel(x, y));
            // colour dodge of the picture by its blurred negative: only edges stay dark
            int v = u >= 255 ? 255 : std::min(255, g * 255 / (255 - u));
            v = std::clamp((v - 40) * 255 / 215, 0, 255);
            // warm paper tone
            aus.setPixel(x, y, qRgb(std::min(255, v * 250 / 255 + 3), std::min(255, v * 244 / 255 + 4), v * 228 / 255 + 5));
        }
    return aus;
}

QImage praegung(const QImage &bild, double farbanteil)
{
    const QImage q = rgb(bild);
    const int w = q.width(), h = q.height();
    QImage aus(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto g = [&](int dx, int dy) {
                return grau(q.pixel(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1)));
            };
            // The relief is the grey two steps down-right minus two steps up-left, around 128.
            // Flat areas come out mid-grey.
            const int e = std::clamp(128 + (g(1, 1) + g(2, 2) - g(-1, -1) - g(-2, -2)), 0, 255);
            const QRgb c = q.pixel(x, y);
            // farbanteil 0 gives pure grey relief. farbanteil 1 gives the pixel's own colour
            // shifted by e - 128.
            auto mix = [&](int k) { return std::clamp(int(e * (1 - farbanteil) + k * farbanteil + (e - 128) * farbanteil), 0, 255); };
            aus.setPixel(x, y, qRgb(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c))));
        }
    return aus;
}

QImage tontrennung(const QImage &bild, int stufen)
{
    QImage aus = rgb(bild);
    // The levels are evenly spaced. With stufen 4, schritt is 85, so 100 becomes round(1.18) * 85
    // = 85.
    const double schritt = 255.0 / (stufen - 1);
    for (int y = 0; y < aus.height(); ++y) {
        auto *z = reinterpret_cast<QRgb *>(aus.scanLine(y));
        for (int x = 0; x < aus.width(); ++x) {
            auto q = [&](int v) { return int(std::lround(std::round(v / schritt) * schritt)); };
            z[x] = qRgb(q(qRed(z[x])), q(qGreen(z[x])), q(qBlue(z[x])));
        }
    }
    return aus;
}

QImage streuung(const QImage &bild, int weite, unsigned saat)
{
    Zufall z(saat);
    const QImage q = rgb(bild);
    QImage aus(q.size(), QImage::Format_RGB32);
    for (int y = 0; y < q.height(); ++y)
        for (int x = 0; x < q.width(); ++x) {
            // Each pixel is copied from a random neighbour, with x and y drawn separately from the
            // range -weite to weite + 1 and clamped to the image. Draws happen in row order from
            // one Zufall built from saat.
            const int sx = std::clamp(x + int(z.zwischen(-weite, weite + 1)), 0, q.width() - 1);
            const int sy = std::clamp(y + int(z.zwischen(-weite, weite + 1)), 0, q.height() - 1);
            aus.setPixel(x, y, q.pixel(sx, sy));
        }
    return aus;
}

} // namespace filter
