// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class Bild;
class QWidget;
class Rahmen;
class Textfeld;

// A picture's place in twips, and whether it is stretched to fill it.
struct Bildplatz
{
    int l, o, b, h;
    bool gestreckt;
};

// The parts the main window's panels are built of, beyond ui/Fenster.h.
namespace bauteile {

Textfeld *textfeld(QWidget *eltern, const char *name, int l, int o, int b, int h, qreal pt, unsigned schrift,
                   unsigned hintergrund, bool nurLesen, Qt::Alignment ausrichtung = Qt::AlignLeft);

// `name` followed by the number `n`, and the file name `datei` followed by `n` in two digits.
Bild *nummeriertesBild(QWidget *eltern, const char *name, const char *datei, int n, const Bildplatz &p);

// Puts the window's own controls in their layers: pictures lowest, labels
// and lines above them, the pictures that cover the text lines above those
// (setzeDeckend), buttons and text fields above those, and the panels over
// all, so a panel hides the task behind it and text stays readable on the
// pictures. Within a layer the order in which they were built holds.
void setzeDeckend(QWidget *bild);
void schichten(QWidget *fenster);

} // namespace bauteile
