// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game finds its sound server: wherever libpulse finds one for any
// other program, as pulse-client.conf(5) and pulseaudio(1) describe it, and
// never by starting one. Each case announces a private PulseAudio server in
// one way and opens the game's output in a process of its own, with a home,
// configuration and runtime directory of its own and not as root (libpulse
// starts no server for root, which would hide such a start).

#include "PrivaterTonserver.h"
#include "PulseAusgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

struct Datei
{
    enum Art { Text, Programm, Verweis };
    QString pfad; // below the case's home
    QString inhalt; // for a link, where it points
    Art art = Text;
};
using Dateien = QList<Datei>;

// The player: opens the game's output once, as the game does, and says
// through its exit code whether a server answered.
int oeffnen()
{
    if (geteuid() == 0) {
        const passwd *niemand = getpwnam("nobody");
        if (!niemand || setgroups(0, nullptr) != 0 || setgid(niemand->pw_gid) != 0 || setuid(niemand->pw_uid) != 0) {
            std::fputs("cannot leave root\n", stderr);
            return 3;
        }
    }
    QString fehler;
    const auto ausgabe = pulseAusgabe()(WavFormat{1, 22050, 8}, std::stop_token(), &fehler);
    if (ausgabe)
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(fehler));
    return 1;
}

} // namespace

Q_DECLARE_METATYPE(Datei)
Q_DECLARE_METATYPE(Dateien)

class TstTonserver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gefunden_data();
    void gefunden();
    void cleanupTestCase();

private:
    // A display of its own, for a server announced there; empty if none.
    QString anzeige();

    std::unique_ptr<PrivaterTonserver> m_server;
    QString m_grund;
    QTemporaryDir m_faelle;
    std::unique_ptr<QProcess> m_x;
    QString m_anzeige;
    int m_fall = 0;
};

void TstTonserver::initTestCase()
{
    QVERIFY(m_faelle.isValid());
    // Each case's home lies in here, and belongs to the player.
    QVERIFY(QFile::setPermissions(m_faelle.path(), QFile::permissions(m_faelle.path()) | QFile::ExeOther
                                                       | QFile::ExeGroup));
    m_server = std::make_unique<PrivaterTonserver>(PrivaterTonserver::Art::PulseAudio);
    m_grund = m_server->starten();
}

void TstTonserver::gefunden_data()
{
    QTest::addColumn<QStringList>("umgebung"); // NAME=value
    QTest::addColumn<Dateien>("dateien");
    QTest::addColumn<bool>("aufX11"); // the server named on an X display's root window
    QTest::addColumn<bool>("erwartet");

    // {sockel}: the server's socket, {heim}: the case's home.
    const QString konf = QStringLiteral(".config/pulse/client.conf");
    const QString server = QStringLiteral("default-server = unix:{sockel}\n");
    QTest::newRow("PULSE_SERVER") << QStringList{"PULSE_SERVER=unix:{sockel}"} << Dateien{} << false << true;
    QTest::newRow("PULSE_SERVER, eine Liste")
        << QStringList{"PULSE_SERVER=unix:{heim}/niemand unix:{sockel}"} << Dateien{} << false << true;
    QTest::newRow("client.conf") << QStringList{} << Dateien{{konf, server}} << false << true;
    // A client.conf.d is read beside the client.conf that is read: the
    // player's own beside the player's own client.conf.
    QTest::newRow("client.conf.d") << QStringList{}
                                   << Dateien{{konf, "; leer\n"}, {".config/pulse/client.conf.d/50-spiel.conf", server}}
                                   << false << true;
    QTest::newRow("client.conf.d überstimmt client.conf")
        << QStringList{}
        << Dateien{{konf, "default-server = unix:{heim}/niemand\n"},
                   {".config/pulse/client.conf.d/50-spiel.conf", server}}
        << false << true;
    QTest::newRow("client.conf.d, aber nicht .conf")
        << QStringList{} << Dateien{{konf, "; leer\n"}, {".config/pulse/client.conf.d/50-spiel.conf.alt", server}}
        << false << false;
    QTest::newRow("PULSE_CLIENTCONFIG") << QStringList{"PULSE_CLIENTCONFIG={heim}/anders.conf"}
                                        << Dateien{{"anders.conf", server}} << false << true;
    QTest::newRow("auskommentiert") << QStringList{}
                                    << Dateien{{konf, "; default-server = unix:{sockel}\n# default-server = unix:{sockel}\n"}}
                                    << false << false;
    QTest::newRow("PULSE_RUNTIME_PATH") << QStringList{"PULSE_RUNTIME_PATH={heim}/laufzeit"}
                                        << Dateien{{"laufzeit/native", "{sockel}", Datei::Verweis}} << false << true;
    QTest::newRow("XDG_RUNTIME_DIR") << QStringList{"XDG_RUNTIME_DIR={heim}/xdg"}
                                     << Dateien{{"xdg/pulse/native", "{sockel}", Datei::Verweis}} << false << true;
    // A session reached over ssh names its server on its X display.
    QTest::newRow("X-Anzeige einer ssh-Sitzung")
        << QStringList{"SSH_CONNECTION=192.0.2.1 50000 192.0.2.2 22"} << Dateien{} << true << true;
    QTest::newRow("kein Server") << QStringList{} << Dateien{} << false << false;
    QTest::newRow("kein Server, selbst starten erlaubt")
        << QStringList{}
        << Dateien{{konf, "autospawn = yes\ndaemon-binary = {heim}/starte\n"},
                   {"starte", "#!/bin/sh\ntouch {heim}/gestartet\n", Datei::Programm}}
        << false << false;
}

