// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BildZugang.h"

#include "Abdeckung.h"
#include "Bild.h"

BildZugang::BildZugang(Bild *bild)
    : Steuerzugang(bild, QAccessible::Client)
{
}

QAccessible::Role BildZugang::role() const
{
    // A button takes precedence; a named picture that is not a button is a graphic, and only an
    // unnamed one stays a filler.
    if (bild()->istKnopf())
        return QAccessible::Button;
    if (!bild()->accessibleName().isEmpty())
        return QAccessible::Graphic;
    return QAccessible::Client;
}

QAccessible::State BildZugang::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Under an open panel the picture is out of sight, as for the eye.
    if (bild()->istKnopf() && abdeckung::verdeckt(bild()))
        s.offscreen = true;
    return s;
}

QStringList BildZugang::actionNames() const
{
    // Only a button offers the press action; other pictures keep the base class's list.
    if (bild()->istKnopf())
        return {pressAction()};
    return QAccessibleWidget::actionNames();
}

void BildZugang::doAction(const QString &aktion)
{
    // The press goes through druecke, so the same bedienbar check as for keys and clicks applies.
    // Other actions go to the base class.
    if (aktion == pressAction() && bild()->istKnopf())
        bild()->druecke();
    else
        QAccessibleWidget::doAction(aktion);
}
