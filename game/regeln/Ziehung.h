// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Zufall;

// What each task draws and from where: its stake, the layouts of the answer
// buttons and its question id. Every range is n values from a on, as
// Zufall::ziehe takes them.
namespace ziehung {

// A game is this many tasks.
constexpr int Aufgaben = 15;

struct Bereich
{
    int n, a;
};

Bereich einsatz(int aufgabe);
Bereich kennungen(int aufgabe);
// Layouts of the answer buttons A..D, the same for every task.
Bereich buttons();
// Layouts of E..H; {0, 0} for the tasks that do not use them.
Bereich buttons2(int aufgabe);
// The status line while the task runs.
const QString &titel(int aufgabe);
// What the task's introduction panel says about it.
const QString &einfuehrung(int aufgabe);

int ziehe(Zufall &zufall, Bereich b);

// Taunt after a defeat, 1..5, and bonus before task 1, 1..3.
Bereich spruch();
Bereich bonus();
// 100, 110 or 120 points for the bonus draw 1..3.
constexpr int bonusPunkte(int wahl) { return 90 + 10 * wahl; }

} // namespace ziehung
