// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bauteile.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Fenster.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "Twips.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Name of the dynamic property that setzeDeckend sets and schicht reads.
const char *const Deckend = "wissolantDeckend";

// The enumerators rise from the lowest layer to the highest. schichten raises widgets in this
// order, so Panels end on top.
enum Schicht { Bilder, Schrift, Deckbilder, Bedienung, Panels };

// The first matching test decides the layer. A Knopf marked with Deckend therefore stays in
// Bedienung, because the Deckend test only comes after the button test.
Schicht schicht(const QWidget *w)
{
    if (qobject_cast<const Rahmen *>(w))
        return Panels;
    if (qobject_cast<const Knopf *>(w) || qobject_cast<const Textfeld *>(w))
        return Bedienung;
    if (w->property(Deckend).toBool())
        return Deckbilder;
    if (qobject_cast<const Beschriftung *>(w) || qobject_cast<const Linie *>(w))
        return Schrift;
    return Bilder;
}

} // namespace

namespace bauteile {

Textfeld *textfeld(QWidget *eltern, const char *name, int l, int o, int b, int h, qreal pt, unsigned schrift,
                   unsigned hintergrund, bool nurLesen, Qt::Alignment ausrichtung)
{
    auto *w = new Textfeld(eltern);
    w->setObjectName(QLatin1String(name));
    twips::setze(w, l, o, b, h);
    w->setFont(arial(pt));
    w->setFarben(QColor(farbeAusBgr(schrift)), QColor(farbeAusBgr(hintergrund)));
    w->setReadOnly(nurLesen);
    // Vertical centring is always added to whatever horizontal alignment the caller gives.
    w->setAlignment(ausrichtung | Qt::AlignVCenter);
    // A read-only field takes no focus, so it never holds the window's keyboard focus.
    if (nurLesen)
        w->setFocusPolicy(Qt::NoFocus);
    return w;
}

Bild *nummeriertesBild(QWidget *eltern, const char *name, const char *datei, int n, const Bildplatz &p)
{
    // For example, name "foto", file "foto" and n = 7 give the object name "foto7" and the file
    // "foto07".
    const QByteArray objekt = name + QByteArray::number(n);
    const QByteArray bild = datei + QByteArray::number(n).rightJustified(2, '0');
    return fenster::bild(eltern, objekt.constData(), bild.constData(), p.gestreckt, p.l, p.o, p.b, p.h);
}

void setzeDeckend(QWidget *bild)
{
    bild->setProperty(Deckend, true);
}

void schichten(QWidget *fenster)
{
    std::vector<std::pair<Schicht, QWidget *>> teile;
    // Only direct children are sorted, so widgets nested inside a panel keep their own order.
    for (QWidget *w : fenster->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        teile.emplace_back(schicht(w), w);
    // stable_sort keeps the order that findChildren returned within each layer. Raising each
    // widget in turn then leaves the last one raised on top of the stack.
    std::stable_sort(teile.begin(), teile.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[s, w] : teile)
        w->raise();
}

} // namespace bauteile
