// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dateisystem.h"

#include "IniDatei.h"

#include <QDir>

#include <qt_windows.h>
#include <shlobj.h>

namespace {

HANDLE griff(qintptr wert)
{
    return reinterpret_cast<HANDLE>(wert);
}

} // namespace

bool dateisystem::verzeichnisBeschreibbar(const QString &verzeichnis)
{
    // A folder's read-only mark means nothing on Windows; what it allows is
    // in its access list, which only trying tells.
    return ini::nimmtNeueDateien(verzeichnis);
}

bool dateisystem::installiert(const QString &programmVerzeichnis)
{
    // Program Files, which an administrator may write too: every player
    // keeps a highscore of their own, whoever started the game. Windows does
    // not tell upper from lower case in a path.
    const auto form = [](const QString &pfad) {
        return QDir::cleanPath(QDir::fromNativeSeparators(pfad)).toCaseFolded() + u'/';
    };
    const QString pfad = form(programmVerzeichnis);
    for (const KNOWNFOLDERID &ordner : {FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86}) {
        PWSTR name = nullptr;
        const bool gefunden = SUCCEEDED(SHGetKnownFolderPath(ordner, 0, nullptr, &name));
        const QString wurzel = gefunden ? form(QString::fromWCharArray(name)) : QString();
        CoTaskMemFree(name);
        if (gefunden && pfad.startsWith(wurzel))
            return true;
    }
    return false;
}

dateisystem::AmOrt::AmOrt(const QString &pfad, const Dateisperre &)
    : m_griff(reinterpret_cast<qintptr>(
          CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(pfad).utf16()), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL, nullptr)))
{
}

dateisystem::AmOrt::~AmOrt()
{
    if (offen())
        CloseHandle(griff(m_griff));
}

bool dateisystem::AmOrt::offen() const
{
    return griff(m_griff) != INVALID_HANDLE_VALUE;
}

qint64 dateisystem::AmOrt::laenge() const
{
    LARGE_INTEGER n;
    return GetFileSizeEx(griff(m_griff), &n) ? qint64(n.QuadPart) : -1;
}

bool dateisystem::AmOrt::schreibe(const QByteArray &bytes, qint64 ab) const
{
    qint64 fertig = 0;
    while (fertig < bytes.size()) {
        OVERLAPPED stelle{};
        stelle.Offset = DWORD(quint64(ab + fertig));
        stelle.OffsetHigh = DWORD(quint64(ab + fertig) >> 32);
        DWORD n = 0;
        if (!WriteFile(griff(m_griff), bytes.constData() + fertig, DWORD(bytes.size() - fertig), &n, &stelle)
            || n == 0)
            return false;
        fertig += n;
    }
    return true;
}

bool dateisystem::AmOrt::aufPlatte() const
{
    return FlushFileBuffers(griff(m_griff));
}

bool dateisystem::AmOrt::kuerze(qint64 auf) const
{
    FILE_END_OF_FILE_INFO ende{};
    ende.EndOfFile.QuadPart = auf;
    return SetFileInformationByHandle(griff(m_griff), FileEndOfFileInfo, &ende, sizeof ende);
}
