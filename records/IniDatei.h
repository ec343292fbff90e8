// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Reading and writing one key of an INI-style settings file, the way the
// game has always stored its highscore. Every call reads the file afresh and
// writes it whole; nothing is cached and no error ever reaches the caller.
//
// The value of `schluessel` in section `abschnitt` of `datei`, or `vorgabe`
// when the file, the section or the key is missing. Spaces at both ends are
// removed, NUL characters are dropped and at most 999 characters are returned.
QString leseEintrag(const QString &datei, const QString &abschnitt, const QString &schluessel,
                    const QString &vorgabe);

// Stores `wert` under `schluessel` in section `abschnitt` of `datei`, creating
// the file and the section as needed and keeping every other line of the file.
// A lock another copy holds longer than `sperrWartezeitMs` costs this write.
void schreibeEintrag(const QString &datei, const QString &abschnitt, const QString &schluessel,
                     const QString &wert, int sperrWartezeitMs = 3000);

// `text` without any NUL character.
QString ohneNul(const QString &text);

namespace ini {
// Whether the game may write the existing file `datei`: also false for a
// file marked read-only, even when root runs the game.
bool beschreibbar(const QString &datei);
// Whether new files can be made in `verzeichnis`, as the player running the game.
bool nimmtNeueDateien(const QString &verzeichnis);
}
