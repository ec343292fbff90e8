// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dateisystem.h"

#include "Dateisperre.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

bool dateisystem::verzeichnisBeschreibbar(const QString &verzeichnis)
{
    // Creating or replacing a file needs both write and search permission on the directory; access
    // checks them for the real user.
    return ::access(QFile::encodeName(verzeichnis).constData(), W_OK | X_OK) == 0;
}

bool dateisystem::installiert(const QString &programmVerzeichnis)
{
    // Not even when root, who may write anywhere, runs it.
    return QDir::cleanPath(programmVerzeichnis).startsWith(QLatin1String("/usr/"));
}

dateisystem::AmOrt::AmOrt(const QString &, const Dateisperre &sperre)
    : m_griff(sperre.handle())
{
}

// The descriptor belongs to the lock, which closes it.
dateisystem::AmOrt::~AmOrt() = default;

bool dateisystem::AmOrt::offen() const
{
    return m_griff >= 0;
}

qint64 dateisystem::AmOrt::laenge() const
{
    // Seeking to the end gives the length; the moved offset does not matter, as schreibe passes
    // its own offset to pwrite.
    return ::lseek(int(m_griff), 0, SEEK_END);
}

bool dateisystem::AmOrt::schreibe(const QByteArray &bytes, qint64 ab) const
{
    qint64 fertig = 0;
    // pwrite may write less than asked, so the loop resumes at the first unwritten byte; a zero or
    // failed write returns false.
    while (fertig < bytes.size()) {
        const ssize_t n =
            ::pwrite(int(m_griff), bytes.constData() + fertig, size_t(bytes.size() - fertig), off_t(ab + fertig));
        if (n <= 0)
            return false;
        fertig += n;
    }
    return true;
}

bool dateisystem::AmOrt::aufPlatte() const
{
    return ::fsync(int(m_griff)) == 0;
}

bool dateisystem::AmOrt::kuerze(qint64 auf) const
{
    // Drops every byte past auf.
    return ::ftruncate(int(m_griff), off_t(auf)) == 0;
}
