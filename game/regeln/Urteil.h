// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verdict on a clicked answer and what the screen offers after it.
namespace urteil {

// `knopf` 0..7 = the answer buttons A..H; `kennung` the question task
// `aufgabe` shows. The bank's mark decides: ids 21..40 stand for one
// record in task 1 and another in task 2.
bool richtig(int aufgabe, int kennung, int knopf);

// The picture that leads on once the answer is judged: none after a defeat
// or the victory, the one of tasks 1-8, or the one of tasks 9-15.
enum class Weiter { Keins, BisAcht, AbNeun };
Weiter weiter(int fragen, int verloren);

// Tasks from here on use the second intro panel and its pictures.
constexpr int ErsteAufgabeZweitesPanel = 9;
constexpr bool zweitesPanel(int aufgabe) { return aufgabe >= ErsteAufgabeZweitesPanel; }

} // namespace urteil
