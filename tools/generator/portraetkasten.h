// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing kit of the photo-task portraits: face parts, clothes and props
// drawn with paths, and the frame that puts one person on a backdrop.
//
// Faces are drawn in face units: the origin is the middle of the face, one unit
// is half the face's width, y grows downwards; eyes sit at y = 0, the chin at
// y = 1.38, the crown at y = -1.3, the shoulders at y = 2.1.

#include "saatzufall.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <functional>

namespace portraet {

inline QPen stift(const QColor &c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

inline const QColor tinte(50, 30, 25);

QPainterPath gespiegelt(const QPainterPath &p);

// Both halves of a shape given by its right half (x >= 0).
QPainterPath symmetrisch(const QPainterPath &rechts);

struct Maler
{
    QPainter &p;
    Zufall z;
    QColor haut;

    void flaeche(const QPainterPath &pfad, const QBrush &b, double rand = 0.04, const QColor &randfarbe = tinte);

    QRadialGradient licht(QPointF m, double r, const QColor &c, double dunkler = 135);

    QPainterPath gesichtsform(double breite = 1.0, double laenge = 1.0, double kinn = 0.55);

    void hals(double breite = 0.5);

    // Shoulders and upper body in one colour, down past the picture's bottom.
    QPainterPath rumpf(double schulter = 2.9, double halsbreite = 0.55, double hoehe = 2.05);

    // Upper body in one colour, down past the picture's bottom, with the neck
    // over it so that collars, cravats and beards drawn later lie on top.
    void koerper(const QColor &farbe, double schulter = 2.9, double halsbreite = 0.45);

    void gesicht(double breite = 1.0, double laenge = 1.0, double kinn = 0.55);

    void ohren(double x = 1.0, double groesse = 1.0);

    struct Augen
    {
        double abstand = 0.38, breite = 0.18, hoehe = 0.1, y = 0.0;
        QColor iris = QColor(90, 70, 50);
        double irisGroesse = 0.55; // relative to eye height
        double lid = 0.0;          // 0 open .. 1 closed: upper lid drop
        bool wimpern = false;
        double blickX = 0;
    };

    void augen(const Augen &a);

    void brauen(double y, double dicke, const QColor &farbe, double neigung = 0, double abstand = 0.38, double breite = 0.24,
                bool verbunden = false);

    void nase(double laenge = 0.45, double breite = 0.14);

    void mund(double y = 0.8, double breite = 0.28, const QColor &lippen = QColor(190, 90, 80), double laecheln = 0.05,
              double dicke = 0.07);

    // Loose strands of hair: bezier curves from points of `ansatz` outwards.
    void straehnen(const std::function<QPointF(double)> &ansatz, int anzahl, double laenge, double wirr, const QColor &farbe,
                   double dicke, const QPointF &richtungsmitte = QPointF(0, 0.2));

    void runderBrille(double abstand = 0.38, double r = 0.2, const QColor &farbe = QColor(60, 50, 40), double y = 0.0);

    void zigarre(QPointF von, QPointF bis, double dicke = 0.11);

    void hemdkragen(const QColor &farbe = Qt::white, double hoehe = 0.5);

    // Lapels of an open jacket over a shirt front.
    void revers(const QColor &jacke, const QColor &hemd = Qt::white, double tiefe = 3.6);

    void krawatte(const QColor &farbe);

    void fliege(const QColor &farbe, double y = 2.0, double groesse = 1.0, bool punkte = false);
};

struct Person
{
    QColor oben, unten;  // backdrop
    QColor haut;
    double kopfY;        // face middle, fraction of the picture height
    double kopfR;        // half face width, fraction of the picture width
    std::function<void(Maler &)> zeichnen;
    std::function<QImage(const QImage &)> verfremden;
};

// The person on its backdrop at the given size, distorted by its filter.
QImage zeichnePerson(QSize groesse, const Person &person, const QString &name);

} // namespace portraet
