// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrivaterTonserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <signal.h>

namespace {

// Creates the file's directory first. It fails when that directory, the open or a complete write
// fails: a short write counts as failure.
bool schreiben(const QString &datei, const QByteArray &inhalt)
{
    if (!QDir().mkpath(QFileInfo(datei).path()))
        return false;
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

} // namespace

// Gives every child process home, runtime, config, state and data directories inside the temporary
// directory, so that servers find their configuration and put their sockets there. If the
// directory is invalid, starten reports it before anything runs.
PrivaterTonserver::PrivaterTonserver(Art art)
    : m_art(art)
{
    const QString d = m_dir.path();
    m_umgebung = QProcessEnvironment::systemEnvironment();
    m_umgebung.insert(QStringLiteral("HOME"), d);
    m_umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), d);
    m_umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), d + QLatin1String("/config"));
    m_umgebung.insert(QStringLiteral("XDG_STATE_HOME"), d + QLatin1String("/state"));
    m_umgebung.insert(QStringLiteral("XDG_DATA_HOME"), d + QLatin1String("/data"));
    m_umgebung.insert(QStringLiteral("PULSE_RUNTIME_PATH"), d + QLatin1String("/pulse"));
    // Drops what would lead a process to the session's bus, display or sound server.
    // pipewireStarten sets the bus address again, this time to its own bus.
    for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER",
                             "PULSE_CLIENTCONFIG", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR"})
        m_umgebung.remove(QLatin1String(name));
}

PrivaterTonserver::~PrivaterTonserver()
{
    // A copy with the recorder added, so the recorder is ended along with the servers.
    QList<QProcess *> alle = m_prozesse;
    if (m_rekorder)
        alle << m_rekorder;
    // Newest first: the recorder, then pipewire-pulse and wireplumber, then pipewire, and the bus
    // daemon last, so no server loses what it depends on while it shuts down.
    for (auto it = alle.rbegin(); it != alle.rend(); ++it) {
        QProcess *p = *it;
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            // A server a test stopped takes the signal once it runs again.
            ::kill(pid_t(p->processId()), SIGCONT);
            // After 5 s without an end it is killed, with another 5 s to finish.
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        // Every process is deleted, running or not; none has a Qt parent that would do it.
        delete p;
    }
}

QString PrivaterTonserver::sockel() const
{
    // pulseaudio's in a directory others may reach as well, for clients that
    // run as another user; pipewire-pulse's where it puts it by itself.
    return m_dir.filePath(m_art == Art::PulseAudio ? QStringLiteral("sockel/native") : QStringLiteral("pulse/native"));
}

// Compares only the file name, so "pipewire" never matches "pipewire-pulse". The first running
// match in start order wins. The recorder is not in m_prozesse, so "parec" always gives 0.
qint64 PrivaterTonserver::prozessId(const QString &programm) const
{
    for (const QProcess *p : m_prozesse)
        if (QFileInfo(p->program()).fileName() == programm && p->state() == QProcess::Running)
            return p->processId();
    return 0;
}

QByteArray PrivaterTonserver::adresse() const
{
    return "unix:" + QFile::encodeName(sockel());
}

QProcess *PrivaterTonserver::prozess(const QString &programm, const QStringList &argumente)
{
    // The environment is copied at this call, so only processes started after the bus address is
    // inserted see the private bus.
    auto *p = new QProcess;
    p->setProcessEnvironment(m_umgebung);
    p->setProcessChannelMode(QProcess::MergedChannels);
    // Into a file: a pipe nobody reads would stop a talkative server.
    p->setStandardOutputFile(m_dir.filePath(QFileInfo(programm).fileName() + QLatin1String(".log")));
    // The start is not checked here: callers use waitForStarted or warten. A failed process still
    // joins the list, so the destructor deletes it.
    p->start(programm, argumente);
    m_prozesse << p;
    return p;
}

// Gives one line per started process with at most the last 2000 bytes of its log; a log that
// cannot be opened is left out.
QString PrivaterTonserver::ausgabe() const
{
    QString text;
    for (const QProcess *p : m_prozesse) {
        QFile log(m_dir.filePath(QFileInfo(p->program()).fileName() + QLatin1String(".log")));
        if (log.open(QIODevice::ReadOnly))
            text += QFileInfo(p->program()).fileName() + QLatin1String(": ")
                    + QString::fromLocal8Bit(log.readAll().right(2000)).trimmed() + QLatin1Char('\n');
    }
    return text;
}

