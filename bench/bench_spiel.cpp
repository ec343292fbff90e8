// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays scripted games through the main window's own handlers, offscreen,
// and times the two steps a player waits on: an answer click (the last one
// runs the whole victory, with its highscore writes) and the draw of the
// next task.

#include "Form1.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Bilder.h"
#include "Rahmen.h"
#include "Spielstand.h"
#include "Spielzug.h"
#include "Zufall.h"

#include <QApplication>
#include <QTemporaryDir>

#include "Messlauf.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class Partie
{
public:
    // `platte`: the settings file is really written; otherwise it lies in a
    // folder that does not exist, every write fails at once, and what is
    // timed is the game's own work.
    explicit Partie(bool platte = true)
        : m_fenster(std::make_unique<Form1>(
              m_ordner.filePath(platte ? QStringLiteral("Wissolant.wso") : QStringLiteral("fehlt/Wissolant.wso")),
              m_zufall))
    {
    }

    Form1 &f() { return *m_fenster; }
    Spielstand &stand() { return m_fenster->stand(); }

    // From any screen to task 1 with its countdown running.
    void neuesSpiel()
    {
        if (stand().Fragen.wert() != 0 || stand().Verloren.wert() != 0)
            f().Image44_Click();
        spielzug::beginne(f());
        f().Image38_Click();
    }

    void richtig() { spielzug::richtig(f()); }
    void naechste() { spielzug::naechste(f()); }
    void panelZu() { spielzug::panelZu(f()); }

private:
    QTemporaryDir m_ordner;
    UhrZufall m_zufall;
    std::unique_ptr<Form1> m_fenster;
};

// A right answer on tasks 1..14: panel of the next task written, stake added.
void BM_Antwortklick(benchmark::State &state)
{
    Partie p;
    p.neuesSpiel();
    for (auto _ : state) {
        p.richtig();
        state.PauseTiming();
        if (p.stand().Fragen.wert() >= 15) {
            p.neuesSpiel();
        } else {
            p.naechste();
            p.panelZu();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Antwortklick)->Unit(benchmark::kMicrosecond);

// The right answer to task 15, with a highscore to beat every time: the
// victory screen, two highscore keys and the cleared attempt count written.
void BM_Antwortklick_Sieg(benchmark::State &state)
{
    Partie p(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        p.neuesSpiel();
        while (p.stand().Fragen.wert() < 15) {
            p.richtig();
            p.naechste();
            p.panelZu();
        }
        p.stand().Rekord.setze(QStringLiteral("0"));
        state.ResumeTiming();
        p.richtig();
    }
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
        if (p.stand().Fragen.wert() >= 15)
            p.neuesSpiel();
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
        while (p.stand().Fragen.wert() < 16) {
            p.richtig();
            if (p.stand().Fragen.wert() < 16) {
                p.naechste();
                p.panelZu();
            }
        }
        p.f().Timer5_Timer();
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
