// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ablage.h"

#include "Dateisystem.h"
#include "IniDatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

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
    // An installed copy never writes into the system's program directories:
    // every player keeps a highscore of their own, whoever started the game.
    const bool installiert = dateisystem::installiert(programmVerzeichnis);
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
