// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Zeichenflaeche.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

// A picture box of the splash: no border, a back colour, its picture at the
// picture's own size from the top-left corner, and a face that fills paint
// into, so that the box shows the picture with its erased blocks. Its units
// are twips.
class Bildfeld : public QWidget, public Zeichenflaeche
{
    Q_OBJECT
public:
    explicit Bildfeld(QWidget *parent = nullptr);

    // Place and size in twips; the face starts over from the picture.
    void setzeTwips(int links, int oben, int breite, int hoehe);
    void setBild(const QPixmap &bild);
    void setHintergrund(QRgb farbe);
    // Lets go of the picture and the face; the box then shows its back colour.
    void loslassen();

    int innenBreite() const override { return m_breite; }
    int innenHoehe() const override { return m_hoehe; }
    QRgb hintergrund() const override { return m_hintergrund; }
    QRgb zeichenFarbe() const override { return m_zeichenFarbe; }
    void setzeZeichenFarbe(QRgb farbe) override { m_zeichenFarbe = farbe; }
    void fuellen(int x1, int y1, int x2, int y2) override;

    // What the box shows, in logical pixels at the screen's density.
    const QImage &ansicht() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void neuZeichnen();
    void bereitmachen() const;
    // The back colour and the picture, as the face starts out.
    void grundZeichnen(QPainter &p) const;

    int m_breite = 0;
    int m_hoehe = 0;
    QRgb m_hintergrund = qRgb(0, 0, 0);
    QRgb m_zeichenFarbe = qRgb(0, 0, 0);
    QPixmap m_bild;
    // Built when first needed: setting up a box costs no drawing.
    mutable QImage m_ansicht;
    mutable bool m_veraltet = true;
};