void TstTonserver::gefunden()
{
    QFETCH(QStringList, umgebung);
    QFETCH(Dateien, dateien);
    QFETCH(bool, aufX11);
    QFETCH(bool, erwartet);
    if (!m_grund.isEmpty())
        QSKIP(qPrintable(m_grund));
    if (!erwartet && (QFileInfo::exists(QStringLiteral("/run/pulse/native"))
                      || QFileInfo::exists(QStringLiteral("/var/run/pulse/native"))))
        QSKIP("a system-wide PulseAudio server runs here");

    const QString heim = m_faelle.filePath(QString::number(++m_fall));
    const auto einsetzen = [&](QString text) {
        return text.replace(QLatin1String("{sockel}"), m_server->sockel()).replace(QLatin1String("{heim}"), heim);
    };
    // Every directory private to the player, as libpulse wants its own.
    QVERIFY(QDir().mkpath(heim + QLatin1String("/leer")));
    for (const Datei &d : std::as_const(dateien)) {
        const QString pfad = heim + QLatin1Char('/') + d.pfad;
        QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
        if (d.art == Datei::Verweis) {
            QVERIFY(QFile::link(einsetzen(d.inhalt), pfad));
            continue;
        }
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(einsetzen(d.inhalt).toUtf8());
        f.close();
        if (d.art == Datei::Programm)
            QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }
    QProcess ordnen;
    if (geteuid() == 0) {
        // The player runs as nobody; its files are its own.
        ordnen.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody:"), heim});
        QVERIFY(ordnen.waitForFinished(10000) && ordnen.exitCode() == 0);
    }
    QCOMPARE(QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("go-rwx"), heim}), 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_RUNTIME_PATH", "PULSE_COOKIE", "DISPLAY",
                             "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "DBUS_SESSION_BUS_ADDRESS", "SSH_CONNECTION"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("HOME"), heim);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim + QLatin1String("/leer"));
    for (const QString &eintrag : std::as_const(umgebung)) {
        const qsizetype gleich = eintrag.indexOf(QLatin1Char('='));
        env.insert(eintrag.left(gleich), einsetzen(eintrag.mid(gleich + 1)));
    }
    if (aufX11) {
        const QString x = anzeige();
        if (x.isEmpty())
            QSKIP("Xvfb or xprop is not installed (Debian: xvfb, x11-utils)");
        env.insert(QStringLiteral("DISPLAY"), x);
    }

    QProcess spieler;
    spieler.setProcessEnvironment(env);
    spieler.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--oeffnen")});
    QVERIFY(spieler.waitForFinished(60000));
    const QString fehler = QString::fromLocal8Bit(spieler.readAllStandardError()).trimmed();
    QVERIFY2(spieler.exitStatus() == QProcess::NormalExit && spieler.exitCode() <= 1, qPrintable(fehler));
    QVERIFY2((spieler.exitCode() == 0) == erwartet, qPrintable(fehler));
    if (!erwartet)
        QVERIFY2(fehler.contains(QStringLiteral("kein Tonserver")), qPrintable(fehler));
    // libpulse was never allowed to start a server of its own.
    QVERIFY(!QFileInfo::exists(heim + QLatin1String("/gestartet")));
}

QString TstTonserver::anzeige()
{
    if (!m_anzeige.isEmpty())
        return m_anzeige;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (xvfb.isEmpty() || xprop.isEmpty())
        return {};
    // Xvfb picks a free display itself and names it on its output.
    m_x = std::make_unique<QProcess>();
    // -noreset: the name set on it outlasts the setter's connection.
    m_x->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QDeadlineTimer frist(20000);
    QByteArray nummer;
    while (!nummer.endsWith('\n') && m_x->state() != QProcess::NotRunning && !frist.hasExpired()) {
        m_x->waitForReadyRead(100);
        nummer += m_x->readAllStandardOutput();
    }
    if (!nummer.endsWith('\n'))
        return {};
    const QString x = QLatin1Char(':') + QString::fromLatin1(nummer.trimmed());
    const int rc = QProcess::execute(xprop, {QStringLiteral("-display"), x, QStringLiteral("-root"),
                                             QStringLiteral("-f"), QStringLiteral("PULSE_SERVER"), QStringLiteral("8s"),
                                             QStringLiteral("-set"), QStringLiteral("PULSE_SERVER"),
                                             QString::fromLocal8Bit(m_server->adresse())});
    if (rc != 0)
        return {};
    return m_anzeige = x;
}

void TstTonserver::cleanupTestCase()
{
    if (m_x) {
        m_x->terminate();
        m_x->waitForFinished(5000);
    }
    m_server.reset();
}

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--oeffnen") == 0)
        return oeffnen();
    QCoreApplication app(argc, argv);
    TstTonserver tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_tonserver.moc"
