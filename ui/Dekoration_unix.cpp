// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dekoration.h"

#include <wayland-client.h>

#include <cstring>

namespace {

void globalGemeldet(void *gefunden, wl_registry *, uint32_t, const char *schnittstelle, uint32_t)
{
    if (std::strcmp(schnittstelle, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool *>(gefunden) = true;
}

void globalEntfernt(void *, wl_registry *, uint32_t)
{
}

} // namespace

// A short look at what the compositor announces, over a connection of our
// own to the display Qt found the same way. Qt has no public way to tell,
// and its own answer comes only once a window is up.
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
