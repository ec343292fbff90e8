// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Pixel filters that make the portraits hard (but not impossible) to recognise.
// All work on opaque 32-bit images and return a new image of the same size.

#include <QtGui/QImage>

#include <functional>

namespace filter {

// Generic warp: for every target pixel the mapping names the source point.
QImage verzerrt(const QImage &bild, const std::function<QPointF(double x, double y)> &quelle);

QImage strudel(const QImage &bild, QPointF mitte, double radius, double winkel);
QImage wellen(const QImage &bild, double amplitudeX, double wellenlaengeX, double amplitudeY, double wellenlaengeY);
QImage kugel(const QImage &bild, QPointF mitte, double radius, double staerke); // > 0 bulges, < 0 pinches
QImage kreiswellen(const QImage &bild, QPointF mitte, double amplitude, double wellenlaenge);
QImage fischauge(const QImage &bild, double staerke);
QImage glasbloecke(const QImage &bild, double kachel, double versatz);
QImage mosaik(const QImage &bild, int kachel);
QImage bleistift(const QImage &bild, int radius);
QImage praegung(const QImage &bild, double farbanteil);
QImage tontrennung(const QImage &bild, int stufen);
QImage streuung(const QImage &bild, int weite, unsigned saat);

} // namespace filter
