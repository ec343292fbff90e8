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
// offscreen otherwise). The game's side is this program itself, started with
// --spiel (the game's own start, Start::spielen) or --partie; the game carries no
// measuring code.

#include "Ablage.h"
#include "Bilder.h"
#include "Ende.h"
#include "Form1.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Intro.h"
#include "Klang.h"
#include "Programm.h"
#include "Rahmen.h"
#include "Spielstand.h"
#include "Start.h"
#include "Zufall.h"

#include "Messlauf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long long uhrNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The game's own start, up to the splash's first picture.
int spiel(int argc, char **argv)
{
    QApplication app(argc, argv);
    return Start::spielen([](QWidget *splash) {
        Start::nachErstemBild(splash, [] {
            std::printf("%lld\n", uhrNs());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}

class Erstes final : public Zufall
{
public:
    void reseed() override {}
    double next() override { return 0.0; }
};

// One whole game through the program's own windows, every screen painted as
// a player would see it, the dissolves and the rays drawn at once.
int partie(int argc, char **argv)
{
    QApplication app(argc, argv);
    Start::einrichten();
    Start::spaeterEinrichten();
    QTemporaryDir ordner;
    Erstes zufall;
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    bool beendet = false;
    Programm programm(ordner.filePath(QStringLiteral("Wissolant.wso")), zufall, klang, Tempo::ungebremst(),
                      [&] { beendet = true; });
    programm.starten();
    QApplication::processEvents();
    Intro *intro = programm.intro();
    for (int takt = 1; takt <= 14; ++takt) {
        intro->Timer1_Timer();
        QApplication::processEvents();
        intro->grab();
    }
    intro->Image5_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();

    Form1 &f = *programm.hauptfenster();
    using Klick = void (Form1::*)();
    static constexpr Klick klicks[8] = {
        &Form1::Commanda_Click, &Form1::Commandb_Click, &Form1::Commandc_Click, &Form1::Commandd_Click,
        &Form1::Commande_Click, &Form1::Commandf_Click, &Form1::Commandg_Click, &Form1::Commandh_Click,
    };
    f.grab();
    f.Image37_Click();
    f.Image50_Click();
    f.Image51_Click();
    for (int i = 0; i < 5; ++i)
        f.Timer4_Timer();
    while (f.stand().Fragen.wert() <= 15 && f.stand().Verloren.wert() == 0) {
        const bool zweites = !f.form().Frame2->isHidden();
        for (int i = 0; i < 7; ++i)
            zweites ? f.Timer2_Timer() : f.Timer1_Timer();
        f.grab();
        const int knopf = Fragenkatalog::Loesungen(f.stand().ZufallFrage.wert()).unicode() - u'A';
        (f.*klicks[knopf])();
        f.grab();
        if (f.stand().Fragen.wert() <= 15)
            f.stand().Fragen.wert() <= 8 ? f.Image42_Click() : f.Image43_Click();
    }
    f.Timer5_Timer();
    f.grab();
    const bool gewonnen = f.stand().Fragen.wert() == 16;

    f.Image45_Click();
    QElapsedTimer uhr;
    uhr.start();
    while (!beendet && uhr.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return gewonnen && beendet ? 0 : 1;
}

std::string selbst;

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
            const Lauf s = starte(selbst.c_str(), "--spiel");
            const Lauf l = starte(LEERES_FENSTER, "--start");
            if (!s.ok || !l.ok || s.gemeldet <= 0 || l.gemeldet <= 0) {
                state.SkipWithError("a start-up did not report its first picture");
                return;
            }
            startSpiel.push_back(double(s.gemeldet) * 1e-6);
            startLeer.push_back(double(l.gemeldet) * 1e-6);
        }
        for (int i = 0; i < state.range(1); ++i) {
            const Lauf s = starte(selbst.c_str(), "--partie");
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
    if (argc > 1 && std::strcmp(argv[1], "--spiel") == 0)
        return spiel(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--partie") == 0)
        return partie(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    char pfad[4096];
    const ssize_t n = readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    selbst = n > 0 ? std::string(pfad, size_t(n)) : std::string(argv[0]);
    return messen(argc, argv);
}
