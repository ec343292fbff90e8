// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The write lock of one settings file, held from reading the file to putting
// the new one in place, so that two running copies of the game never put
// back a key the other has just changed. The system lets go of it the moment
// its holder dies, so a copy that was killed never blocks the next write: on
// Linux the lock belongs to the open file itself; Windows cannot put a new
// file in the place of one held open, so there it is a mutex of the player's
// session, named after the file.
class Dateisperre
{
public:
    // Waits up to `wartezeitMs` for the lock, creating the file if it is missing.
    explicit Dateisperre(const QString &datei, int wartezeitMs = 3000);
    ~Dateisperre();
    Dateisperre(const Dateisperre &) = delete;
    Dateisperre &operator=(const Dateisperre &) = delete;

    bool gesperrt() const { return m_gesperrt; }
    // The locked file, open for reading and writing (-1 on Windows, where
    // the lock is not on the file).
    int handle() const { return m_fd; }

private:
    int m_fd = -1;
    bool m_gesperrt = false;
    void *m_mutex = nullptr; // Windows
};
