// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Sets up the splash or the closing window, named `name`: no frame, no title bar, no
// taskbar button and so nothing to drag it by, `breiteTwips` × `hoeheTwips`
// outside and in. `titel` is for desktops that list such windows all the
// same (Wayland knows no splash type).
void randlosEinrichten(QWidget *fenster, const char *name, const QString &titel, int breiteTwips, int hoeheTwips);
