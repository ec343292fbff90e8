// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Textfeld.h"

#include <QMouseEvent>

Textfeld::Textfeld(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    // Mouse moves are reported without a button held.
    setMouseTracking(true);
    // The filled background uses the Window colour, which setFarben sets to the same value as
    // Base.
    setAutoFillBackground(true);
}

void Textfeld::setFarben(QColor schrift, QColor hintergrund)
{
    QPalette pal = palette();
    // Text and Base are the roles the line edit draws with; WindowText and Window are set too, so
    // other drawing uses the same pair.
    for (auto rolle : {QPalette::Text, QPalette::WindowText})
        pal.setColor(rolle, schrift);
    for (auto rolle : {QPalette::Base, QPalette::Window})
        pal.setColor(rolle, hintergrund);
    setPalette(pal);
}

void Textfeld::mouseMoveEvent(QMouseEvent *e)
{
    // The base handler runs first, so dragging still selects text before the move is reported.
    QLineEdit::mouseMoveEvent(e);
    e->accept();
    emit mausBewegt();
}
