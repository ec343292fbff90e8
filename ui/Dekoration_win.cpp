// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dekoration.h"

// Windows draws every title bar itself.
bool compositorZeichnetTitelleisten()
{
    return true;
}
