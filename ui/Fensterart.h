// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace fensterart {

// Whether the desktop, not the program, decides where windows go (Wayland):
// a place the program gives a window is not kept there.
bool desktopPlatziert();

// Where the desktop draws no title bars (GNOME on Wayland), Qt draws them
// itself, in the application's window colours: the game's black with white
// lettering, as its windows are. Call it before the first window is made.
void titelleistenEinfaerben();

// Makes `fenster` a side window of `hauptfenster` on a desktop that places
// windows itself: it is told which window it belongs to, so that the
// desktop puts it over that window and keeps it in front of it. Elsewhere
// the window keeps the place it gives itself and nothing changes. Call it
// before `fenster` is first shown.
void seitenfenster(QWidget *fenster, QWidget *hauptfenster);

} // namespace fensterart
