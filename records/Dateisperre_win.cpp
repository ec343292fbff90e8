// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateisperre.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <qt_windows.h>

Dateisperre::Dateisperre(const QString &datei, int wartezeitMs)
{
    // One name for one file, however it was spelled: Windows does not tell
    // upper from lower case in a path.
    const QString pfad = QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath());
    const QByteArray kennung = QCryptographicHash::hash(pfad.toCaseFolded().toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString name = QStringLiteral("Local\\Wissolant-") + QString::fromLatin1(kennung);
    m_mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<LPCWSTR>(name.utf16()));
    if (!m_mutex)
        return;
    const DWORD antwort = WaitForSingleObject(m_mutex, DWORD(qMax(0, wartezeitMs)));
    // A holder that died leaves the mutex abandoned: it passes on.
    if (antwort != WAIT_OBJECT_0 && antwort != WAIT_ABANDONED)
        return;
    m_gesperrt = true;
    // As on Linux, a missing file is there once the lock is held.
    const HANDLE neu = CreateFileW(reinterpret_cast<LPCWSTR>(pfad.utf16()), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (neu != INVALID_HANDLE_VALUE)
        CloseHandle(neu);
}

Dateisperre::~Dateisperre()
{
    if (m_gesperrt)
        ReleaseMutex(m_mutex);
    if (m_mutex)
        CloseHandle(m_mutex);
}
