// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The moves of a player, played through the main window's own handlers and
// timer ticks, so that no real time has to pass. Chance is whatever the
// window was given; `oeffneAufgabe` lines up its own draws.

#include "Form1.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Rahmen.h"
#include "SkriptZufall.h"
#include "Textfeld.h"
#include "Ziehung.h"

namespace spielzug {

inline int rechterKnopf(int id)
{
    return Fragenkatalog::Loesungen(id).unicode() - u'A';
}

// A button of the task that is in use and not the right one.
inline int falscherKnopf(int id)
{
    return rechterKnopf(id) == 0 ? 1 : 0;
}

// Start picture, name (a null name leaves the field as it is), first bonus
// picture and the five bonus ticks: task 1's intro panel is open afterwards.
inline void beginne(Form1 &f, const QString &name = QString())
{
    f.Image37_Click();
    if (!name.isNull())
        f.form().Text12->setText(name);
    f.Image50_Click();
    f.Image51_Click();
    for (int i = 0; i < 5; ++i)
        f.Timer4_Timer();
}

// Lets the open intro panel run its seven seconds.
inline void panelAbwarten(Form1 &f)
{
    const bool zweites = !f.form().Frame2->isHidden();
    for (int i = 0; i < 7; ++i)
        zweites ? f.Timer2_Timer() : f.Timer1_Timer();
}

// Closes the open intro panel by its skip picture.
inline void panelZu(Form1 &f)
{
    f.form().Frame1->isHidden() ? f.Image39_Click() : f.Image38_Click();
}

inline void klicke(Form1 &f, int knopf)
{
    using Klick = void (Form1::*)();
    static constexpr Klick klicks[8] = {
        &Form1::Commanda_Click, &Form1::Commandb_Click, &Form1::Commandc_Click, &Form1::Commandd_Click,
        &Form1::Commande_Click, &Form1::Commandf_Click, &Form1::Commandg_Click, &Form1::Commandh_Click,
    };
    (f.*klicks[knopf])();
}
inline void richtig(Form1 &f) { klicke(f, rechterKnopf(f.stand().ZufallFrage.wert())); }
inline void falsch(Form1 &f) { klicke(f, falscherKnopf(f.stand().ZufallFrage.wert())); }

// The next-task picture the window offers after a right answer.
inline void naechste(Form1 &f)
{
    f.stand().Fragen.wert() <= 8 ? f.Image42_Click() : f.Image43_Click();
}

// Lines up the draws of task k's next-task click: stake, layouts and id.
inline void legeAufgabe(SkriptZufall &z, int k, int punkte, int buttons, int buttons2, int id)
{
    z.lege(punkte, ziehung::einsatz(k).n, ziehung::einsatz(k).a);
    z.lege(buttons, ziehung::buttons().n, ziehung::buttons().a);
    if (ziehung::buttons2(k).n > 0)
        z.lege(buttons2, ziehung::buttons2(k).n, ziehung::buttons2(k).a);
    z.lege(id, ziehung::kennungen(k).n, ziehung::kennungen(k).a);
}

// From the start screen to task k with question `id` on show and its
// countdown running. Earlier tasks take the lowest stake, layout 1 and the
// first id of their pools and are answered right.
inline void oeffneAufgabe(Form1 &f, SkriptZufall &z, int k, int id)
{
    f.Image37_Click();
    f.Image50_Click();
    z.lege(1, 3, 1);
    f.Image51_Click();
    z.lege(ziehung::einsatz(1).a, ziehung::einsatz(1).n, ziehung::einsatz(1).a);
    z.lege(1, 8, 1);
    z.lege(k == 1 ? id : 1, ziehung::kennungen(1).n, ziehung::kennungen(1).a);
    for (int i = 0; i < 5; ++i)
        f.Timer4_Timer();
    panelAbwarten(f);
    while (f.stand().Fragen.wert() < k) {
        richtig(f);
        const int n = f.stand().Fragen.wert();
        legeAufgabe(z, n, ziehung::einsatz(n).a, 1, ziehung::buttons2(n).a,
                    n == k ? id : ziehung::kennungen(n).a);
        naechste(f);
        panelAbwarten(f);
    }
}

} // namespace spielzug
