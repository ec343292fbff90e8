// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verdict on a clicked answer.
namespace urteil {

// `knopf` 0..7 = the answer buttons A..H; `kennung` the question task
// `aufgabe` shows. The bank's mark decides: ids 21..40 stand for one
// record in task 1 and another in task 2.
bool richtig(int aufgabe, int kennung, int knopf);

} // namespace urteil
