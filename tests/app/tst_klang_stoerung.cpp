// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A sound server that goes wrong never holds the game. Each case runs the
// game in a process of its own (its windows offscreen, its sound through the
// game's own player and libpulse) against a private sound server, does to
// that server what the case says at the moment it says, then leaves the
// splash and closes the main window as a player does. The main window must
// come at once, and the process must end within a second of its last
// window; it must end cleanly, too, as the player's thread is waited for
// before the libraries go.

#include "OffenesFenster.h"
#include "Bild.h"
#include "Ende.h"
#include "Handuhr.h"
#include "Hauptfenster.h"
#include "Intro.h"
#include "Klang.h"
#include "PrivaterTonserver.h"
#include "Programm.h"
#include "Start.h"
#include "Zufall.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

enum class Stoerung {
    Angehalten,      // SIGSTOP to the process that speaks to the game
    GraphAngehalten, // SIGSTOP to PipeWire itself, which does the playing
    Getoetet,        // SIGKILL
    SockelWeg,       // the server's socket file removed
    Schweiger,       // no server: a socket that takes the connection and never answers
};
enum class Zeitpunkt {
    VorDemStart,   // before the game starts
    BeimVerbinden, // as soon as the server has taken the game's connection
    ImKlang,       // `sekunden` into the clip as recorded
    BeimHalt,      // `sekunden` into the clip, just as the splash is left
};

constexpr int Rate = 8000; // of the recording, unsigned 8-bit mono
constexpr qint64 Frist = 1'000'000'000; // ns from the last window to the process's end

qint64 monotonNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

