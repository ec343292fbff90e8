// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ablage.h"

#include "IniDatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shlobj.h>
#endif

namespace {

#ifdef Q_OS_WIN
bool inProgrammOrdnern(const QString &verzeichnis)
{
    // Windows does not tell upper from lower case in a path.
    const auto form = [](const QString &pfad) {
        return QDir::cleanPath(QDir::fromNativeSeparators(pfad)).toCaseFolded() + u'/';
    };
    const QString pfad = form(verzeichnis);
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
#endif

// A whole copy or none: a half-copied file would hide the highscore for good.
bool kopiere(const QString &von, const QString &nach)
{
    QFile quelle(von);
    if (!quelle.open(QIODevice::ReadOnly))
        return false;
    QSaveFile ziel(nach);
    ziel.setDirectWriteFallback(false);
    if (!ziel.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = quelle.readAll();
    if (quelle.error() != QFileDevice::NoError || ziel.write(bytes) != bytes.size() || !ziel.flush()) {
        ziel.cancelWriting();
        return false;
    }
    return ziel.commit();
}

} // namespace

QString Ablage::einstellungsDatei(const QString &programmVerzeichnis, const QString &benutzerVerzeichnis)
{
    const QString name = QString::fromLatin1(DateiName);
    const QString daneben = QDir(programmVerzeichnis).filePath(name);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // An installed copy never writes into the system's program directories,
    // not even when root, who may write anywhere, runs it.
    const bool installiert = QDir::cleanPath(programmVerzeichnis).startsWith(QLatin1String("/usr/"));
#elif defined(Q_OS_WIN)
    // Nor into Program Files, which an administrator may write too: every
    // player keeps a highscore of their own, whoever started the game.
    const bool installiert = inProgrammOrdnern(programmVerzeichnis);
#else
    const bool installiert = false;
#endif
    const bool vorhanden = QFileInfo::exists(daneben);
    if (!installiert) {
        // A file the player may write is the one used so far: it stays in use,
        // replaced whole where the directory allows, else rewritten in place.
        if (vorhanden && ini::beschreibbar(daneben))
            return daneben;
        if (!vorhanden && ini::nimmtNeueDateien(programmVerzeichnis))
            return daneben;
    }
    // Otherwise the player's own file, which starts as a copy of the one
    // beside the program so that its highscore is not hidden.
    QDir().mkpath(benutzerVerzeichnis);
    const QString eigene = QDir(benutzerVerzeichnis).filePath(name);
    if (vorhanden && !QFileInfo::exists(eigene) && QFileInfo(daneben).isFile() && !kopiere(daneben, eigene))
        return daneben; // shown at least, though it cannot keep a new highscore
    return eigene;
}

QString Ablage::einstellungsDatei()
{
    return einstellungsDatei(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
