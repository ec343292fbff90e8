// The splash's dissolves and the closing window's rays without their pacing,
// and the program's start-up time to the splash's first picture against that
// of a bare Qt window.
#include "Ablage.h"
#include "Ausblenden.h"
#include "Bildfeld.h"
#include "Bilder.h"
#include "Einstrahlen.h"
#include "Klang.h"
#include "Programm.h"
#include "Start.h"
#include "Twips.h"
#include "Zufall.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

struct Kasten
{
    const char *bild;
    int breite, hoehe;
    qint16 stil, blocks;
};

// The splash's three dissolves, as its timeline calls them.
constexpr Kasten Kaesten[] = {
    {"macher_logo", 7575, 3495, 5, 320},
    {"present", 4095, 1935, 2, 80},
    {"titelspruch", 5295, 2535, 4, 80},
};

void BM_Ausblenden(benchmark::State &state)
{
    const Kasten &k = Kaesten[state.range(0)];
    Bildfeld feld;
    feld.setzeTwips(0, 0, k.breite, k.hoehe);
    const QPixmap bild = Bilder::lade(QLatin1String(k.bild));
    UhrZufall zufall;
    qsizetype schritte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        feld.setBild(bild);
        state.ResumeTiming();
        Aufzeichnung auf(feld);
        qint16 stil = k.stil, blocks = k.blocks;
        Ausblenden(auf, stil, blocks, zufall);
        auf.abspielen(feld, 0, auf.schritte().size());
        schritte = auf.schritte().size();
        benchmark::DoNotOptimize(feld.ansicht().constBits());
    }
    state.SetLabel(QStringLiteral("Stil %1, %2 Schritte").arg(k.stil).arg(schritte).toStdString());
}
BENCHMARK(BM_Ausblenden)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_Einstrahlen(benchmark::State &state)
{
    QImage box(217, 113, QImage::Format_RGB32);
    box.fill(Qt::black);
    {
        QImage autor = Bilder::lade(QStringLiteral("autor_1x")).toImage();
        autor.setDevicePixelRatio(1);
        QPainter p(&box);
        p.drawImage(0, 0, autor);
    }
    QImage fenster(405, 376, QImage::Format_RGB32);
    for (auto _ : state) {
        fenster.fill(Qt::black);
        qint16 sx = 340, sy = 400, links = 110, oben = 200;
        QString farbe = QStringLiteral("0");
        Strahlenbuch buch;
        Einstrahlen(box, sx, sy, links, oben, farbe, buch);
        buch.zeichne(fenster, 0, buch.linien().size());
        benchmark::DoNotOptimize(fenster.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 25184);
}
BENCHMARK(BM_Einstrahlen)->Unit(benchmark::kMillisecond);

// Start-up: from just before a process is started to the end of its first
// paint, as the child reports it on the shared steady clock. The child is
// this program itself, started with --spiel (the game's own start, as its
// main() does it) or --leeres-fenster (the comparison), so both load the same
// libraries and the game carries no measuring code.
long long uhrNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Prints the clock once `fenster` has been painted for the first time, and
// ends the child. Called before the window is shown.
void erstesBildMelden(QWidget *fenster)
{
    Start::nachErstemBild(fenster, [] {
        std::printf("%lld\n", uhrNs());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

void erstesBild(benchmark::State &state, const QString &art)
{
    for (auto _ : state) {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::SeparateChannels);
        kind.setStandardErrorFile(QProcess::nullDevice());
        const long long vorher = uhrNs();
        kind.start(QCoreApplication::applicationFilePath(), {art});
        if (!kind.waitForFinished(30000) || kind.exitCode() != 0) {
            state.SkipWithError("the child did not report its first picture");
            return;
        }
        bool ok = false;
        const long long gemalt = kind.readAllStandardOutput().trimmed().toLongLong(&ok);
        if (!ok) {
            state.SkipWithError("no time in the child's output");
            return;
        }
        state.SetIterationTime(static_cast<double>(gemalt - vorher) * 1e-9);
    }
}

void BM_ErstesBild_Wissolant(benchmark::State &state)
{
    erstesBild(state, QStringLiteral("--spiel"));
}

void BM_ErstesBild_LeeresFenster(benchmark::State &state)
{
    erstesBild(state, QStringLiteral("--leeres-fenster"));
}
// Alternating, so that both see the same load on the machine.
BENCHMARK(BM_ErstesBild_LeeresFenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ErstesBild_Wissolant)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ErstesBild_LeeresFenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ErstesBild_Wissolant)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The game's start as its main() does it, up to the splash's first picture.
int spiel(int argc, char **argv)
{
    QApplication app(argc, argv);
    Start::einrichten();
    UhrZufall zufall;
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    Programm programm(Ablage::einstellungsDatei(), zufall, klang);
    programm.starten([](QWidget *splash) {
        Start::nachErstemBild(splash, Start::spaeterEinrichten);
        erstesBildMelden(splash);
    });
    return app.exec();
}

// The comparison: a plain black window of the splash's size.
int leeresFenster(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    fenster.setFixedSize(551, 374);
    QPalette pal = fenster.palette();
    pal.setColor(QPalette::Window, Qt::black);
    fenster.setPalette(pal);
    fenster.setAutoFillBackground(true);
    erstesBildMelden(&fenster);
    fenster.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--spiel") == 0)
        return spiel(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--leeres-fenster") == 0)
        return leeresFenster(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registriereSchriften();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
