// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IniDatei.h"

#include "Dateisperre.h"
#include "Dateisystem.h"
#include "IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

constexpr int MaxWertLaenge = 999;
// A settings file is three short lines; anything far larger is read only so
// far and never written, so that nothing beyond what was read is lost.
constexpr qint64 MaxDateiGroesse = 16 * 1024 * 1024;

QString einzeilig(QString wert)
{
    // A raw line break would end the value and turn the rest into a line of its own.
    wert.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    wert.replace(u'\r', u' ');
    wert.replace(u'\n', u' ');
    return ohneNul(wert);
}

// Replaces the file as a whole: a crash leaves the old file or the new one.
void ersetze(const QString &datei, const QByteArray &bytes)
{
    QSaveFile neu(datei);
    neu.setDirectWriteFallback(false);
    if (!neu.open(QIODevice::WriteOnly))
        return;
    // The bytes only reach the disk when the buffer is flushed, and QSaveFile
    // would still put an empty file in place if that fails (disk full): check
    // the flush and cancel, so the old file stays.
    if (neu.write(bytes) != bytes.size() || !neu.flush())
        neu.cancelWriting();
    neu.commit(); // on failure the old file stays in place; nothing is reported
}

// Rewrites the file where it stands, for a directory that takes no new
// files. No moment may show a cut-off text, so the file never gets shorter
// until the new text stands whole: it is first lengthened with blanks at its
// end (the old text, read the same), then the new text is written over it
// from the start, padded with blanks to the old length (the new text, read
// the same), and only once that is on the disk is it cut to its length.
void schreibeAmOrt(const dateisystem::AmOrt &datei, const QByteArray &bytes, ini::Kodierung kodierung)
{
    const QByteArray leer = kodierung == ini::Kodierung::Utf16Le ? QByteArray("\x20\x00", 2)
        : kodierung == ini::Kodierung::Utf16Be                   ? QByteArray("\x00\x20", 2)
                                                                 : QByteArray(" ");
    const auto blanks = [&](qint64 n) { return leer.repeated((n + leer.size() - 1) / leer.size()); };
    const qint64 ende = datei.laenge();
    if (ende < 0)
        return;
    qint64 laenge = ende;
    if (bytes.size() > laenge) {
        const QByteArray mehr = blanks(bytes.size() - laenge);
        if (!datei.schreibe(mehr, laenge))
            return;
        laenge += mehr.size();
    }
    if (!datei.schreibe(bytes + blanks(laenge - bytes.size()), 0) || !datei.aufPlatte())
        return;
    if (datei.kuerze(bytes.size()))
        datei.aufPlatte();
}

QByteArray liesBis(QFile &datei, qint64 hoechstens)
{
    // read(max) would reserve the whole limit for every three-line file.
    const qint64 groesse = datei.size();
    return groesse >= 0 && groesse <= hoechstens ? datei.readAll() : datei.read(hoechstens);
}

} // namespace

QString ohneNul(const QString &text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const QChar c : text)
        if (c != QChar(0))
            ergebnis.append(c);
    return ergebnis;
}

QString leseEintrag(const QString &pfad, const QString &abschnitt, const QString &schluessel,
                    const QString &vorgabe)
{
    QString wert = vorgabe;
    QFile datei(pfad);
    if (QFileInfo(pfad).isFile() && datei.open(QIODevice::ReadOnly)) {
        const QString gefunden = ini::wert(ini::zerlege(liesBis(datei, MaxDateiGroesse)), abschnitt, schluessel);
        if (!gefunden.isNull())
            wert = gefunden;
    }
    return ohneNul(ini::stutze(wert.left(MaxWertLaenge)));
}

bool ini::beschreibbar(const QString &datei)
{
    const QFileInfo info(datei);
    // The owner's write bit counts too: root may write anything, and a file
    // marked read-only stays as the user left it whoever runs the game.
    return info.isFile() && info.isWritable() && (info.permissions() & QFileDevice::WriteOwner);
}

void schreibeEintrag(const QString &pfad, const QString &abschnitt, const QString &schluessel,
                     const QString &wert, int sperrWartezeitMs)
{
    if (QFileInfo::exists(pfad) && !ini::beschreibbar(pfad))
        return;
    const bool ersetzbar = dateisystem::verzeichnisBeschreibbar(QFileInfo(pfad).absolutePath());
    if (!ersetzbar && !QFileInfo::exists(pfad))
        return;

    // Nothing is written without the lock: a copy that keeps it too long
    // costs this one value, not the other copy's keys.
    const Dateisperre sperre(pfad, sperrWartezeitMs);
    if (!sperre.gesperrt())
        return;

    // Read through the locked file itself: the name may already lead to a newer one.
    QFile datei(pfad);
    const bool offen = sperre.handle() >= 0
        ? datei.open(sperre.handle(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)
        : datei.open(QIODevice::ReadOnly);
    if (!offen)
        return; // unreadable: never replace what we could not read
    const QByteArray alt = liesBis(datei, MaxDateiGroesse + 1);
    if (alt.size() > MaxDateiGroesse)
        return; // what was not read would be lost: the file stays whole
    datei.close();

    ini::Text text = ini::zerlege(alt);
    ini::setze(text, abschnitt, schluessel, einzeilig(wert));
    const QByteArray neu = ini::baue(text);

    if (ersetzbar) {
        ersetze(pfad, neu);
        return;
    }
    const dateisystem::AmOrt amOrt(pfad, sperre);
    if (amOrt.offen())
        schreibeAmOrt(amOrt, neu, text.kodierung);
}

bool ini::nimmtNeueDateien(const QString &verzeichnis)
{
    // QFileInfo::isWritable on a directory misses access lists and read-only
    // mounts; creating a file is the honest test.
    QTemporaryFile probe(QDir(verzeichnis).filePath(QStringLiteral(".wissolant-XXXXXX")));
    return probe.open();
}
