#include "Start.h"

#include "Bilder.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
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
}

void Start::spaeterEinrichten()
{
    registriereSchriften();
    QApplication::setWindowIcon(Bilder::symbol());
}

namespace {

class ErstesBild : public QObject
{
public:
    ErstesBild(QWidget *fenster, std::function<void()> danach)
        : QObject(fenster)
        , m_danach(std::move(danach))
    {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_gemeldet) {
            m_gemeldet = true;
            // Queued: the paint is handled and on the screen first.
            QTimer::singleShot(0, this, [this] {
                m_danach();
                deleteLater();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_danach;
    bool m_gemeldet = false;
};

} // namespace

void Start::nachErstemBild(QWidget *fenster, std::function<void()> danach)
{
    new ErstesBild(fenster, std::move(danach));
}
