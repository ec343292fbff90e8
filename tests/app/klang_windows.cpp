// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash's clip through the game's own Soundeffekt, for the Windows
// sound test (klang_wine.sh):
//   klang_windows <ms to play> <ms after the stop>
// says "spielt" when the clip has been started and "angehalten" once it has
// been stopped, then waits before it ends, so that a recording can show the
// silence after the stop.
#include "Klang.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const unsigned long spielen = QByteArray(argv[1]).toULong();
    const unsigned long danach = QByteArray(argv[2]).toULong();
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    klang.abspielen();
    std::puts("spielt");
    std::fflush(stdout);
    QThread::msleep(spielen);
    klang.anhalten();
    std::puts("angehalten");
    std::fflush(stdout);
    QThread::msleep(danach);
    return 0;
}
