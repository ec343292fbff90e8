// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Reading and writing one key of an INI-style settings file, the way the
// game has always stored its highscore. Every call reads the file afresh and
// writes it whole; nothing is cached and no error ever reaches the caller.
//
// `Key` names the section and `Setting` the key inside it.

// The value of `Setting` in section `Key`, or `Default` when the file, the
// section or the key is missing. Spaces at both ends are removed, NUL
// characters are dropped and at most 999 characters are returned.
QString GetINISetting(const QString &Filename, const QString &Key, const QString &Setting,
                      const QString &Default);

// Stores `Value` under `Setting` in section `Key`, creating the file and the
// section as needed and keeping every other line of the file.
void SaveINISetting(const QString &Filename, const QString &Key, const QString &Setting,
                    const QString &Value);

// `Text` without any NUL character.
QString RemoveNulChars(const QString &Text);

namespace ini {
// Whether the game may write the existing file `datei`: also false for a
// file marked read-only, even when root runs the game.
bool beschreibbar(const QString &datei);
}