// Polls until `datei` exists or time runs out, and gives up at once if any started process has
// stopped. This needs at least one process in m_prozesse.
bool PrivaterTonserver::warten(const QString &datei, int zeitlimitMs) const
{
    QDeadlineTimer frist(zeitlimitMs);
    while (!QFileInfo::exists(datei) && !frist.hasExpired()) {
        for (QProcess *p : m_prozesse)
            if (p->state() == QProcess::NotRunning)
                return false;
        // Used as a 50 ms sleep that ends early if the last process exits.
        m_prozesse.last()->waitForFinished(50);
    }
    // Checked once more, so a file that appears just at the deadline still counts.
    return QFileInfo::exists(datei);
}

QString PrivaterTonserver::starten()
{
    if (!m_dir.isValid())
        return QStringLiteral("no temporary directory");
    return m_art == Art::PulseAudio ? pulseaudioStarten() : pipewireStarten();
}

QString PrivaterTonserver::pulseaudioStarten()
{
    // Empty from findExecutable means not on PATH; the answer names the package to install.
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty())
        return QStringLiteral("pulseaudio is not installed (Debian: pulseaudio)");
    // Group and others may read and enter the directory, so clients running as another user reach
    // the socket in "sockel".
    QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ReadOther | QFile::ExeOther
                                            | QFile::ReadGroup | QFile::ExeGroup);
    QDir(m_dir.path()).mkpath(QStringLiteral("sockel"));
    // -n skips the default script, so the only modules are the null sink and the native protocol
    // on the private socket with anonymous access.
    QProcess *server = prozess(pulseaudio,
                               {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
                                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                                QStringLiteral("--log-target=stderr"), QStringLiteral("--log-level=error"),
                                QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=wissolant_test"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + sockel()});
    if (!server->waitForStarted(5000))
        return QStringLiteral("pulseaudio does not start: ") + server->errorString();
    if (!warten(sockel(), 20000))
        return QStringLiteral("the private pulseaudio server did not come up: ") + ausgabe();
    return {};
}

QString PrivaterTonserver::pipewireStarten()
{
    QStringList programme;
    // All five programs are looked up before anything starts; the first one missing is named.
    // Their order fixes the indices used below.
    for (const char *name : {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "pactl"}) {
        programme << QStandardPaths::findExecutable(QLatin1String(name));
        if (programme.last().isEmpty())
            return QStringLiteral("%1 is not installed (Debian: dbus-daemon, pipewire, wireplumber, "
                                  "pipewire-pulse, pulseaudio-utils)")
                .arg(QLatin1String(name));
    }
    // No devices: a session manager of its own would otherwise open the
    // machine's sound cards behind the session's back.
    const QString konfig = m_dir.filePath(QStringLiteral("config/wireplumber/"));
    // XDG_CONFIG_HOME is d/config, so the session manager reads these files from there.
    if (!schreiben(konfig + QLatin1String("main.lua.d/51-ohne-geraete.lua"),
                   "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n")
        || !schreiben(konfig + QLatin1String("bluetooth.lua.d/51-ohne-geraete.lua"), "bluez_monitor.enabled = false\n"))
        return QStringLiteral("cannot write the session manager's configuration");

    const QString bus = m_dir.filePath(QStringLiteral("bus"));
    QProcess *busdienst = prozess(programme[0], {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                 QStringLiteral("--nopidfile"),
                                                 QStringLiteral("--address=unix:path=") + bus});
    // The bus counts as up once its socket file exists.
    if (!busdienst->waitForStarted(5000) || !warten(bus, 20000))
        return QStringLiteral("no session bus of its own: ") + ausgabe();
    // Set after the bus daemon starts and before pipewire, so the daemon runs without it and every
    // later process gets it.
    m_umgebung.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + bus);

    prozess(programme[1], {});
    // pipewire's socket appears in XDG_RUNTIME_DIR, which is the temporary directory.
    if (!warten(m_dir.filePath(QStringLiteral("pipewire-0")), 20000))
        return QStringLiteral("pipewire did not come up: ") + ausgabe();
    prozess(programme[2], {});
    // Only the pulse socket is awaited; warten still fails early if wireplumber has already
    // exited.
    prozess(programme[3], {});
    if (!warten(sockel(), 20000))
        return QStringLiteral("pipewire-pulse did not come up: ") + ausgabe();

    // Runs pactl to the end against the private server. Empty on exit code 0, else its output and
    // error string. It never joins m_prozesse.
    const auto pactl = [&](const QStringList &argumente) {
        QProcess p;
        p.setProcessEnvironment(m_umgebung);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programme[4], QStringList{QStringLiteral("--server=") + QString::fromLocal8Bit(adresse())} + argumente);
        const bool ok = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return ok ? QString() : QString::fromLocal8Bit(p.readAll()).trimmed() + p.errorString();
    };
    if (const QString f = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                 QStringLiteral("sink_name=wissolant_test")});
        !f.isEmpty())
        return QStringLiteral("no null sink: ") + f;
    // Taken only once the session manager is up, which keeps the defaults.
    QDeadlineTimer frist(20000);
    QString f;
    // Retries every 100 ms for up to 20 s; between tries it waits on pipewire-pulse, the last
    // process started.
    while (!(f = pactl({QStringLiteral("set-default-sink"), QStringLiteral("wissolant_test")})).isEmpty()
           && !frist.hasExpired())
        m_prozesse.last()->waitForFinished(100);
    if (!f.isEmpty())
        return QStringLiteral("null sink not the default: ") + f + QLatin1Char('\n') + ausgabe();
    return {};
}

