// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file as the game touches it: the three reads at window load,
// one read, one write (start of an attempt, highscore), on the file as the
// game leaves it and on a hand-edited one with many foreign lines.

#include "IniDatei.h"
#include "Rekordbuch.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString Abschnitt = QStringLiteral("Wissolant");

// The file after some games; `fremde` extra lines of other programs' sections.
struct Datei
{
    explicit Datei(int fremde)
    {
        QByteArray b;
        for (int i = 0; i < fremde; ++i) {
            if (i % 20 == 0)
                b += "[Fremd" + QByteArray::number(i) + "]\r\n";
            b += "Schluessel" + QByteArray::number(i) + "=ein Wert, der hier nichts zu suchen hat\r\n";
        }
        b += "[Wissolant]\r\nNr=7\r\nNr1=1234\r\nNr2=J\xc3\xbcrgen\r\n";
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    }
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Wissolant.wso"));
};

void BM_FensterLaden(benchmark::State &state)
{
    Datei d(int(state.range(0)));
    const Rekordbuch buch(d.pfad);
    for (auto _ : state) {
        benchmark::DoNotOptimize(buch.leseRekord());
        benchmark::DoNotOptimize(buch.leseVersuche());
        benchmark::DoNotOptimize(buch.leseRekordhalter());
    }
}
BENCHMARK(BM_FensterLaden)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_Lesen(benchmark::State &state)
{
    Datei d(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(leseEintrag(d.pfad, Abschnitt, QStringLiteral("Nr2"), QStringLiteral("unbekannt")));
}
BENCHMARK(BM_Lesen)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every write reads, locks, writes a temporary file and renames it.
void BM_Schreiben(benchmark::State &state)
{
    Datei d(int(state.range(0)));
    int n = 0;
    for (auto _ : state)
        schreibeEintrag(d.pfad, Abschnitt, QStringLiteral("Nr"), QString::number(++n));
}
BENCHMARK(BM_Schreiben)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A new highscore: two writes, one right after the other.
void BM_Rekord(benchmark::State &state)
{
    Datei d(0);
    const Rekordbuch buch(d.pfad);
    int n = 0;
    for (auto _ : state) {
        buch.speichereRekord(QString::number(++n));
        buch.speichereRekordhalter(QStringLiteral("Spieler"));
    }
}
BENCHMARK(BM_Rekord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
