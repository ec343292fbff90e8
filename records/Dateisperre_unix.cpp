// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dateisperre.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