QString PrivaterTonserver::aufnehmen(int rate)
{
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (parec.isEmpty())
        return QStringLiteral("parec is not installed (Debian: pulseaudio-utils)");
    // Kept apart from m_prozesse, so warten, ausgabe and prozessId ignore the recorder; the
    // destructor still ends it.
    m_rekorder = new QProcess;
    m_rekorder->setProcessEnvironment(m_umgebung);
    // Samples go to a file and its messages to parec.log, so neither stalls for want of a reader.
    m_rekorder->setStandardOutputFile(m_dir.filePath(QStringLiteral("aufnahme.u8")));
    m_rekorder->setStandardErrorFile(m_dir.filePath(QStringLiteral("parec.log")));
    m_rekorder->start(parec, {QStringLiteral("--server=") + QString::fromLocal8Bit(adresse()),
                              QStringLiteral("--device=wissolant_test.monitor"), QStringLiteral("--raw"),
                              QStringLiteral("--format=u8"), QStringLiteral("--rate=%1").arg(rate),
                              QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    if (!m_rekorder->waitForStarted(5000))
        return QStringLiteral("parec does not start: ") + m_rekorder->errorString();
    // Recording runs once bytes come in; with PipeWire, once the session
    // manager has linked the recorder to the sink.
    if (!aufnehmenBis(rate / 10, 20000)) {
        QFile log(m_dir.filePath(QStringLiteral("parec.log")));
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("parec records nothing: ") + QString::fromLocal8Bit(log.readAll()).trimmed()
               + QLatin1Char('\n') + ausgabe();
    }
    return {};
}

qsizetype PrivaterTonserver::aufgenommen() const
{
    // A file that does not exist yet has size 0.
    return QFileInfo(m_dir.filePath(QStringLiteral("aufnahme.u8"))).size();
}

QByteArray PrivaterTonserver::aufnahme() const
{
    QFile f(m_dir.filePath(QStringLiteral("aufnahme.u8")));
    // The whole recording so far; empty if it cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool PrivaterTonserver::aufnehmenBis(qsizetype bytes, int zeitlimitMs)
{
    // Needs aufnehmen to have created the recorder. The loop stops early if the recorder ends.
    QDeadlineTimer frist(zeitlimitMs);
    while (aufgenommen() < bytes && !frist.hasExpired() && m_rekorder->state() == QProcess::Running)
        m_rekorder->waitForFinished(10); // a short wait, or the recorder's end
    // Decided by the file's size alone, whatever ended the loop.
    return aufgenommen() >= bytes;
}
