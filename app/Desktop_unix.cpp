// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Start.h"

#include <QString>
#include <QtGlobal>

bool Start::desktopVorhanden(QString *meldung)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    *meldung = QStringLiteral(
        "Wissolant braucht einen Desktop, aber es ist keiner erreichbar (weder DISPLAY noch "
        "WAYLAND_DISPLAY ist gesetzt).\n"
        "Wissolant needs a desktop, but none can be reached (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Start it from a graphical session, or try it in a virtual X server:\n"
        "    xvfb-run -a wissolant\n");
    return false;
}
