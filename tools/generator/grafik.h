// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drawing helpers shared by all pictures: lettering as paths, glow, noise and
// the background textures (stars, flames, bricks, stone).

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <functional>
#include <vector>

class Zufall;

namespace grafik {

// Fonts bundled under tools/fonts; the generator never asks the system.
enum class Schrift { SansFett, SansFettKursiv, SerifFett, SerifFettKursiv, DejaVuFett, Handschrift, Lobster };

void setzeSchriftordner(const QString &ordner);

// Text outline with its baseline at y = 0 and the left edge at x = 0.
QPainterPath text(Schrift schrift, const QString &zeichen, double pixel = 100.0, double sperrung = 0.0);

// Scales the path uniformly so that it fills `ziel` as far as it can and centres it.
QPainterPath eingepasst(const QPainterPath &pfad, const QRectF &ziel);

// Bends a path through an arbitrary point mapping; straight edges are cut into
// short pieces first so that they follow the bend.
QPainterPath verbogen(const QPainterPath &pfad, const std::function<QPointF(QPointF)> &abbildung,
                      double schritt = 2.0);

// An image of the given size, filled transparent.
QImage leer(QSize groesse);

// Three box blurs in a row, close to a Gaussian of the given radius.
void weichzeichnen(QImage &bild, int radius);

// Glow around a shape: the shape, widened by `breite`, blurred and laid
// `staerke` times over the picture (more than 1 makes it brighter).
void leuchten(QImage &bild, const QPainterPath &pfad, const QColor &farbe, int radius,
              double staerke = 1.0, double breite = 0.0);

// Soft drop shadow.
void schatten(QImage &bild, const QPainterPath &pfad, QPointF versatz, int radius, const QColor &farbe);

// Fills `pfad` with `fuellung`, then a contour of `strich` pixels.
void schriftzug(QPainter &p, const QPainterPath &pfad, const QBrush &fuellung, const QColor &kontur = Qt::transparent,
                double strich = 0.0);

// Smooth value noise in 0..1 and a sum of octaves of it.
double rauschen(double x, double y, unsigned saat);
double fbm(double x, double y, unsigned saat, int oktaven = 5);

// Backgrounds, each covering the whole image unless a rectangle is given.
void sternenhimmel(QImage &bild, Zufall &z, const QColor &oben, const QColor &unten, int sterne);
void flammen(QImage &bild, unsigned saat, double hoehe = 1.0);
void ziegelmauer(QImage &bild, Zufall &z, const QRectF &bereich);
void stein(QImage &bild, unsigned saat, const QColor &grundton);

// Flames licking upwards from a shape (the letters themselves are not drawn).
void flammenschrift(QImage &bild, const QPainterPath &pfad, unsigned saat, double hoehe);

// Fire palette: 0 black, through red and orange, to 1 pale yellow.
QRgb feuerfarbe(double t);

// A lit oval (white, gold ...) with a dark rim.
void oval(QPainter &p, const QRectF &r, const QColor &hell, const QColor &dunkel, const QColor &rand, double randbreite);

QColor mischen(const QColor &a, const QColor &b, double t);

} // namespace grafik
