// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Linie.h"

#include "Twips.h"

#include <QPainter>

Linie::Linie(QWidget *parent)
    : QWidget(parent)
{
    // Mouse presses and moves pass through to whatever lies beneath, so a line drawn over controls
    // never blocks them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the pen stroke is painted; the rest of the widget's box lets what lies below show
    // through.
    setAttribute(Qt::WA_TranslucentBackground);
}

void Linie::setEnden(int x1, int y1, int x2, int y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    passeAn();
}

void Linie::setBreite(int pixel)
{
    // A zero or negative width becomes one pixel, so the widget's box and the pen are never empty.
    m_breite = qMax(1, pixel);
    passeAn();
}

void Linie::setFarbe(QColor farbe)
{
    m_farbe = farbe;
    // A new colour leaves the box unchanged, so a repaint is enough and passeAn is not needed.
    update();
}

void Linie::passeAn()
{
    // The widget only covers the line's own box, plus its width.
    const QPoint a(twips::px(m_x1), twips::px(m_y1));
    const QPoint b(twips::px(m_x2), twips::px(m_y2));
    const int rand = m_breite;
    // QRect(a, b) takes b as its inclusive corner, and normalized() allows x2 < x1 or y2 < y1.
    // Example: (0,0)-(150,300) twips is (0,0)-(10,20) px, and width 2 gives a box from (-2,-2) to
    // (12,22).
    setGeometry(QRect(a, b).normalized().adjusted(-rand, -rand, rand, rand));
    update();
}

void Linie::paintEvent(QPaintEvent *)
{
    // Both ends in one point: nothing is drawn.
    if (m_x1 == m_x2 && m_y1 == m_y2)
        return;
    QPainter p(this);
    QPen stift(m_farbe, m_breite, Qt::SolidLine, Qt::FlatCap);
    p.setPen(stift);
    // The ends are in parent pixels, but the painter works in the widget's own coordinates, so the
    // position set by passeAn is subtracted.
    const QPoint ursprung = pos();
    p.drawLine(QPoint(twips::px(m_x1), twips::px(m_y1)) - ursprung,
               QPoint(twips::px(m_x2), twips::px(m_y2)) - ursprung);
}
