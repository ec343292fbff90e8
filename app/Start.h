// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QString;
class QWidget;

namespace Start {

// Whether a desktop can be reached; where it cannot, `meldung` explains how
// to start the game anyway. Checked before Qt tries to connect and aborts.
// Each system answers it in a file of its own (Desktop_unix.cpp, Desktop_win.cpp).
bool desktopVorhanden(QString *meldung);

// Sets up the application's names once the QApplication exists.
void einrichten();

// The rest of the set-up (the bundled fonts as the application's face),
// which the splash does not need for its first picture.
void spaeterEinrichten();

// The game from its splash to its end, in the QApplication that exists:
// settings file, chance, sound and windows, then the event loop. `beimSplash`
// is handed the splash before it is shown (the start-up benchmark watches its
// first picture from there). Returns the event loop's exit code.
int spielen(const std::function<void(QWidget *splash)> &beimSplash = {});

} // namespace Start
