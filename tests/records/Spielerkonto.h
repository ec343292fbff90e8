// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a helper program as an ordinary player. Root passes every permission
// check, so under root the helper runs as "nobody" (setpriv) and the files
// it may write are handed to that user; otherwise it runs as we do and only
// the write bits decide.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace spielerkonto {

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

} // namespace spielerkonto
