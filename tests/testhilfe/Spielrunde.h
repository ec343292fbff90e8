// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player's moves, given to the game as its inputs, with chance lined up
// by the test and time passing on a hand-driven clock. The same moves serve
// the game on its own and the game inside its window.

#include "Fragenkatalog.h"
#include "Handuhr.h"
#include "SkriptZufall.h"
#include "Spiel.h"
#include "Takte.h"
#include "Ziehung.h"

struct Spielrunde
{
    Spiel &spiel;
    SkriptZufall &zufall;
    Handuhr &uhr;

    // The button the bank marks right for question `frage` of task `aufgabe`.
    static int rechterKnopf(int aufgabe, int frage)
    {
        const Quizfrage *q = Fragenkatalog::finde(aufgabe, frage);
        if (!q)
            qFatal("Aufgabe %d hat keine Frage Nr. %d", aufgabe, frage);
        return q->richtig;
    }
    // A button of the task that is in use and not the right one.
    static int falscherKnopf(int aufgabe, int frage) { return rechterKnopf(aufgabe, frage) == 0 ? 1 : 0; }

    const Spiel::Stand &stand() const { return spiel.stand(); }

    // Start, name (a null name keeps the one before), bonus pick and the
    // two and a half seconds after it: task 1's introduction is open.
    void beginne(const QString &name, int bonus, int einsatz, int anordnung, int frage)
    {
        spiel.starte();
        spiel.bestaetigeName(name.isNull() ? stand().spieler : name);
        zufall.lege(bonus, ziehung::bonus().n, ziehung::bonus().a);
        spiel.waehleBonus();
        zufall.lege(einsatz, ziehung::einsatz(1).n, ziehung::einsatz(1).a);
        zufall.lege(anordnung, ziehung::buttons().n, ziehung::buttons().a);
        zufall.lege(frage, ziehung::kennungen(1).n, ziehung::kennungen(1).a);
        uhr.vergehe(takte::intervall::Bonus * takte::BonusEndetBei);
    }

    // The open introduction's seven seconds: its countdown runs afterwards.
    void einfuehrungAbwarten() { uhr.vergehe(takte::intervall::Einfuehrung * takte::SchliesstBei); }

    void richtig() { spiel.antworte(rechterKnopf(stand().aufgabe, stand().frage)); }
    void falsch() { spiel.antworte(falscherKnopf(stand().aufgabe, stand().frage)); }

    // Lines up the draws of task k's preparation: stake, layouts and id.
    void legeAufgabe(int k, int einsatz, int anordnung, int aussen, int frage)
    {
        zufall.lege(einsatz, ziehung::einsatz(k).n, ziehung::einsatz(k).a);
        zufall.lege(anordnung, ziehung::buttons().n, ziehung::buttons().a);
        if (ziehung::buttons2(k).n > 0)
            zufall.lege(aussen, ziehung::buttons2(k).n, ziehung::buttons2(k).a);
        zufall.lege(frage, ziehung::kennungen(k).n, ziehung::kennungen(k).a);
    }

    // The next-task picture, with the draws of the task it prepares.
    void naechste(int einsatz, int anordnung, int aussen, int frage)
    {
        legeAufgabe(stand().aufgabe, einsatz, anordnung, aussen, frage);
        spiel.naechsteAufgabe();
    }

    // Right answers until task `bis` is on show with its countdown running;
    // each task takes the lowest stake, layout 1 and the first id of its pool.
    void spieleBis(int bis, int frage = 0)
    {
        einfuehrungAbwarten();
        while (stand().aufgabe < bis) {
            richtig();
            const int k = stand().aufgabe;
            naechste(ziehung::einsatz(k).a, 1, ziehung::buttons2(k).a,
                     k == bis && frage ? frage : ziehung::kennungen(k).a);
            einfuehrungAbwarten();
        }
    }

    // From the start screen to task k with question `frage` on show and its countdown running.
    void oeffneAufgabe(int k, int frage)
    {
        beginne(QString(), 1, ziehung::einsatz(1).a, 1, k == 1 ? frage : 1);
        spieleBis(k, frage);
    }

    // Seconds of the countdown, in its ticks.
    void countdown(int takte) { uhr.tick(Taktgeber::Uhr::Countdown, takte); }
};
