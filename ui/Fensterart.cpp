// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fensterart.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <QWindow>

bool fensterart::desktopPlatziert()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void fensterart::titelleistenEinfaerben()
{
    // Qt's own title bar is light grey otherwise, a bright band over every
    // black window. Each window sets its own face, so only what has none
    // takes these colours; on X11 the window manager draws the title bars
    // and nothing changes.
    if (!desktopPlatziert())
        return;
    QPalette farben = QApplication::palette();
    farben.setColor(QPalette::Window, Qt::black);
    farben.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(farben);
}

void fensterart::seitenfenster(QWidget *fenster, QWidget *hauptfenster)
{
    // On X11 the side windows have designed places of their own, which a
    // parent would let the window manager override; and on Windows a parent
    // would take their taskbar buttons.
    if (!hauptfenster || !desktopPlatziert())
        return;
    QWindow *eltern = hauptfenster->window()->windowHandle();
    if (!eltern)
        return;
    // The desktop learns the parent when the window is first mapped, so the
    // window must exist, unshown, to be given it now.
    fenster->winId();
    fenster->windowHandle()->setTransientParent(eltern);
}
