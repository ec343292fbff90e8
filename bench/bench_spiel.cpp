// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays scripted games through the main window's game, offscreen, its
// clocks driven by hand, and times the two steps a player waits on: an
// answer (the last one runs the whole victory, with its highscore writes)
// and the draw of the next task, each with everything the window shows.

#include "Bilder.h"
#include "Spielfenster.h"
#include "Fragenkatalog.h"
#include "Handuhr.h"
#include "Spiel.h"
#include "Takte.h"
#include "Zufall.h"

#include <QApplication>
#include <QTemporaryDir>

#include "Messlauf.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The clock's chance, as in the game, or on demand the lowest or the
// highest value of every range.
class Messzufall final : public Zufall
{
public:
    enum class Art { Uhr, Niedrig, Hoch };

    void reseed() override { m_uhr.reseed(); }
    double next() override
    {
        switch (art) {
        case Art::Niedrig:
            return 0;
        case Art::Hoch:
            // Below 1 by enough that n * r + a stays below a + n after rounding.
            return 1 - 1e-9;
        case Art::Uhr:
            break;
        }
        return m_uhr.next();
    }

    Art art = Art::Uhr;

private:
    UhrZufall m_uhr;
};

class Partie
{
public:
    // `platte`: the settings file is really written; otherwise it lies in a
    // folder that does not exist, every write fails at once, and what is
    // timed is the game's own work.
    explicit Partie(bool platte = true)
        : m_fenster(std::make_unique<Spielfenster>(
              m_ordner.filePath(platte ? QStringLiteral("Wissolant.wso") : QStringLiteral("fehlt/Wissolant.wso")),
              m_zufall, &m_uhr))
    {
    }

    Spiel &spiel() { return m_fenster->spiel(); }
    Messzufall &zufall() { return m_zufall; }
    const Spiel::Stand &stand() { return spiel().stand(); }

    // From any screen to task 1 with its countdown running.
    void neuesSpiel()
    {
        spiel().neuerVersuch();
        spiel().starte();
        spiel().bestaetigeName(QStringLiteral("unbekannt"));
        spiel().waehleBonus();
        m_uhr.vergehe(takte::intervall::Bonus * takte::BonusEndetBei);
        panelZu();
    }

    void richtig() { spiel().antworte(Fragenkatalog::finde(stand().aufgabe, stand().frage)->richtig); }
    void naechste() { spiel().naechsteAufgabe(); }
    // Closes the open intro panel by its skip picture.
    void panelZu()
    {
        m_uhr.vergehe(takte::intervall::Einfuehrung * takte::WeiterAb);
        spiel().ueberspringe();
    }
    void siegpause() { m_uhr.vergehe(takte::intervall::Siegpause); }

private:
    QTemporaryDir m_ordner;
    Messzufall m_zufall;
    Handuhr m_uhr;
    std::unique_ptr<Spielfenster> m_fenster;
};

// A right answer on tasks 1..14: panel of the next task written, stake added.
void BM_Antwortklick(benchmark::State &state)
{
    Partie p;
    p.neuesSpiel();
    for (auto _ : state) {
        p.richtig();
        state.PauseTiming();
        p.naechste();
        p.panelZu();
        if (p.stand().aufgabe >= 15) {
            p.richtig(); // the victory
            p.neuesSpiel();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Antwortklick)->Unit(benchmark::kMicrosecond);

// The right answer to task 15, with a highscore to beat every time: the
// victory screen, two highscore keys and the cleared attempt count written.
// Timed is a window's second victory: the first one, with the lowest
// draws, has shown every screen once and written the file; the highest
// draws then beat its highscore.
void BM_Antwortklick_Sieg(benchmark::State &state)
{
    std::unique_ptr<Partie> p;
    QString rekordVorher;
    const auto bisAufgabe15 = [&p] {
        p->neuesSpiel();
        // One step a task at most: a game that stops advancing ends the loop.
        for (int schritt = 0; schritt < Spiel::Aufgaben && p->stand().aufgabe < 15; ++schritt) {
            p->richtig();
            p->naechste();
            p->panelZu();
        }
    };
    const auto pruefe = [&] {
        if (p && p->stand().rekord == rekordVorher)
            state.SkipWithError("the victory took no highscore");
    };
    for (auto _ : state) {
        state.PauseTiming();
        pruefe();
        p.reset();
        p = std::make_unique<Partie>(state.range(0) != 0);
        p->zufall().art = Messzufall::Art::Niedrig;
        bisAufgabe15();
        p->richtig();
        p->siegpause();
        p->zufall().art = Messzufall::Art::Hoch;
        bisAufgabe15();
        rekordVorher = p->stand().rekord;
        state.ResumeTiming();
        if (p->stand().aufgabe != 15) {
            state.SkipWithError("the game did not reach task 15");
            break;
        }
        p->richtig();
    }
    pruefe();
}
BENCHMARK(BM_Antwortklick_Sieg)->ArgName("platte")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A next-task click: two reseeds, stake, layout, question, panel opened.
void BM_NaechsteAufgabe(benchmark::State &state)
{
    Partie p;
    p.neuesSpiel();
    p.richtig();
    for (auto _ : state) {
        p.naechste();
        state.PauseTiming();
        p.panelZu();
        if (p.stand().aufgabe >= 15) {
            p.richtig(); // the victory
            p.neuesSpiel();
        }
        p.richtig();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NaechsteAufgabe)->Unit(benchmark::kMicrosecond);

// A whole victory, start picture to the last answer, as one number.
void BM_GanzesSpiel(benchmark::State &state)
{
    Partie p;
    for (auto _ : state) {
        p.neuesSpiel();
        for (int schritt = 0; schritt < Spiel::Aufgaben && p.stand().aufgabe < Spiel::AlleGeloest; ++schritt) {
            p.richtig();
            if (p.stand().aufgabe < Spiel::AlleGeloest) {
                p.naechste();
                p.panelZu();
            }
        }
        p.siegpause();
    }
}
BENCHMARK(BM_GanzesSpiel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registriereSchriften();
    return messen(argc, argv);
}
