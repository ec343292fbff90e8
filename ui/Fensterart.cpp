// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fensterart.h"

#include "Dekoration.h"
#include "Titelrahmen.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>


namespace {

void zeigen(QWidget *fenster, QWidget *hauptfenster, bool verschiebbar)
{
    QWidget *oben = fenster;
    if (Titelrahmen *rahmen = Titelrahmen::um(fenster))
        oben = rahmen;
    else if (fensterart::eigeneTitelleisten())
        oben = new Titelrahmen(fenster, verschiebbar);

    // On X11 the side windows have designed places of their own, which a
    // parent would let the window manager override; and on Windows a parent
    // would take their taskbar buttons. The desktop learns the parent when
    // the window is first mapped, so it is given to the window before.
    if (hauptfenster && fensterart::desktopPlatziert() && !oben->isVisible()) {
        oben->winId();
        if (QWindow *eltern = hauptfenster->window()->windowHandle())
            oben->windowHandle()->setTransientParent(eltern);
    }
    fenster->show();
    oben->show();
}

} // namespace

bool fensterart::desktopPlatziert()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool fensterart::eigeneTitelleisten()
{
    static const bool eigene = desktopPlatziert() && !compositorZeichnetTitelleisten();
    return eigene;
}

void fensterart::zeigeHauptfenster(QWidget *fenster)
{
    zeigen(fenster, nullptr, false);
}

void fensterart::zeigeSeitenfenster(QWidget *fenster, QWidget *hauptfenster)
{
    zeigen(fenster, hauptfenster, true);
}
