// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rahmen.h"

#include <QMouseEvent>

Rahmen::Rahmen(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Fills the whole panel with the palette's Window colour that setFarbe sets.
    setAutoFillBackground(true);
    // Reports mouse moves even when no button is held.
    setMouseTracking(true);
    setFarbe(Qt::black);
}

void Rahmen::setFarbe(QColor farbe)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, farbe);
    setPalette(pal);
}

void Rahmen::mouseMoveEvent(QMouseEvent *e)
{
    // Accepted, so the move does not go on to the parent; the signal reports it instead.
    e->accept();
    emit mausBewegt();
}
