// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Two starts of the game as the player who runs this process would see them:
//   wso_ablage <program dir> <per-user dir> <new highscore>
// prints the file the first start uses and the highscore it shows, stores the
// new highscore there, and prints the file and highscore of the next start.
#include "Ablage.h"
#include "IniDatei.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void start(const QString &programm, const QString &benutzer)
{
    const QString datei = Ablage::einstellungsDatei(programm, benutzer);
    const QString rekord = leseEintrag(datei, QStringLiteral("Wissolant"), QStringLiteral("Nr1"), QStringLiteral("0"));
    std::printf("%s\n%s\n", qPrintable(datei), qPrintable(rekord));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4)
        return 2;
    start(a[1], a[2]);
    schreibeEintrag(Ablage::einstellungsDatei(a[1], a[2]), QStringLiteral("Wissolant"), QStringLiteral("Nr1"), a[3]);
    start(a[1], a[2]);
    return 0;
}
