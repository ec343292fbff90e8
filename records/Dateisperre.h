// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>

class QLockFile;

// The write lock of one settings file, held from reading the file to putting
// the new one in place, so that two running copies of the game never put
// back a key the other has just changed. The lock belongs to the open file
// itself, so the system lets go of it the moment its holder dies: a copy
// that was killed never blocks the next write.
class Dateisperre
{
public:
    // Waits up to `wartezeitMs` for the lock, creating the file if it is missing.
    explicit Dateisperre(const QString &datei, int wartezeitMs = 3000);
    ~Dateisperre();
    Dateisperre(const Dateisperre &) = delete;
    Dateisperre &operator=(const Dateisperre &) = delete;

    bool gesperrt() const { return m_gesperrt; }
    // The locked file, open for reading and writing (-1 where the system has
    // no locks on open files).
    int handle() const { return m_fd; }

private:
    int m_fd = -1;
    bool m_gesperrt = false;
    std::unique_ptr<QLockFile> m_lockDatei;
};
