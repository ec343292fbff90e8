// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game against a bare Qt program (leeres_fenster, Qt Widgets only, built
// with the same Qt), side by side in one run, in turns so that both see the
// same load on the machine:
//   - start-up: from just before the process is started to the end of the
//     first paint of its first window, as the child reports it on the shared
//     steady clock;
//   - peak memory: the largest resident set of a whole game (splash, main
//     window, fifteen tasks to the victory, the closing window) against that
//     of the bare window, as the kernel counts it at the child's exit.
// Both run on the platform this program finds (X when DISPLAY is set,
// offscreen otherwise). The game's side is spiel_gemessen, a program of its
// own that links the game and nothing of the benchmark library, started with
// --spiel (the game's own start, Start::spielen) or --partie; the game
// carries no measuring code.

#include "Messlauf.h"
#include "Uhr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Lauf
{
    bool ok = false;
    long long gemeldet = 0; // what the child printed last
    long spitzeKiB = 0;     // its largest resident set
};

Lauf starte(const char *programm, const char *modus)
{
    Lauf lauf;
    int rohr[2];
    if (pipe(rohr) != 0)
        return lauf;
    const long long vorher = uhrNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(rohr[1], STDOUT_FILENO);
        close(rohr[0]);
        close(rohr[1]);
        if (freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        execl(programm, programm, modus, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(rohr[1]);
    std::string ausgabe;
    char puffer[256];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
        ausgabe.append(puffer, size_t(n));
    close(rohr[0]);
    int status = 0;
    rusage nutzung{};
    if (pid < 0 || wait4(pid, &status, 0, &nutzung) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return lauf;
    lauf.ok = true;
    lauf.spitzeKiB = nutzung.ru_maxrss;
    lauf.gemeldet = ausgabe.empty() ? 0 : std::atoll(ausgabe.c_str()) - vorher;
    return lauf;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// range(0): rounds of start-ups, range(1): rounds of whole games; each round
// runs the game and the bare program once, in turns.
void BM_SpielGegenLeeresFenster(benchmark::State &state)
{
    std::vector<double> startSpiel, startLeer, speicherSpiel, speicherLeer;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            const Lauf s = starte(SPIEL_GEMESSEN, "--spiel");
            const Lauf l = starte(LEERES_FENSTER, "--start");
            if (!s.ok || !l.ok || s.gemeldet <= 0 || l.gemeldet <= 0) {
                state.SkipWithError("a start-up did not report its first picture");
                return;
            }
            startSpiel.push_back(double(s.gemeldet) * 1e-6);
            startLeer.push_back(double(l.gemeldet) * 1e-6);
        }
        for (int i = 0; i < state.range(1); ++i) {
            const Lauf s = starte(SPIEL_GEMESSEN, "--partie");
            const Lauf l = starte(LEERES_FENSTER, "--speicher");
            if (!s.ok || !l.ok) {
                state.SkipWithError("a whole game or the bare window failed");
                return;
            }
            speicherSpiel.push_back(double(s.spitzeKiB) / 1024.0);
            speicherLeer.push_back(double(l.spitzeKiB) / 1024.0);
        }
    }
    state.counters["start_spiel_ms"] = median(startSpiel);
    state.counters["start_leer_ms"] = median(startLeer);
    state.counters["start_verhaeltnis"] = median(startSpiel) / median(startLeer);
    state.counters["spitze_spiel_MiB"] = median(speicherSpiel);
    state.counters["spitze_leer_MiB"] = median(speicherLeer);
    state.counters["spitze_verhaeltnis"] = median(speicherSpiel) / median(speicherLeer);
}
BENCHMARK(BM_SpielGegenLeeresFenster)->Args({15, 5})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The children inherit the platform.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return messen(argc, argv);
}
