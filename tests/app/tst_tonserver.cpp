// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the game looks for a sound server before it loads the sound
// library: on a machine where none can answer, the library stays unloaded.

#include "KlangWarnungen.h"
#include "Klangspieler.h"
#include "PulseAusgabe.h"
#include "Ressource.h"
#include "Wav.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Umgebung = QMap<QByteArray, QString>;

Tonserversuche suche(const QString &wurzel, const Umgebung &umgebung, bool root)
{
    Tonserversuche s;
    s.umgebung = [umgebung](const char *name) { return umgebung.value(QByteArray(name)); };
    s.wurzel = wurzel;
    s.root = root;
    s.uid = root ? 0 : 1000;
    return s;
}

bool anlegen(const QString &wurzel, const QString &pfad, const QByteArray &inhalt = {})
{
    const QString voll = wurzel + pfad;
    if (!QDir().mkpath(QFileInfo(voll).path()))
        return false;
    QFile f(voll);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

bool pulseGeladen()
{
    QFile karte(QStringLiteral("/proc/self/maps"));
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("libpulse-simple");
}

} // namespace

class TstTonserver : public QObject
{
    Q_OBJECT

private slots:
    void denkbar_data();
    void denkbar();
    void ohneServerBleibtDieBibliothekUngeladen();
};

void TstTonserver::denkbar_data()
{
    QTest::addColumn<Umgebung>("umgebung");
    QTest::addColumn<QStringList>("dateien"); // "path" or "path=content"
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("erwartet");

    const Umgebung nutzer{{"HOME", "/home/ich"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}, {"DISPLAY", ":0"}};
    QTest::newRow("nichts da") << nutzer << QStringList{} << false << false;
    QTest::newRow("PULSE_SERVER") << Umgebung{{"PULSE_SERVER", "tcp:klang.example"}} << QStringList{} << true << true;
    QTest::newRow("PULSE_CLIENTCONFIG") << Umgebung{{"PULSE_CLIENTCONFIG", "/x.conf"}} << QStringList{} << true
                                        << true;
    QTest::newRow("Sockel des Nutzers") << nutzer << QStringList{"/run/user/1000/pulse/native"} << false << true;
    QTest::newRow("Sockel ohne XDG_RUNTIME_DIR")
        << Umgebung{{"HOME", "/home/ich"}} << QStringList{"/run/user/1000/pulse/native"} << false << true;
    QTest::newRow("Sockel des Systems") << Umgebung{} << QStringList{"/run/pulse/native"} << true << true;
    QTest::newRow("Sockel in /var/run") << Umgebung{} << QStringList{"/var/run/pulse/native"} << true << true;
    QTest::newRow("Sockel eines anderen Nutzers") << nutzer << QStringList{"/run/user/1001/pulse/native"} << false
                                                  << false;
    QTest::newRow("client.conf nennt Server")
        << nutzer << QStringList{"/etc/pulse/client.conf=; Kommentar\n  default-server = tcp:klang\n"} << false
        << true;
    QTest::newRow("client.conf nur auskommentiert")
        << nutzer << QStringList{"/etc/pulse/client.conf=; default-server =\n# default-server = x\n"} << false
        << false;
    QTest::newRow("client.conf ohne Wert") << nutzer << QStringList{"/etc/pulse/client.conf=default-server =\n"}
                                           << false << false;
    QTest::newRow("client.conf.d") << nutzer << QStringList{"/etc/pulse/client.conf.d/50-fern.conf=default-server=x\n"}
                                   << false << true;
    QTest::newRow("client.conf.d, aber nicht .conf")
        << nutzer << QStringList{"/etc/pulse/client.conf.d/50-fern.conf.alt=default-server=x\n"} << false << false;
    QTest::newRow("client.conf des Nutzers")
        << nutzer << QStringList{"/home/ich/.config/pulse/client.conf=default-server = unix:/tmp/s\n"} << false
        << true;
    QTest::newRow("XDG_CONFIG_HOME")
        << Umgebung{{"HOME", "/home/ich"}, {"XDG_CONFIG_HOME", "/konfig"}}
        << QStringList{"/konfig/pulse/client.conf=default-server = x\n"} << false << true;
    QTest::newRow("startet selbst einen") << nutzer << QStringList{"/usr/bin/pulseaudio"} << false << true;
    QTest::newRow("startet keinen für root") << nutzer << QStringList{"/usr/bin/pulseaudio"} << true << false;
    QTest::newRow("Anzeige auf anderem Rechner") << Umgebung{{"DISPLAY", "rechner:10.0"}} << QStringList{} << true
                                                 << true;
    QTest::newRow("Anzeige hier") << Umgebung{{"DISPLAY", ":1"}} << QStringList{} << true << false;
}

void TstTonserver::denkbar()
{
    QFETCH(Umgebung, umgebung);
    QFETCH(QStringList, dateien);
    QFETCH(bool, root);
    QFETCH(bool, erwartet);
    QTemporaryDir wurzel;
    QVERIFY(wurzel.isValid());
    for (const QString &d : std::as_const(dateien)) {
        const qsizetype gleich = d.indexOf(QLatin1Char('='));
        const QString pfad = gleich < 0 ? d : d.left(gleich);
        QVERIFY(anlegen(wurzel.path(), pfad, gleich < 0 ? QByteArray() : d.mid(gleich + 1).toUtf8()));
    }
    QCOMPARE(tonserverDenkbar(suche(wurzel.path(), umgebung, root)), erwartet);
}


// The whole way of a play: no server to be found, so one warning, silence,
// and the library never mapped into the process.
void TstTonserver::ohneServerBleibtDieBibliothekUngeladen()
{
    QTemporaryDir wurzel;
    QVERIFY(wurzel.isValid());
    QVERIFY(!pulseGeladen());
    KlangWarnungen warnungen;
    {
        Klangspieler spieler([] { return ressourcenBytes(QStringLiteral(":/klang/intro.wav")); },
                             pulseAusgabe("libpulse-simple.so.0", suche(wurzel.path(), {}, true)));
        spieler.abspielen();
        QTRY_COMPARE(warnungen.alle().size(), 1);
    }
    QVERIFY2(warnungen.alle().first().contains(QStringLiteral("kein Tonserver zu finden")),
             qPrintable(warnungen.alle().first()));
    QVERIFY(!pulseGeladen());
}

QTEST_MAIN(TstTonserver)
#include "tst_tonserver.moc"
