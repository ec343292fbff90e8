// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fensterart.h"

#include "Titelrahmen.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef WISSOLANT_WAYLAND_CLIENT
#include <wayland-client.h>

#include <cstring>
#endif

namespace {

#ifdef WISSOLANT_WAYLAND_CLIENT
void globalGemeldet(void *gefunden, wl_registry *, uint32_t, const char *schnittstelle, uint32_t)
{
    if (std::strcmp(schnittstelle, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool *>(gefunden) = true;
}

void globalEntfernt(void *, wl_registry *, uint32_t)
{
}

// Whether the compositor offers to draw title bars (xdg-decoration), which
// is what Qt asks it for: a short look at what it announces, over a
// connection of our own to the display Qt found the same way. Qt has no
// public way to tell, and its own answer comes only once a window is up.
bool compositorZeichnetTitelleisten()
{
    wl_display *anzeige = wl_display_connect(nullptr);
    // Not to be reached: leave the title bars to Qt, as without this look.
    if (!anzeige)
        return true;
    static const wl_registry_listener hoerer = {globalGemeldet, globalEntfernt};
    bool gefunden = false;
    wl_registry *verzeichnis = wl_display_get_registry(anzeige);
    wl_registry_add_listener(verzeichnis, &hoerer, &gefunden);
    const bool beantwortet = wl_display_roundtrip(anzeige) >= 0;
    wl_registry_destroy(verzeichnis);
    wl_display_disconnect(anzeige);
    return gefunden || !beantwortet;
}
#else
bool compositorZeichnetTitelleisten()
{
    return true;
}
#endif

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