void melden(const QByteArray &zeile)
{
    std::fwrite(zeile.constData(), 1, size_t(zeile.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The game as Start::spielen() runs it, but with no pacing of the splash's
// dissolves or the closing window's rays, and taking its steps from the
// test: "weiter" clicks 'zum Spiel' once it is there, "schliessen" closes
// the main window as a window manager does for Alt+F4. It reports when its
// splash is up, how long the main window took, and when its last window
// went ("ende" and the monotonic clock), then ends as the game does.
int spielen(int argc, char **argv, const QString &einstellungen)
{
    QApplication app(argc, argv);
    Start::einrichten();
    UhrZufall zufall;
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    // The splash's seconds pass when the test says "weiter".
    FensterHanduhr fensteruhr;
    Programm programm(
        einstellungen, zufall, klang, Tempo::ungebremst(),
        [] {
            melden("ende " + QByteArray::number(monotonNs()));
            Programm::allesBeenden();
        },
        nullptr, &fensteruhr);
    QSocketNotifier befehle(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray gelesen;
    QObject::connect(&befehle, &QSocketNotifier::activated, [&] {
        char puffer[256];
        const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
        if (n <= 0) {
            befehle.setEnabled(false);
            return;
        }
        gelesen.append(puffer, n);
        for (qsizetype ende; (ende = gelesen.indexOf('\n')) >= 0;) {
            const QByteArray befehl = gelesen.left(ende);
            gelesen.remove(0, ende + 1);
            if (befehl == "weiter" && offenesFenster<Intro>()) {
                Intro *intro = offenesFenster<Intro>();
                auto *zumSpiel = intro->findChild<Bild *>(QStringLiteral("zumSpielBild"));
                while (zumSpiel->isHidden() && intro->introTakt() < 30)
                    fensteruhr.tick(Fensteruhr::Uhr::Zeitleiste);
                QElapsedTimer uhr;
                uhr.start();
                QTest::mouseClick(zumSpiel, Qt::LeftButton, {}, zumSpiel->rect().center());
                const bool da = offenesFenster<Hauptfenster>() && offenesFenster<Hauptfenster>()->isVisible();
                melden("hauptfenster " + QByteArray::number(da ? uhr.elapsed() : -1));
            } else if (befehl == "schliessen" && offenesFenster<Hauptfenster>()) {
                offenesFenster<Hauptfenster>()->close();
                // The closing window comes a turn of the event loop later;
                // its rays begin 10 ms after it is built, on the same clock.
                auto *bisZumAbspann = new QTimer(&app);
                QObject::connect(bisZumAbspann, &QTimer::timeout, [&programm, &fensteruhr, bisZumAbspann] {
                    if (!offenesFenster<Ende>())
                        return;
                    bisZumAbspann->deleteLater();
                    fensteruhr.vergehe(std::chrono::milliseconds(10));
                });
                bisZumAbspann->start(1);
            }
        }
    });
    programm.starten();
    melden("splash");
    return QApplication::exec();
}

// Whether the recording from byte `ab` on holds `sekunden` past its first
// sound; waits for it.
bool klangBis(PrivaterTonserver &s, qsizetype ab, double sekunden, int zeitlimitMs)
{
    constexpr qsizetype Fenster = Rate / 20;
    QDeadlineTimer frist(zeitlimitMs);
    qsizetype erstes = -1;
    qsizetype gesucht = ab;
    while (!frist.hasExpired()) {
        const QByteArray a = s.aufnahme();
        for (; erstes < 0 && gesucht + Fenster <= a.size(); gesucht += Fenster) {
            const auto [lo, hi] = std::minmax_element(a.begin() + gesucht, a.begin() + gesucht + Fenster,
                                                      [](char x, char y) { return uchar(x) < uchar(y); });
            if (uchar(*hi) - uchar(*lo) > 8)
                erstes = gesucht;
        }
        if (erstes >= 0 && a.size() >= erstes + qsizetype(sekunden * Rate))
            return true;
        s.aufnehmenBis(a.size() + Fenster, 200);
    }
    return false;
}

// The sockets a process holds.
int sockel(qint64 pid)
{
    int n = 0;
    const QDir fd(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &name : fd.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char ziel[64] = {};
        const ssize_t l = ::readlink(QFile::encodeName(fd.filePath(name)).constData(), ziel, sizeof ziel - 1);
        n += l > 0 && std::strncmp(ziel, "socket:", 7) == 0;
    }
    return n;
}

} // namespace

Q_DECLARE_METATYPE(PrivaterTonserver::Art)
Q_DECLARE_METATYPE(Stoerung)
Q_DECLARE_METATYPE(Zeitpunkt)

class TstKlangStoerung : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void spielEndetRechtzeitig_data();
    void spielEndetRechtzeitig();

private:
    // The rest of the line from the game that begins with `anfang`; waits.
    std::optional<QByteArray> zeile(QProcess &spiel, const QByteArray &anfang, int zeitlimitMs);

    QTemporaryDir m_dir;
    QByteArray m_ausgabe;
};

void TstKlangStoerung::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TstKlangStoerung::spielEndetRechtzeitig_data()
{
    using A = PrivaterTonserver::Art;
    using S = Stoerung;
    using Z = Zeitpunkt;
    QTest::addColumn<A>("art");
    QTest::addColumn<S>("stoerung");
    QTest::addColumn<Z>("zeitpunkt");
    QTest::addColumn<double>("sekunden");

    QTest::newRow("PulseAudio angehalten vor dem Start") << A::PulseAudio << S::Angehalten << Z::VorDemStart << 0.0;
    QTest::newRow("PulseAudio angehalten beim Verbinden") << A::PulseAudio << S::Angehalten << Z::BeimVerbinden << 0.0;
    QTest::newRow("PulseAudio angehalten 0,5 s im Klang") << A::PulseAudio << S::Angehalten << Z::ImKlang << 0.5;
    // What a player saw: the server stopped four seconds into the splash.
    QTest::newRow("PulseAudio angehalten 4 s im Klang") << A::PulseAudio << S::Angehalten << Z::ImKlang << 4.0;
    QTest::newRow("PulseAudio angehalten beim Halt") << A::PulseAudio << S::Angehalten << Z::BeimHalt << 2.0;
    QTest::newRow("PulseAudio getötet beim Verbinden") << A::PulseAudio << S::Getoetet << Z::BeimVerbinden << 0.0;
    QTest::newRow("PulseAudio getötet 4 s im Klang") << A::PulseAudio << S::Getoetet << Z::ImKlang << 4.0;
    QTest::newRow("PulseAudio getötet beim Halt") << A::PulseAudio << S::Getoetet << Z::BeimHalt << 2.0;
    QTest::newRow("PulseAudio ohne Sockel vor dem Start") << A::PulseAudio << S::SockelWeg << Z::VorDemStart << 0.0;
    QTest::newRow("PulseAudio ohne Sockel im Klang") << A::PulseAudio << S::SockelWeg << Z::ImKlang << 1.0;
    QTest::newRow("Sockel, der nie antwortet") << A::PulseAudio << S::Schweiger << Z::VorDemStart << 0.0;

    QTest::newRow("pipewire-pulse angehalten vor dem Start") << A::PipeWire << S::Angehalten << Z::VorDemStart << 0.0;
    QTest::newRow("pipewire-pulse angehalten 4 s im Klang") << A::PipeWire << S::Angehalten << Z::ImKlang << 4.0;
    QTest::newRow("pipewire-pulse angehalten beim Halt") << A::PipeWire << S::Angehalten << Z::BeimHalt << 2.0;
    QTest::newRow("pipewire angehalten 4 s im Klang") << A::PipeWire << S::GraphAngehalten << Z::ImKlang << 4.0;
    QTest::newRow("pipewire-pulse getötet 4 s im Klang") << A::PipeWire << S::Getoetet << Z::ImKlang << 4.0;
}

std::optional<QByteArray> TstKlangStoerung::zeile(QProcess &spiel, const QByteArray &anfang, int zeitlimitMs)
{
    QDeadlineTimer frist(zeitlimitMs);
    for (;;) {
        m_ausgabe += spiel.readAllStandardOutput();
        for (qsizetype ende; (ende = m_ausgabe.indexOf('\n')) >= 0;) {
            const QByteArray z = m_ausgabe.left(ende);
            m_ausgabe.remove(0, ende + 1);
            if (z.startsWith(anfang))
                return z.mid(anfang.size()).trimmed();
        }
        if (frist.hasExpired() || spiel.state() == QProcess::NotRunning)
            return std::nullopt;
        spiel.waitForReadyRead(int(qMax<qint64>(1, frist.remainingTime())));
    }
}

void TstKlangStoerung::spielEndetRechtzeitig()
{
    QFETCH(PrivaterTonserver::Art, art);
    QFETCH(Stoerung, stoerung);
    QFETCH(Zeitpunkt, zeitpunkt);
    QFETCH(double, sekunden);
    m_ausgabe.clear();

    PrivaterTonserver server(art);
    QByteArray adresse;
    int schweiger = -1;
    const auto zu = qScopeGuard([&] {
        if (schweiger >= 0)
            ::close(schweiger);
    });
    if (stoerung == Stoerung::Schweiger) {
        // Listening is enough: the system takes the connection on its behalf.
        const QByteArray pfad = QFile::encodeName(m_dir.filePath(QStringLiteral("schweiger")));
        QFile::remove(m_dir.filePath(QStringLiteral("schweiger")));
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        QVERIFY(size_t(pfad.size()) < sizeof a.sun_path);
        std::memcpy(a.sun_path, pfad.constData(), size_t(pfad.size()));
        schweiger = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(schweiger >= 0);
        QVERIFY(::bind(schweiger, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0);
        QVERIFY(::listen(schweiger, 16) == 0);
        adresse = "unix:" + pfad;
    } else {
        const QString grund = server.starten();
        if (!grund.isEmpty())
            QSKIP(qPrintable(grund));
        const QString rekorder = server.aufnehmen(Rate);
        QVERIFY2(rekorder.isEmpty(), qPrintable(rekorder));
        adresse = server.adresse();
    }
    const QString programm = art == PrivaterTonserver::Art::PulseAudio ? QStringLiteral("pulseaudio")
                             : stoerung == Stoerung::GraphAngehalten  ? QStringLiteral("pipewire")
                                                                      : QStringLiteral("pipewire-pulse");
    const qint64 pid = server.prozessId(programm);
    QVERIFY(stoerung == Stoerung::Schweiger || pid > 0);
    const auto stoeren = [&] {
        switch (stoerung) {
        case Stoerung::Angehalten:
        case Stoerung::GraphAngehalten:
            ::kill(pid_t(pid), SIGSTOP);
            break;
        case Stoerung::Getoetet:
            ::kill(pid_t(pid), SIGKILL);
            break;
        case Stoerung::SockelWeg:
            QFile::remove(server.sockel());
            break;
        case Stoerung::Schweiger:
            break;
        }
    };
    // However the case ends, the server runs again to be ended.
    const auto weiter = qScopeGuard([&] {
        if (pid > 0)
            ::kill(pid_t(pid), SIGCONT);
    });

    if (zeitpunkt == Zeitpunkt::VorDemStart)
        stoeren();
    const qsizetype start = server.aufgenommen();
    const int sockelVorher = pid > 0 ? sockel(pid) : 0;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(adresse));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess spiel;
    spiel.setProcessEnvironment(env);
    spiel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    spiel.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--spiel"), m_dir.filePath(QStringLiteral("Wissolant.wso"))});
    const auto beenden = qScopeGuard([&] {
        if (spiel.state() != QProcess::NotRunning) {
            spiel.kill();
            spiel.waitForFinished(5000);
        }
    });
    QVERIFY(zeile(spiel, "splash", 20000));

    if (zeitpunkt == Zeitpunkt::BeimVerbinden) {
        QDeadlineTimer frist(20000);
        while (sockel(pid) <= sockelVorher && !frist.hasExpired())
            spiel.waitForFinished(1);
        QVERIFY2(sockel(pid) > sockelVorher, "the game never connected");
        stoeren();
    }
    if (zeitpunkt == Zeitpunkt::ImKlang || zeitpunkt == Zeitpunkt::BeimHalt)
        QVERIFY2(klangBis(server, start, sekunden, 30000), "the clip is not heard");
    if (zeitpunkt == Zeitpunkt::ImKlang)
        stoeren();

    spiel.write("weiter\n");
    if (zeitpunkt == Zeitpunkt::BeimHalt)
        stoeren();
    const std::optional<QByteArray> hauptfenster = zeile(spiel, "hauptfenster ", 20000);
    QVERIFY2(hauptfenster, "no main window");
    const int bisHauptfenster = hauptfenster->toInt();
    spiel.write("schliessen\n");
    const std::optional<QByteArray> ende = zeile(spiel, "ende ", 20000);
    QVERIFY2(ende, qPrintable(QStringLiteral("the closing window never ended; the game %1")
                                  .arg(spiel.state() == QProcess::Running ? QStringLiteral("runs on")
                                       : spiel.exitStatus() == QProcess::CrashExit
                                           ? QStringLiteral("crashed (%1)").arg(spiel.exitCode())
                                           : QStringLiteral("ended with %1").arg(spiel.exitCode()))));
    QVERIFY(spiel.state() == QProcess::NotRunning || spiel.waitForFinished(120000));
    const double bisEnde = double(monotonNs() - ende->toLongLong()) / 1e6;
    qInfo("main window after %d ms; process ended %.0f ms after its last window", bisHauptfenster, bisEnde);

    QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(spiel.exitCode(), 0);
    QVERIFY2(bisHauptfenster >= 0 && bisHauptfenster < 1000, qPrintable(QString::number(bisHauptfenster)));
    QVERIFY2(bisEnde < Frist / 1e6, qPrintable(QString::number(bisEnde)));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--spiel") == 0)
        return spielen(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TstKlangStoerung tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_klang_stoerung.moc"
