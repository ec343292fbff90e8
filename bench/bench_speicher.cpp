// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak memory of a whole game against a bare Qt window of the same size.
// The program starts itself twice: once playing a scripted game to its
// victory, once showing an empty window, and reports the largest resident
// set of each run (as the kernel counts it at exit) and their ratio.
//   bench_speicher             the comparison, as a benchmark with counters
//   bench_speicher --partie    one scripted game, offscreen
//   bench_speicher --fenster   one bare window, offscreen

#include "Bilder.h"
#include "Form1.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Rahmen.h"
#include "Spielstand.h"
#include "Spielzug.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int partie(int argc, char **argv)
{
    QApplication app(argc, argv);
    registriereSchriften();
    QTemporaryDir ordner;
    SkriptZufall zufall; // every draw the lowest
    Form1 f(ordner.filePath(QStringLiteral("Wissolant.wso")), zufall);
    f.show();
    QApplication::processEvents();
    spielzug::beginne(f);
    while (f.stand().Fragen.wert() <= 15 && f.stand().Verloren.wert() == 0) {
        spielzug::panelAbwarten(f);
        // Every screen is painted, as a player would see it.
        f.grab();
        spielzug::richtig(f);
        f.grab();
        if (f.stand().Fragen.wert() <= 15)
            spielzug::naechste(f);
    }
    f.Timer5_Timer();
    f.grab();
    QApplication::processEvents();
    return f.stand().Fragen.wert() == 16 ? 0 : 1;
}

int fenster(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(Form1::Breite, Form1::Hoehe);
    w.show();
    QApplication::processEvents();
    w.grab();
    QApplication::processEvents();
    return 0;
}

std::string selbst;

// Largest resident set in KiB of one run of this program in `modus`.
long spitze(const char *modus)
{
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(selbst.c_str(), selbst.c_str(), modus, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage nutzung{};
    if (wait4(pid, &status, 0, &nutzung) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return nutzung.ru_maxrss;
}

void BM_Spitzenspeicher(benchmark::State &state)
{
    long spiel = 0, leer = 0;
    for (auto _ : state) {
        spiel = spitze("--partie");
        leer = spitze("--fenster");
    }
    if (spiel < 0 || leer <= 0) {
        state.SkipWithError("a measured run failed");
        return;
    }
    state.counters["partie_MiB"] = double(spiel) / 1024.0;
    state.counters["fenster_MiB"] = double(leer) / 1024.0;
    state.counters["verhaeltnis"] = double(spiel) / double(leer);
}
BENCHMARK(BM_Spitzenspeicher)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--partie") == 0)
        return partie(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--fenster") == 0)
        return fenster(argc, argv);
    char pfad[4096];
    const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    selbst = n > 0 ? std::string(pfad, size_t(n)) : std::string(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
