// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschriftung.h"

#include "Klickerkennung.h"


Beschriftung::Beschriftung(QWidget *parent)
    : QLabel(parent)
{
    // Without tracking, move events would arrive only while a button is held, and mausBewegt would
    // miss plain hovering.
    setMouseTracking(true);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text, so markup in the text is shown as typed rather than rendered.
    setTextFormat(Qt::PlainText);
    new Klickerkennung(this, [this] { emit geklickt(); }, [this] { emit mausBewegt(); });
}

void Beschriftung::setFarbe(QColor farbe)
{
    QPalette pal = palette();
    // WindowText is the role a QLabel draws its text with, and farbe() reads the same role back.
    pal.setColor(QPalette::WindowText, farbe);
    setPalette(pal);
}

QColor Beschriftung::farbe() const
{
    return palette().color(QPalette::WindowText);
}
