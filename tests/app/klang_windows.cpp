// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash's clip through the game's own Soundeffekt, for the Windows
// sound tests:
//   klang_windows <ms to play> <ms after the stop>      (klang_wine.sh)
// says "spielt" when the clip has been started and "angehalten" once it has
// been stopped, then waits before it ends, so that a recording can show the
// silence after the stop.
//   klang_windows --schritte                             (klang_wine_haengt.sh)
// starts the clip and says "spielt", then takes its steps from its input:
// "halt" stops the clip, "ende" lets the sound go as the game does at its
// end; each step is answered with its name and the milliseconds it took.
#include "Klang.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void sagen(const char *was, qint64 ms = -1)
{
    if (ms >= 0)
        std::printf("%s %lld\n", was, static_cast<long long>(ms));
    else
        std::puts(was);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--schritte") == 0) {
        auto klang = std::make_unique<Soundeffekt>(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
        klang->abspielen();
        sagen("spielt");
        char zeile[64];
        while (std::fgets(zeile, sizeof zeile, stdin)) {
            QElapsedTimer uhr;
            uhr.start();
            if (std::strncmp(zeile, "halt", 4) == 0) {
                klang->anhalten();
                sagen("angehalten", uhr.elapsed());
            } else if (std::strncmp(zeile, "ende", 4) == 0) {
                klang.reset();
                sagen("zerstoert", uhr.elapsed());
                return 0;
            }
        }
        return 1;
    }
    if (argc != 3)
        return 2;
    const unsigned long spielen = QByteArray(argv[1]).toULong();
    const unsigned long danach = QByteArray(argv[2]).toULong();
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    klang.abspielen();
    sagen("spielt");
    QThread::msleep(spielen);
    klang.anhalten();
    sagen("angehalten");
    QThread::msleep(danach);
    return 0;
}
