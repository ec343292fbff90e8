// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Abdeckung.h"

#include "Rahmen.h"

#include <QWidget>

namespace abdeckung {

bool verdeckt(const QWidget *w, const QWidget *ausser)
{
    // Both rectangles are compared in the coordinates of w's top-level window.
    const QWidget *fenster = w->window();
    const QRect platz(w->mapTo(fenster, QPoint()), w->size());
    for (const Rahmen *panel : fenster->findChildren<Rahmen *>()) {
        // Panels that do not count: w itself, the closing panel `ausser`, any panel containing w,
        // and panels hidden within the window.
        if (panel == w || panel == ausser || panel->isAncestorOf(w) || !panel->isVisibleTo(fenster))
            continue;
        const QRect flaeche(panel->mapTo(fenster, QPoint()), panel->size());
        // Rectangles that only touch at an edge do not intersect, so an adjacent panel does not
        // cover w.
        if (flaeche.intersects(platz))
            return true;
    }
    return false;
}

bool bedienbar(const QWidget *w)
{
    // The cheap checks come first; verdeckt walks every Rahmen of the window.
    return w->isVisibleTo(w->window()) && w->isEnabled() && !verdeckt(w);
}

} // namespace abdeckung
