// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where "Wissolant.wso" lives. A portable copy keeps it beside the program;
// an installed copy, whose directory the player cannot write, keeps it in the
// player's own data directory instead.
namespace Ablage {

inline constexpr auto DateiName = "Wissolant.wso";
inline constexpr auto Abschnitt = "Wissolant";

// The settings file for a program living in `programmVerzeichnis`, falling
// back to `benutzerVerzeichnis` when the program's directory is not writable.
QString einstellungsDatei(const QString &programmVerzeichnis, const QString &benutzerVerzeichnis);

// The same for the running program.
QString einstellungsDatei();

} // namespace Ablage
