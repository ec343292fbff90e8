// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace fensterart {

// Whether the desktop, not the program, decides where windows go (Wayland):
// a place the program gives a window is not kept there.
bool desktopPlatziert();

// Whether the game draws the title bars of its windows itself: on a Wayland
// desktop that draws none (GNOME, weston). Qt's stand-in there offers to
// maximise windows of fixed size and looks like no part of the game.
bool eigeneTitelleisten();

// Shows the main window; where the game draws the title bars, under its
// own bar, by which the window cannot be dragged: it stays where the
// desktop put it.
void zeigeHauptfenster(QWidget *fenster);

// Shows a side window of `hauptfenster`. On a
// desktop that places windows itself, the window is told which window it
// belongs to, so that the desktop puts it over that window and keeps it in
// front of it; where the game draws the title bars, it comes under its own
// bar, by which it can be dragged. Elsewhere it keeps the place it gives
// itself.
void zeigeSeitenfenster(QWidget *fenster, QWidget *hauptfenster);

} // namespace fensterart
