// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A second process on the settings file, for the tests that kill a writer or
// let two copies of the game write at once.
//   schreiber schleife <datei>      says "bereit", then counts on from the stored Nr for ever:
//                                   Nr=n, then Nr1=n, then Nr2=name(n)
//   schreiber rekord <datei> <N>    Nr1=i and Nr2=A<i> for i = 1..N
//   schreiber versuche <datei> <N>  Nr=i for i = 1..N
//   schreiber halte <datei>         takes the file's write lock, says "bereit" and keeps it until killed
#include "Dateisperre.h"
#include "IniDatei.h"
#include "SchreiberName.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const QString &art = a[1];
    const QString &datei = a[2];
    const QString abschnitt = QStringLiteral("Wissolant");
    if (art == QLatin1String("schleife")) {
        qint64 n = leseEintrag(datei, abschnitt, QStringLiteral("Nr"), QStringLiteral("0")).toLongLong();
        // The killer times its kill from here, not from the process start.
        std::fputs("bereit\n", stdout);
        std::fflush(stdout);
        for (;;) {
            ++n;
            schreibeEintrag(datei, abschnitt, QStringLiteral("Nr"), QString::number(n));
            schreibeEintrag(datei, abschnitt, QStringLiteral("Nr1"), QString::number(n));
            schreibeEintrag(datei, abschnitt, QStringLiteral("Nr2"), schreiberName(n));
        }
    }
    if (art == QLatin1String("halte")) {
        const Dateisperre sperre(datei);
        if (!sperre.gesperrt())
            return 3;
        std::fputs("bereit\n", stdout);
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    }
    const int anzahl = a.value(3).toInt();
    for (int i = 1; i <= anzahl; ++i) {
        if (art == QLatin1String("rekord")) {
            schreibeEintrag(datei, abschnitt, QStringLiteral("Nr1"), QString::number(i));
            schreibeEintrag(datei, abschnitt, QStringLiteral("Nr2"), QStringLiteral("A%1").arg(i));
        } else if (art == QLatin1String("versuche")) {
            schreibeEintrag(datei, abschnitt, QStringLiteral("Nr"), QString::number(i));
        } else {
            return 2;
        }
    }
    return 0;
}
