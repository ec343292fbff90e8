// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the settings file: any bytes as file content, any
// value written into it. What must hold for every input:
//  - a value read is at most 999 characters and holds no NUL;
//  - after schreibeEintrag(key, v), reading the key gives v as the file can
//    keep it (one line, spaces at the ends and one pair of quotes dropped);
//  - the other keys of the section, and the same key of another section,
//    keep their values.
#include "IniDatei.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstdio>

namespace {

const QString &ordner()
{
    // RAM-backed where there is one: every input is written to disk twice.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/wso-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/wso-fuzz-XXXXXX"));
    static const QString pfad = dir.path();
    return pfad;
}

void pruefe(bool ok, const char *was, const QString &a = {}, const QString &b = {})
{
    if (ok)
        return;
    std::fprintf(stderr, "verletzt: %s\n  gelesen:  [%s]\n  erwartet: [%s]\n", was,
                 a.toUtf8().constData(), b.toUtf8().constData());
    std::abort();
}

QString gelesen(const QString &datei, const QString &abschnitt, const QString &schluessel)
{
    const QString wert = leseEintrag(datei, abschnitt, schluessel, QStringLiteral("<fehlt>"));
    pruefe(wert.size() <= 999, "value longer than 999 characters", wert.left(80));
    pruefe(!wert.contains(QChar(0)), "NUL in a value read", wert.left(80));
    return wert;
}

// Blank space at the ends of names and values: ASCII white space and Ctrl-Z.
QString ohneRand(const QString &v)
{
    const auto leer = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == QChar(0x1A); };
    qsizetype von = 0, bis = v.size();
    while (von < bis && leer(v[von]))
        ++von;
    while (bis > von && leer(v[bis - 1]))
        --bis;
    return v.mid(von, bis - von);
}

// The value as reading gives it back after it was written.
QString wieGespeichert(QString v)
{
    v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    v.remove(QChar(0));
    v = ohneRand(v);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return ohneRand(v.left(999));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    static const QString abschnitte[] = {QStringLiteral("Wissolant"), QStringLiteral("wISSOLANT"),
                                         QStringLiteral("Neu")};
    static const QString schluessel[] = {QStringLiteral("Nr"), QStringLiteral("Nr1"), QStringLiteral("Nr2"),
                                         QStringLiteral("nr1"), QStringLiteral("Name mit Leerzeichen")};
    static const QString datei = ordner() + QStringLiteral("/Wissolant.wso");

    FuzzedDataProvider fdp(daten, groesse);
    const QString &abschnitt = abschnitte[fdp.ConsumeIntegralInRange<size_t>(0, std::size(abschnitte) - 1)];
    const QString &ziel = schluessel[fdp.ConsumeIntegralInRange<size_t>(0, std::size(schluessel) - 1)];
    const std::string roh = fdp.ConsumeRandomLengthString(1200);
    const QString wert = QString::fromUtf8(roh.data(), qsizetype(roh.size()));
    const std::vector<uint8_t> inhalt = fdp.ConsumeRemainingBytes<uint8_t>();

    {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(inhalt.data()), qint64(inhalt.size()));
    }

    const QString anderer = abschnitt.compare(QStringLiteral("Neu"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("Wissolant")
        : QStringLiteral("Neu");
    QString vorher[std::size(schluessel)];
    QString vorherAnderer[std::size(schluessel)];
    for (size_t i = 0; i < std::size(schluessel); ++i) {
        vorher[i] = gelesen(datei, abschnitt, schluessel[i]);
        vorherAnderer[i] = gelesen(datei, anderer, schluessel[i]);
    }

    schreibeEintrag(datei, abschnitt, ziel, wert);

    pruefe(gelesen(datei, abschnitt, ziel) == wieGespeichert(wert), "written value reads back",
           gelesen(datei, abschnitt, ziel), wieGespeichert(wert));
    for (size_t i = 0; i < std::size(schluessel); ++i) {
        if (schluessel[i].compare(ziel, Qt::CaseInsensitive) != 0)
            pruefe(gelesen(datei, abschnitt, schluessel[i]) == vorher[i], "other key of the section kept",
                   gelesen(datei, abschnitt, schluessel[i]), vorher[i]);
        pruefe(gelesen(datei, anderer, schluessel[i]) == vorherAnderer[i], "key of another section kept",
               gelesen(datei, anderer, schluessel[i]), vorherAnderer[i]);
    }
    return 0;
}
