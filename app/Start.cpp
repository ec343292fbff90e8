#include "Start.h"

#include "Bilder.h"

#include <QApplication>
#include <QString>
#include <QtGlobal>

bool Start::desktopVorhanden(QString *meldung)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        *meldung = QStringLiteral(
            "Wissolant braucht einen Desktop, aber es ist keiner erreichbar (weder DISPLAY noch "
            "WAYLAND_DISPLAY ist gesetzt).\n"
            "Wissolant needs a desktop, but none can be reached (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
            "Start it from a graphical session, or try it in a virtual X server:\n"
            "    xvfb-run -a wissolant\n");
        return false;
    }
#else
    Q_UNUSED(meldung);
#endif
    return true;
}

void Start::einrichten()
{
    QApplication::setApplicationName(QStringLiteral("Wissolant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Wissolant"));
    QApplication::setOrganizationName(QStringLiteral("Wissolant"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.wissolant.Wissolant"));
    registriereSchriften();
    QApplication::setWindowIcon(Bilder::symbol());
}
