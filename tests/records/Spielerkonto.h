// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a helper program as an ordinary player. Root passes every permission
// check, so under root the helper runs as "nobody" (setpriv) and the files
// it may write are handed to that user; otherwise it runs as we do and only
// the write bits decide.
//
// On Windows the helper runs as we do. What a player may write there is in
// the access list of a folder (its read-only mark means nothing) and in the
// read-only mark of a file; Wine carries such an access list over to the
// folder's write bits, which is why its tests run Wine as an ordinary user.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#ifdef Q_OS_WIN
#include <QDir>
#include <qt_windows.h>
#include <sddl.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace spielerkonto {

#ifdef Q_OS_WIN

inline QString hindernis()
{
    return {};
}

inline QPair<QString, QStringList> alsSpieler(const QString &programm, const QStringList &argumente)
{
    return {programm, argumente};
}

// Gives `pfad` an access list of its own, written in SDDL.
inline bool zugriff(const QString &pfad, const wchar_t *sddl)
{
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &sd, nullptr))
        return false;
    const bool ok = SetFileSecurityW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(pfad).utf16()),
                                     DACL_SECURITY_INFORMATION, sd);
    LocalFree(sd);
    return ok;
}

// Everyone may read `pfad`; write it too, or not.
inline bool erlaube(const QString &pfad, bool schreiben, bool verzeichnis)
{
    if (verzeichnis)
        return zugriff(pfad, schreiben ? L"D:P(A;;FA;;;WD)" : L"D:P(A;;FRFX;;;WD)");
    const QFile::Permissions lesen = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    return QFile::setPermissions(pfad, schreiben ? lesen | QFile::WriteOwner | QFile::WriteUser : lesen);
}

#else

inline constexpr uid_t Nobody = 65534;

// Empty when a player account can be had; otherwise why not.
inline QString hindernis()
{
    if (::geteuid() != 0)
        return {};
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return QStringLiteral("running as root and setpriv is missing, so no unprivileged player can be had");
    QProcess p;
    p.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                        QStringLiteral("--clear-groups"), QStringLiteral("true")});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("running as root and setpriv cannot switch to uid 65534 here");
    return {};
}

// Program and arguments that run `programm` as the player.
inline QPair<QString, QStringList> alsSpieler(const QString &programm, const QStringList &argumente)
{
    if (::geteuid() != 0)
        return {programm, argumente};
    return {QStringLiteral("setpriv"),
            QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                        QStringLiteral("--clear-groups"), QStringLiteral("--"), programm}
                + argumente};
}

// Lets the player write `pfad` (a file or a directory) or not; everyone may read it.
inline bool erlaube(const QString &pfad, bool schreiben, bool verzeichnis)
{
    const QByteArray p = QFile::encodeName(pfad);
    const mode_t lesen = verzeichnis ? 0755 : 0644;
    if (::geteuid() == 0)
        return ::chown(p.constData(), schreiben ? Nobody : 0, schreiben ? Nobody : 0) == 0
            && ::chmod(p.constData(), lesen) == 0;
    return ::chmod(p.constData(), schreiben ? lesen : (lesen & ~0222)) == 0;
}

#endif

} // namespace spielerkonto
