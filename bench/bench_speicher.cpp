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
#include "Zufall.h"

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

class Erstes final : public Zufall
{
public:
    void reseed() override {}
    double next() override { return 0.0; }
};

int partie(int argc, char **argv)
{
    QApplication app(argc, argv);
    registriereSchriften();
    QTemporaryDir ordner;
    Erstes zufall;
    Form1 f(ordner.filePath(QStringLiteral("Wissolant.wso")), zufall);
    f.show();
    QApplication::processEvents();
    using Klick = void (Form1::*)();
    static constexpr Klick klicks[8] = {
        &Form1::Commanda_Click, &Form1::Commandb_Click, &Form1::Commandc_Click, &Form1::Commandd_Click,
        &Form1::Commande_Click, &Form1::Commandf_Click, &Form1::Commandg_Click, &Form1::Commandh_Click,
    };
    f.Image37_Click();
    f.Image50_Click();
    f.Image51_Click();
    for (int i = 0; i < 5; ++i)
        f.Timer4_Timer();
    while (f.stand().Fragen.wert() <= 15 && f.stand().Verloren.wert() == 0) {
        const bool zweites = !f.form().Frame2->isHidden();
        for (int i = 0; i < 7; ++i)
            zweites ? f.Timer2_Timer() : f.Timer1_Timer();
        // Every screen is painted, as a player would see it.
        f.grab();
        const int knopf = Fragenkatalog::Loesungen(f.stand().ZufallFrage.wert()).unicode() - u'A';
        (f.*klicks[knopf])();
        f.grab();
        if (f.stand().Fragen.wert() <= 15)
            f.stand().Fragen.wert() <= 8 ? f.Image42_Click() : f.Image43_Click();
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
