// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Namensanzeige.h"

#include "Beschriftung.h"
#include "Textfeld.h"

#include <QFontMetrics>

namespace {

struct Passend
{
    QFont schrift;
    QString text;
    bool gekuerzt;
};

// Tries sizes from punkt downwards in 0.75-point steps and takes the first at which the whole name
// fits. Example: punkt 12 tries 12, 11.25 … 7.5. If none fits, it falls back to 12 × 0.6 = 7.2 and
// cuts the name with an ellipsis.
Passend einpassen(QFont schrift, const QString &name, double punkt, int breite)
{
    const double kleinste = punkt * namensanzeige::KleinsteGroesse;
    // The small tolerance keeps a step that lands exactly on the smallest size, as 7.5 − 4 × 0.75
    // = 4.5 does, from being skipped by rounding.
    for (double p = punkt; p >= kleinste - 1e-6; p -= 0.75) {
        schrift.setPointSizeF(p);
        if (QFontMetrics(schrift).horizontalAdvance(name) <= breite)
            return {schrift, name, false};
    }
    schrift.setPointSizeF(kleinste);
    return {schrift, QFontMetrics(schrift).elidedText(name, Qt::ElideRight, breite), true};
}

} // namespace

namespace namensanzeige {

void zeige(Beschriftung *anzeige, const QString &name, double punkt)
{
    const Passend p = einpassen(anzeige->font(), name, punkt, anzeige->contentsRect().width());
    anzeige->setFont(p.schrift);
    anzeige->setText(p.text);
    // Both are cleared when the name fits, so a long name shown before leaves no stale tooltip or
    // screen reader name.
    anzeige->setToolTip(p.gekuerzt ? name : QString());
    anzeige->setAccessibleName(p.gekuerzt ? name : QString());
}

void zeige(Textfeld *anzeige, const QString &name, double punkt)
{
    // The field's own margins around the text, as QLineEdit draws it.
    const QMargins rand = anzeige->textMargins();
    const int breite = anzeige->contentsRect().width() - rand.left() - rand.right() - 4;
    const Passend p = einpassen(anzeige->font(), name, punkt, breite);
    anzeige->setFont(p.schrift);
    anzeige->setText(p.text);
    // Puts the cursor at the start, so the field shows the beginning of the text and does not
    // scroll to its end.
    anzeige->setCursorPosition(0);
    anzeige->setToolTip(p.gekuerzt ? name : QString());
    // The field keeps its own accessible name; the full name goes into the description instead.
    anzeige->setAccessibleDescription(p.gekuerzt ? name : QString());
}

} // namespace namensanzeige
