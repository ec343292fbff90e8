// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Hauptfensterteile;

// What the main window tells a screen reader: the names of the picture
// buttons and of the lettered pictures, what the bare numbers of the score
// and the stake mean, and the remaining time of the countdown bar.
namespace hauptfensterZugang {

void einrichten(const Hauptfensterteile &ui);

// Whole seconds left on a bar whose moving end stands at `x2` twips.
int restSekunden(int x2);

} // namespace hauptfensterZugang
