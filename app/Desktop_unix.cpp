// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Start.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

bool Start::desktopVorhanden(QString *meldung)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    // The program by its full path: started from a build directory or by a
    // script, its name alone is no command the player's shell knows.
    QString programm = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (programm.isEmpty())
        programm = QStringLiteral("wissolant");
    QString versuch = QStringLiteral("    xvfb-run -a %1\n").arg(programm);
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        versuch.prepend(QStringLiteral("    sudo apt-get install xvfb\n"));
    *meldung = QStringLiteral("Wissolant braucht einen Desktop, aber es ist keiner erreichbar (weder DISPLAY noch "
                              "WAYLAND_DISPLAY ist gesetzt).\n"
                              "Wissolant needs a desktop, but none can be reached (neither DISPLAY nor "
                              "WAYLAND_DISPLAY is set).\n"
                              "Start it from a graphical session, or try it in a virtual X server:\n")
        + versuch;
    return false;
}
