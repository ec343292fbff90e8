// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Zugangsfabrik.h"

class Knopf;

// What a screen reader learns of an answer button: a button named by the
// number key that answers with it and its caption ("2: Paris"), with a press
// action that has that key as its binding.
class KnopfZugang : public Steuerzugang<KnopfZugang, Knopf>
{
public:
    explicit KnopfZugang(Knopf *knopf);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &aktion) override;
    QStringList keyBindingsForAction(const QString &aktion) const override;

private:
    Knopf *knopf() const { return element(); }
    QString taste() const;
};
