// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschriftung.h"

#include <QMouseEvent>

Beschriftung::Beschriftung(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Beschriftung::setFarbe(QColor farbe)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, farbe);
    setPalette(pal);
}

QColor Beschriftung::farbe() const
{
    return palette().color(QPalette::WindowText);
}

void Beschriftung::mousePressEvent(QMouseEvent *e)
{
    m_klick.druecke(e);
}

void Beschriftung::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_klick.loese(e, rect()))
        emit geklickt();
}

void Beschriftung::mouseMoveEvent(QMouseEvent *e)
{
    // Accepted here, so that the move does not also count as one over the parent.
    e->accept();
    emit mausBewegt();
}
