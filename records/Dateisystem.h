// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class Dateisperre;

// What the settings file needs from the system that each system answers its
// own way. One file per system: Dateisystem_unix.cpp, Dateisystem_win.cpp.
namespace dateisystem {

// Whether the player running the game may make and replace files in `verzeichnis`.
bool verzeichnisBeschreibbar(const QString &verzeichnis);

// Whether `programmVerzeichnis` lies among the system's own program
// directories, which the game never writes into, whoever runs it.
bool installiert(const QString &programmVerzeichnis);

// The locked settings file, open for being rewritten where it stands. On
// Linux it is the lock's own open file; Windows opens it once more by name
// (its lock is not on the file) and closes it again at the end.
class AmOrt
{
public:
    AmOrt(const QString &pfad, const Dateisperre &sperre);
    ~AmOrt();
    AmOrt(const AmOrt &) = delete;
    AmOrt &operator=(const AmOrt &) = delete;

    bool offen() const;
    qint64 laenge() const; // -1 when it cannot be told
    bool schreibe(const QByteArray &bytes, qint64 ab) const;
    bool aufPlatte() const;
    bool kuerze(qint64 auf) const;

private:
    qintptr m_griff = -1; // the file descriptor, or the HANDLE
};

} // namespace dateisystem
