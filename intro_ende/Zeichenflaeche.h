// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

// What the splash's dissolve needs of a picture box: its inner size in the
// box's own units, its colours and a filled rectangle. A box draws it, a
// recording keeps it for later.
class Zeichenflaeche
{
public:
    virtual ~Zeichenflaeche() = default;

    virtual int innenBreite() const = 0;
    virtual int innenHoehe() const = 0;
    virtual QRgb hintergrund() const = 0;
    virtual QRgb zeichenFarbe() const = 0;
    virtual void setzeZeichenFarbe(QRgb farbe) = 0;

    // Fills the rectangle with the corners (x1, y1) and (x2, y2), edges
    // included, with the drawing colour.
    virtual void fuellen(int x1, int y1, int x2, int y2) = 0;
};
