// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Start.h"

#include <QString>

// Windows always has its desktop: a program can open windows in any session.
bool Start::desktopVorhanden(QString *)
{
    return true;
}
