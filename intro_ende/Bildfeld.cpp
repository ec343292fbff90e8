// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bildfeld.h"

#include "Twips.h"

#include <QPainter>

Bildfeld::Bildfeld(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Bildfeld::setzeTwips(int links, int oben, int breite, int hoehe)
{
    m_breite = breite;
    m_hoehe = hoehe;
    twips::setze(this, links, oben, breite, hoehe);
    neuZeichnen();
}

void Bildfeld::setBild(const QPixmap &bild)
{
    m_bild = bild;
    neuZeichnen();
}

void Bildfeld::loslassen()
{
    m_bild = QPixmap();
    m_ansicht = QImage();
    neuZeichnen();
}

void Bildfeld::setHintergrund(QRgb farbe)
{
    m_hintergrund = farbe;
    neuZeichnen();
}

void Bildfeld::neuZeichnen()
{
    m_veraltet = true;
    update();
}

const QImage &Bildfeld::ansicht() const
{
    bereitmachen();
    return m_ansicht;
}

void Bildfeld::bereitmachen() const
{
    if (!m_veraltet)
        return;
    m_veraltet = false;
    // At the screen's density: as sharp as the screen shows it, and on a
    // screen of normal density a quarter of the pixels to fill and copy.
    const qreal aufloesung = qMax<qreal>(1.0, devicePixelRatioF());
    m_ansicht = QImage(size() * aufloesung, QImage::Format_RGB32);
    m_ansicht.setDevicePixelRatio(aufloesung);
    m_ansicht.fill(m_hintergrund); // every pixel, also at a density that does not divide evenly
    QPainter p(&m_ansicht);
    grundZeichnen(p);
}

void Bildfeld::grundZeichnen(QPainter &p) const
{
    p.fillRect(rect(), QColor(m_hintergrund));
    if (!m_bild.isNull())
        p.drawPixmap(QPoint(0, 0), m_bild);
}

void Bildfeld::fuellen(int x1, int y1, int x2, int y2)
{
    // Both corners belong to the rectangle: the dissolve's blocks meet
    // edge to edge with no pixel left over between them.
    const QRect r = QRect(QPoint(twips::px(x1), twips::px(y1)), QPoint(twips::px(x2), twips::px(y2))).normalized();
    bereitmachen();
    {
        QPainter p(&m_ansicht);
        p.fillRect(r, QColor(m_zeichenFarbe));
    }
    update(r);
}

void Bildfeld::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Nothing filled in since the picture was set: the face would only be the
    // back colour and the picture, so they are drawn as they are, and the face
    // is built when the first block goes.
    if (m_veraltet)
        grundZeichnen(p);
    else
        p.drawImage(QPoint(0, 0), m_ansicht);
}
