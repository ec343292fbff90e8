// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Start.h"

#include <QApplication>
#include <QString>
#include <cstdio>

int main(int argc, char *argv[])
{
    QString meldung;
    // Checked before the QApplication is built, as Qt aborts when it cannot reach a display.
    if (!Start::desktopVorhanden(&meldung)) {
        std::fputs(meldung.toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Returns the event loop's exit code.
    return Start::spielen();
}
