// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The verdict on a clicked answer.
namespace urteil {

// `knopf` 0..7 = the answer buttons A..H; `kennung` the question on show.
bool richtig(int kennung, int knopf);

} // namespace urteil
