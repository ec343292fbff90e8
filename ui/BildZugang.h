// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Zugangsfabrik.h"

class Bild;

// What a screen reader learns of a picture: a picture button is a button
// with its name and a press action, a lettered picture is a named graphic,
// and a decoration stays a nameless filler that is not read out.
class BildZugang : public Steuerzugang<BildZugang, Bild>
{
public:
    explicit BildZugang(Bild *bild);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &aktion) override;

private:
    Bild *bild() const { return element(); }
};
