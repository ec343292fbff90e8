// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash's dissolves and the closing window's rays without their pacing.
// The start-up and the memory of a whole game are bench_start's.
#include "Ausblenden.h"
#include "Bildfeld.h"
#include "Bilder.h"
#include "Einstrahlen.h"
#include "Twips.h"
#include "Zufall.h"

#include "Messlauf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>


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
        qint16 blocks = k.blocks;
        Ausblenden(auf, k.stil, blocks, zufall);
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
        QPainter maler(&fenster);
        Strahlenstrecke alle(&maler, 0, 25184);
        Einstrahlen(box, 340, 400, 110, 200, QStringLiteral("0"), alle);
        benchmark::DoNotOptimize(fenster.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 25184);
}
BENCHMARK(BM_Einstrahlen)->Unit(benchmark::kMillisecond);

// What the closing window pays for each slice of its paced drawing beyond
// the slice's own rays: the whole procedure runs again, and every ray
// outside the slice is only counted.
void BM_Strahlenscheibe(benchmark::State &state)
{
    QImage box(217, 113, QImage::Format_RGB32);
    box.fill(Qt::darkGreen);
    for (auto _ : state) {
        Strahlenstrecke keine(nullptr, 0, 0);
        Einstrahlen(box, 340, 400, 110, 200, QStringLiteral("0"), keine);
        benchmark::DoNotOptimize(keine.anzahl());
    }
}
BENCHMARK(BM_Strahlenscheibe)->Unit(benchmark::kMicrosecond);

// What a repaint of the main window's largest picture costs now that no
// decoded copy is kept: reading it again (nobody holds it in between).
void BM_BildLesen(benchmark::State &state)
{
    const QString name = QStringLiteral("aufgabe02");
    for (auto _ : state) {
        const QPixmap bild = Bilder::lade(name);
        benchmark::DoNotOptimize(bild.cacheKey());
    }
    state.SetLabel(QStringLiteral("%1 × %2").arg(Bilder::lade(name).width()).arg(Bilder::lade(name).height()).toStdString());
}
BENCHMARK(BM_BildLesen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registriereSchriften();
    return messen(argc, argv);
}
