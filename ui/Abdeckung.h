// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Whether a control can be used right now: a panel of the window lying over
// it blocks the keyboard and every other way in as surely as the mouse.
namespace abdeckung {

// An open panel (a shown Rahmen of the same window that does not hold `w`)
// overlaps it; `ausser` does not count, as a panel that is closing.
bool verdeckt(const QWidget *w, const QWidget *ausser = nullptr);

// Shown within its window, enabled and not covered.
bool bedienbar(const QWidget *w);

} // namespace abdeckung
