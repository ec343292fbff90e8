// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game against a bare Qt program (leeres_fenster: Qt Widgets only, built
// with the same Qt, one window with one line of text in the game's font),
// side by side in one run, in turns so that both see the same load on the
// machine:
//   - start-up: from just before the process is started to the end of the
//     first paint of its first window, as the child reports it on the shared
//     steady clock;
//   - memory a player pays (see Speicher.h): the largest private memory and
//     the largest proportional set size over a whole game (splash, main
//     window, fifteen tasks to the victory, the info, rules and cheats
//     windows, the closing window) against those of the bare window. The
//     child stops before every paint until this program has read its
//     figures, and is read every millisecond in between.
// The peak resident set is given as well, as the kernel counts it at the
// child's exit: it counts the program's and the libraries' pages read from
// disk, which cost nothing, as the kernel drops them whenever it needs the
// room.
// A player's desktop has a sound server, and the game's clip plays while the
// splash shows: where pulseaudio is installed, the children find a private
// one (no one hears it), so that the sound's own cost is counted too.
// Both run on the platform this program finds (X when DISPLAY is set,
// offscreen otherwise). The game's side is spiel_gemessen, a program of its
// own that links the game and nothing of the benchmark library, started with
// --spiel (the game's own start, Start::spielen) or --partie; the game
// carries no measuring code.

#include "Messlauf.h"
#include "PrivaterTonserver.h"
#include "Speicher.h"
#include "Uhr.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Lauf
{
    bool ok = false;
    long long gemeldet = 0; // what the child printed last, on the shared clock
    Speicherstand spitze;   // its largest figures
    long spitzeRssKiB = 0;  // its largest resident set
};

// Starts `programm modus` and waits for its end. With `messen`, the child
// speaks the protocol of Messpunkt.h and is read at each of its paints and
// every millisecond in between; else it prints the clock once.
Lauf starte(const char *programm, const char *modus, bool messen)
{
    Lauf lauf;
    int her[2], hin[2];
    if (pipe(her) != 0)
        return lauf;
    if (pipe(hin) != 0) {
        close(her[0]);
        close(her[1]);
        return lauf;
    }
    const long long vorher = uhrNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(her[1], STDOUT_FILENO);
        dup2(hin[0], STDIN_FILENO);
        for (int fd : {her[0], her[1], hin[0], hin[1]})
            close(fd);
        if (freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        execl(programm, programm, modus, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(her[1]);
    close(hin[0]);
    std::string ausgabe;
    char puffer[256];
    pollfd warten{her[0], POLLIN, 0};
    for (;;) {
        const int bereit = poll(&warten, 1, messen ? 1 : -1);
        if (messen && pid > 0) {
            Speicherstand jetzt;
            if (jetzt.lesen(pid))
                lauf.spitze.hoechstens(jetzt);
        }
        if (bereit <= 0)
            continue;
        const ssize_t n = read(her[0], puffer, sizeof puffer);
        if (n <= 0)
            break;
        if (!messen) {
            ausgabe.append(puffer, size_t(n));
            continue;
        }
        // Read above, after the child stopped: let it go on.
        for (ssize_t i = 0; i < n; ++i)
            if (puffer[i] == '\n' && write(hin[1], "w", 1) != 1)
                break;
    }
    close(her[0]);
    close(hin[1]);
    int status = 0;
    rusage nutzung{};
    if (pid < 0 || wait4(pid, &status, 0, &nutzung) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return lauf;
    lauf.ok = true;
    lauf.spitzeRssKiB = nutzung.ru_maxrss;
    lauf.gemeldet = ausgabe.empty() ? 0 : std::atoll(ausgabe.c_str()) - vorher;
    return lauf;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

struct Reihe
{
    std::vector<double> spiel, leer;
    void zaehlen(benchmark::State &state, const char *name) const
    {
        state.counters[std::string(name) + "_spiel"] = median(spiel);
        state.counters[std::string(name) + "_leer"] = median(leer);
        state.counters[std::string(name) + "_verhaeltnis"] = median(spiel) / median(leer);
    }
};

// range(0): rounds of start-ups, range(1): rounds of whole games; each round
// runs the game and the bare program once, in turns.
void BM_SpielGegenLeeresFenster(benchmark::State &state)
{
    Reihe start, privat, pss, rss;
    std::vector<double> vierFenster;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            const Lauf s = starte(SPIEL_GEMESSEN, "--spiel", false);
            const Lauf l = starte(LEERES_FENSTER, "--start", false);
            if (!s.ok || !l.ok || s.gemeldet <= 0 || l.gemeldet <= 0) {
                state.SkipWithError("a start-up did not report its first picture");
                return;
            }
            start.spiel.push_back(double(s.gemeldet) * 1e-6);
            start.leer.push_back(double(l.gemeldet) * 1e-6);
        }
        for (int i = 0; i < state.range(1); ++i) {
            const Lauf s = starte(SPIEL_GEMESSEN, "--partie", true);
            const Lauf l = starte(LEERES_FENSTER, "--speicher", true);
            const Lauf v = starte(LEERES_FENSTER, "--vier", true);
            if (!s.ok || !l.ok || !v.ok || s.spitze.pssKiB <= 0 || l.spitze.pssKiB <= 0 || v.spitze.pssKiB <= 0) {
                state.SkipWithError("a whole game or the bare window failed");
                return;
            }
            privat.spiel.push_back(double(s.spitze.privatKiB) / 1024.0);
            privat.leer.push_back(double(l.spitze.privatKiB) / 1024.0);
            vierFenster.push_back(double(v.spitze.privatKiB) / 1024.0);
            pss.spiel.push_back(double(s.spitze.pssKiB) / 1024.0);
            pss.leer.push_back(double(l.spitze.pssKiB) / 1024.0);
            rss.spiel.push_back(double(s.spitzeRssKiB) / 1024.0);
            rss.leer.push_back(double(l.spitzeRssKiB) / 1024.0);
        }
    }
    start.zaehlen(state, "start_ms");
    privat.zaehlen(state, "privat_MiB");
    // The same bare program with four windows at once, of the sizes of the
    // windows the game shows together at its peak: what they cost by
    // themselves, before anything is drawn into them.
    state.counters["privat_MiB_vier_fenster"] = median(vierFenster);
    state.counters["privat_MiB_spiel_je_vier_fenster"] = median(privat.spiel) / median(vierFenster);
    pss.zaehlen(state, "pss_MiB");
    rss.zaehlen(state, "rss_MiB");
}
BENCHMARK(BM_SpielGegenLeeresFenster)->Args({15, 5})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The children inherit the platform and the sound server.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication app(argc, argv);
    PrivaterTonserver ton(PrivaterTonserver::Art::PulseAudio);
    const QString ohneTon = ton.starten();
    if (ohneTon.isEmpty())
        setenv("PULSE_SERVER", ton.adresse().constData(), 1);
    else
        unsetenv("PULSE_SERVER");
    benchmark::AddCustomContext("tonserver", ohneTon.isEmpty() ? "pulseaudio, privat" : "keiner: " + ohneTon.toStdString());
    return messen(argc, argv);
}
