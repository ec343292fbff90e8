// The splash's dissolves and the closing window's rays without their pacing,
// and the program's start-up time to the splash's first picture against that
// of a bare Qt window.
#include "Ausblenden.h"
#include "Bildfeld.h"
#include "Bilder.h"
#include "Einstrahlen.h"
#include "Start.h"
#include "Twips.h"
#include "Zufall.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QWidget>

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

// Start-up: from just before the process is started to the end of its
// first paint, as the child reports it on the shared steady clock.
QString &leeresFensterProgramm()
{
    static QString pfad;
    return pfad;
}

void erstesBild(benchmark::State &state, const QString &programm, const QStringList &argumente)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("WISSOLANT_BENCH_ERSTES_BILD"), QStringLiteral("1"));
    for (auto _ : state) {
        QProcess kind;
        kind.setProcessEnvironment(umgebung);
        kind.setProcessChannelMode(QProcess::SeparateChannels);
        kind.setStandardErrorFile(QProcess::nullDevice());
        const long long vorher = Start::uhrNs();
        kind.start(programm, argumente);
        if (!kind.waitForFinished(30000) || kind.exitCode() != 0) {
            state.SkipWithError("the program did not report its first picture");
            return;
        }
        bool ok = false;
        const long long gemalt = kind.readAllStandardOutput().trimmed().toLongLong(&ok);
        if (!ok) {
            state.SkipWithError("no time in the program's output");
            return;
        }
        state.SetIterationTime(static_cast<double>(gemalt - vorher) * 1e-9);
    }
}

void BM_ErstesBild_Wissolant(benchmark::State &state)
{
    QString programm = qEnvironmentVariable("WISSOLANT_PROGRAMM");
    if (programm.isEmpty())
        programm = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../app/wissolant"));
    erstesBild(state, programm, {});
}

void BM_ErstesBild_LeeresFenster(benchmark::State &state)
{
    erstesBild(state, QCoreApplication::applicationFilePath(), {QStringLiteral("--leeres-fenster")});
}
// Alternating, so that both see the same load on the machine.
BENCHMARK(BM_ErstesBild_LeeresFenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ErstesBild_Wissolant)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ErstesBild_LeeresFenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ErstesBild_Wissolant)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// The comparison: a plain black window of the splash's size, reporting its
// first paint the same way the program does.
int leeresFenster(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget fenster(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    fenster.setFixedSize(551, 374);
    QPalette pal = fenster.palette();
    pal.setColor(QPalette::Window, Qt::black);
    fenster.setPalette(pal);
    fenster.setAutoFillBackground(true);
    Start::erstesBildMessen(&fenster);
    fenster.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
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
