// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateisperre.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <qt_windows.h>
#endif

#ifdef Q_OS_UNIX

Dateisperre::Dateisperre(const QString &datei, int wartezeitMs)
{
    const QByteArray pfad = QFile::encodeName(datei);
    const QDeadlineTimer frist(wartezeitMs);
    for (;;) {
        m_fd = ::open(pfad.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return;
        int r;
        while ((r = ::flock(m_fd, LOCK_EX | LOCK_NB)) != 0 && errno == EWOULDBLOCK && !frist.hasExpired())
            QThread::msleep(5);
        if (r != 0) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        // The holder before us may have put a new file in place; its lock was
        // on the old one. Lock whatever the name leads to now.
        struct stat offen {}, jetzt {};
        if (::fstat(m_fd, &offen) == 0 && ::stat(pfad.constData(), &jetzt) == 0 && offen.st_dev == jetzt.st_dev
            && offen.st_ino == jetzt.st_ino) {
            m_gesperrt = true;
            return;
        }
        ::close(m_fd);
        m_fd = -1;
        if (frist.hasExpired())
            return;
    }
}

Dateisperre::~Dateisperre()
{
    if (m_fd >= 0)
        ::close(m_fd); // also lets go of the lock
}

#else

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

#endif
