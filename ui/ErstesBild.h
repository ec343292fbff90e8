// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Calls `danach` once, as soon as `fenster` has been painted for the first
// time. Called before the window is shown: some platforms paint inside show().
void nachErstemBild(QWidget *fenster, std::function<void()> danach);
