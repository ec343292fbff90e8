// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Keeps a top-level window where it was placed: the player cannot drag it
// by its title bar or move it through the system menu. Where the desktop
// gives the game no say in that, it does nothing. The hold goes with the
// window.
void festhalten(QWidget *fenster);
