// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Festhalten.h"

// X11 and Wayland leave moving a window to the window manager or the
// compositor; a program cannot refuse it.
void festhalten(QWidget *)
{
}
