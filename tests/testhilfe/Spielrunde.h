// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player's moves, with chance lined up by the test and time passing on a
// hand-driven clock. A move reaches the game the way the test chooses: as a
// call on the game itself, or as a click in its window (see Spieltisch.h).
// Every loop here is bounded: a game that does not advance fails the test at
// once, saying where it stuck, instead of waiting for ever.

#include "Aufgabenbuch.h"
#include "Fragenkatalog.h"
#include "Handuhr.h"
#include "SkriptZufall.h"
#include "Spiel.h"
#include "Takte.h"

#include <QMetaEnum>
#include <QTest>

// How a move reaches the game. The base class calls the game directly.
class Zugweg
{
public:
    virtual ~Zugweg() = default;
    virtual void starte(Spiel &s) { s.starte(); }
    // A null name confirms what the field holds: the name of the last game.
    virtual void bestaetigeName(Spiel &s, const QString &name)
    {
        s.bestaetigeName(name.isNull() ? s.stand().spieler : name);
    }
    virtual void waehleBonus(Spiel &s) { s.waehleBonus(); }
    virtual void antworte(Spiel &s, int knopf) { s.antworte(knopf); }
    virtual void naechsteAufgabe(Spiel &s) { s.naechsteAufgabe(); }
};

struct Spielrunde
{
    Spiel &spiel;
    SkriptZufall &zufall;
    Handuhr &uhr;
    Zugweg *weg = nullptr; // nullptr: calls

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

    // Start, name, bonus pick and the two and a half seconds after it:
    // task 1's introduction is open. False, with the test failed, where the
    // game did not get there.
    bool beginne(const QString &name, int bonus, int einsatz, int anordnung, int frage)
    {
        Zugweg ruf;
        Zugweg &w = weg ? *weg : ruf;
        w.starte(spiel);
        w.bestaetigeName(spiel, name);
        zufall.lege(bonus, aufgabenbuch::Bonuswahl.n, aufgabenbuch::Bonuswahl.a);
        w.waehleBonus(spiel);
        zufall.lege(einsatz, aufgabenbuch::aufgabe(1).einsatz.n, aufgabenbuch::aufgabe(1).einsatz.a);
        zufall.lege(anordnung, aufgabenbuch::Anordnungen.n, aufgabenbuch::Anordnungen.a);
        zufall.lege(frage, aufgabenbuch::aufgabe(1).kennungen.n, aufgabenbuch::aufgabe(1).kennungen.a);
        uhr.vergehe(takte::intervall::Bonus * takte::BonusEndetBei);
        return steht(1, "the bonus chance");
    }

    // The open introduction's seven seconds: its countdown runs afterwards.
    void einfuehrungAbwarten() { uhr.vergehe(takte::intervall::Einfuehrung * takte::SchliesstBei); }

    void klicke(int knopf) { weg ? weg->antworte(spiel, knopf) : spiel.antworte(knopf); }
    void richtig() { klicke(rechterKnopf(stand().aufgabe, stand().frage)); }
    void falsch() { klicke(falscherKnopf(stand().aufgabe, stand().frage)); }

    // Lines up the draws of task k's preparation: stake, layouts and id.
    void legeAufgabe(int k, int einsatz, int anordnung, int aussen, int frage)
    {
        const aufgabenbuch::Aufgabe &a = aufgabenbuch::aufgabe(k);
        zufall.lege(einsatz, a.einsatz.n, a.einsatz.a);
        zufall.lege(anordnung, aufgabenbuch::Anordnungen.n, aufgabenbuch::Anordnungen.a);
        if (a.anordnungAussen.n > 0)
            zufall.lege(aussen, a.anordnungAussen.n, a.anordnungAussen.a);
        zufall.lege(frage, a.kennungen.n, a.kennungen.a);
    }

    // The next-task picture, with the draws of the task it prepares.
    void naechste(int einsatz, int anordnung, int aussen, int frage)
    {
        legeAufgabe(stand().aufgabe, einsatz, anordnung, aussen, frage);
        weg ? weg->naechsteAufgabe(spiel) : spiel.naechsteAufgabe();
    }

    // Right answers until task `bis` is on show with its countdown running;
    // each task takes the lowest stake, layout 1 and the first id of its pool,
    // task `bis` the id `frage` where one is given. At most one step a task.
    bool spieleBis(int bis, int frage = 0)
    {
        einfuehrungAbwarten();
        for (int schritte = 0; stand().aufgabe < bis; ++schritte) {
            const int vorher = stand().aufgabe;
            if (schritte >= aufgabenbuch::Aufgaben || !stand().frage)
                return steckt("no task runs");
            richtig();
            if (stand().aufgabe != vorher + 1)
                return steckt("the right answer did not count");
            const int k = stand().aufgabe;
            const aufgabenbuch::Aufgabe &a = aufgabenbuch::aufgabe(k);
            naechste(a.einsatz.a, 1, a.anordnungAussen.a, k == bis && frage ? frage : a.kennungen.a);
            einfuehrungAbwarten();
        }
        return steht(bis, "the introduction");
    }

    // From the start screen to task k with question `frage` on show and its countdown running.
    bool oeffneAufgabe(int k, int frage)
    {
        return beginne(QString(), 1, aufgabenbuch::aufgabe(1).einsatz.a, 1, k == 1 ? frage : 1)
            && spieleBis(k, frage);
    }

    // Seconds of the countdown, in its ticks.
    void countdown(int takte) { uhr.tick(Taktgeber::Uhr::Countdown, takte); }

private:
    // Fails the test with where the game stands.
    bool steckt(const char *warum)
    {
        const QString wo = QStringLiteral("game stuck in task %1, phase %2, question %3: %4")
                               .arg(stand().aufgabe)
                               .arg(QLatin1String(QMetaEnum::fromType<Spiel::Phase>().valueToKey(int(spiel.phase()))))
                               .arg(stand().frage)
                               .arg(QLatin1String(warum));
        QTest::qFail(qPrintable(wo), __FILE__, __LINE__);
        return false;
    }
    bool steht(int aufgabe, const char *nach)
    {
        if (spiel.phase() == Spiel::Phase::Aufgabe && stand().aufgabe == aufgabe)
            return true;
        return steckt(qPrintable(QStringLiteral("task %1 not on show after %2").arg(aufgabe).arg(QLatin1String(nach))));
    }
};
