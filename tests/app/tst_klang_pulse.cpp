// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sound path: the game's Soundeffekt plays the compiled-in clip to a
// private PulseAudio server with a null sink, and parec records that sink's
// monitor. The recording must carry the clip, about as long as the clip, and
// fall silent soon after anhalten().

#include "Klang.h"
#include "KlangWarnungen.h"
#include "Klangspieler.h"
#include "PulseAusgabe.h"
#include "Ressource.h"
#include "Wav.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Rate = 8000; // of the recording; plenty to tell sound from silence
constexpr int FensterMs = 50;
constexpr int Fenster = Rate * FensterMs / 1000;

// Peak-to-peak of each 50 ms window of unsigned 8-bit mono.
QList<int> ausschlaege(QByteArrayView u8, qsizetype von, qsizetype bis)
{
    QList<int> a;
    for (qsizetype s = von; s + Fenster <= bis; s += Fenster) {
        int lo = 255, hi = 0;
        for (qsizetype i = s; i < s + Fenster; ++i) {
            const int v = static_cast<unsigned char>(u8[i]);
            lo = qMin(lo, v);
            hi = qMax(hi, v);
        }
        a << hi - lo;
    }
    return a;
}

bool laut(int ausschlag)
{
    return ausschlag > 8;
}


} // namespace

class TstKlangPulse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ohneBibliothekStumm();
    void ohneServerStumm();
    void ganzerKlang();
    void anhaltenWirdStill();
    void cleanupTestCase();

private:
    // Starts the private server and the recorder once; empty on success,
    // else why they cannot run here.
    QString serverStarten();
    qsizetype aufgenommen() const { return m_aufnahme.size(); }
    // Waits until the recording holds `bytes` bytes.
    bool aufnehmenBis(qsizetype bytes, int zeitlimitMs);

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_rekorder;
    QByteArray m_aufnahme;
    bool m_gestartet = false;
    QString m_grund;
    QByteArray m_socket;
};

void TstKlangPulse::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_socket = QFile::encodeName(m_dir.filePath(QStringLiteral("pulse.sock")));
    // Only the private server: never the desktop session's sound.
    qputenv("PULSE_SERVER", "unix:" + m_socket);
}

void TstKlangPulse::ohneBibliothekStumm()
{
    KlangWarnungen warnungen;
    {
        Klangspieler spieler([] { return ressourcenBytes(QStringLiteral(":/klang/intro.wav")); },
                             pulseAusgabe("libwissolant-gibt-es-nicht.so.0"));
        spieler.abspielen();
        QTRY_COMPARE(warnungen.alle().size(), 1);
        spieler.abspielen();
        spieler.anhalten();
    }
    QCOMPARE(warnungen.alle().size(), 1);
    QVERIFY2(warnungen.alle().first().contains(QStringLiteral("libwissolant-gibt-es-nicht")),
             qPrintable(warnungen.alle().first()));
}

void TstKlangPulse::ohneServerStumm()
{
    const QByteArray vorher = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_dir.filePath(QStringLiteral("niemand.sock"))));
    KlangWarnungen warnungen;
    {
        Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
        klang.abspielen();
        QTRY_COMPARE(warnungen.alle().size(), 1);
    }
    qputenv("PULSE_SERVER", vorher);
    QCOMPARE(warnungen.alle().size(), 1);
    QVERIFY2(warnungen.alle().first().contains(QStringLiteral("Tonserver")), qPrintable(warnungen.alle().first()));
}

QString TstKlangPulse::serverStarten()
{
    if (m_gestartet || !m_grund.isEmpty())
        return m_grund;
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (pulseaudio.isEmpty() || parec.isEmpty())
        return m_grund = QStringLiteral("pulseaudio or parec is not installed (Debian: pulseaudio, pulseaudio-utils)");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("pulse")));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(pulseaudio, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                QStringLiteral("--system=false"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("--disallow-exit"), QStringLiteral("--log-target=stderr"),
                                QStringLiteral("--log-level=error"),
                                QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=wissolant_test"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=")
                                    + QFile::decodeName(m_socket)});
    if (!m_server.waitForStarted(5000))
        return m_grund = QStringLiteral("pulseaudio does not start: ") + m_server.errorString();
    QDeadlineTimer frist(15000);
    while (!QFileInfo::exists(QFile::decodeName(m_socket)) && m_server.state() == QProcess::Running
           && !frist.hasExpired())
        m_server.waitForFinished(50);
    if (!QFileInfo::exists(QFile::decodeName(m_socket)))
        return m_grund = QStringLiteral("the private pulseaudio server did not come up: ")
                         + QString::fromLocal8Bit(m_server.readAll()).trimmed();

    connect(&m_rekorder, &QProcess::readyReadStandardOutput, this,
            [this] { m_aufnahme += m_rekorder.readAllStandardOutput(); });
    m_rekorder.setProcessEnvironment(env);
    m_rekorder.start(parec, {QStringLiteral("--server=unix:") + QFile::decodeName(m_socket),
                             QStringLiteral("--device=wissolant_test.monitor"), QStringLiteral("--raw"),
                             QStringLiteral("--format=u8"), QStringLiteral("--rate=%1").arg(Rate),
                             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    if (!m_rekorder.waitForStarted(5000))
        return m_grund = QStringLiteral("parec does not start: ") + m_rekorder.errorString();
    // Recording runs once bytes come in.
    if (!aufnehmenBis(Rate / 10, 10000))
        return m_grund = QStringLiteral("parec records nothing: ")
                         + QString::fromLocal8Bit(m_rekorder.readAllStandardError()).trimmed();
    m_gestartet = true;
    return {};
}

bool TstKlangPulse::aufnehmenBis(qsizetype bytes, int zeitlimitMs)
{
    QDeadlineTimer frist(zeitlimitMs);
    while (aufgenommen() < bytes && !frist.hasExpired() && m_rekorder.state() == QProcess::Running)
        m_rekorder.waitForReadyRead(100);
    m_aufnahme += m_rekorder.readAllStandardOutput();
    return aufgenommen() >= bytes;
}

void TstKlangPulse::ganzerKlang()
{
    if (const QString grund = serverStarten(); !grund.isEmpty())
        QSKIP(qPrintable(grund));
    const std::optional<Wav> clip = liesWav(ressourcenBytes(QStringLiteral(":/klang/intro.wav")));
    QVERIFY(clip);
    const double clipSekunden = double(clip->laenge) / clip->format.bytesProSekunde();

    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    const qsizetype start = aufgenommen();
    klang.abspielen();
    QVERIFY(aufnehmenBis(start + qsizetype((clipSekunden + 2.5) * Rate), 60000));

    const QList<int> a = ausschlaege(m_aufnahme, start, aufgenommen());
    const auto erstesLautes = std::find_if(a.begin(), a.end(), laut);
    QVERIFY2(erstesLautes != a.end(), "the recording is silent");
    const qsizetype erstes = erstesLautes - a.begin();
    const auto letztes = std::find_if(a.rbegin(), a.rend(), laut);
    const qsizetype letzter = a.size() - 1 - (letztes - a.rbegin());
    const double dauer = double(letzter - erstes + 1) * FensterMs / 1000;
    qInfo("clip %.2f s, heard %.2f s, from %.2f s after abspielen()", clipSekunden, dauer,
          double(erstes) * FensterMs / 1000);
    // The clip's first and last 50 ms are quiet; playback may eat a little more.
    QVERIFY2(dauer > clipSekunden - 0.6 && dauer < clipSekunden + 0.3, qPrintable(QString::number(dauer)));
    QVERIFY(double(erstes) * FensterMs / 1000 < 1.0);
    // Sound all the way: no gap longer than the clip's own quiet moments.
    int stilleFenster = 0;
    for (qsizetype i = erstes; i <= letzter; ++i)
        stilleFenster += !laut(a[i]);
    QVERIFY2(stilleFenster <= 4, qPrintable(QString::number(stilleFenster)));
}

void TstKlangPulse::anhaltenWirdStill()
{
    if (const QString grund = serverStarten(); !grund.isEmpty())
        QSKIP(qPrintable(grund));
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    const qsizetype start = aufgenommen();
    klang.abspielen();
    QVERIFY(aufnehmenBis(start + 2 * Rate, 20000));
    const qsizetype halt = aufgenommen();
    klang.anhalten();
    QVERIFY(aufnehmenBis(halt + 2 * Rate, 20000));

    const QList<int> vorher = ausschlaege(m_aufnahme, halt - Rate / 2, halt);
    QVERIFY2(std::all_of(vorher.begin(), vorher.end(), laut), "not playing before anhalten()");
    // Within 400 ms: a piece being written, the server's short buffer and
    // the recorder's own latency.
    const QList<int> danach = ausschlaege(m_aufnahme, halt + Rate * 4 / 10, aufgenommen());
    QVERIFY2(std::none_of(danach.begin(), danach.end(), laut), "still sounding after anhalten()");
    const QList<int> alles = ausschlaege(m_aufnahme, halt, aufgenommen());
    const qsizetype nachklang = std::find_if_not(alles.begin(), alles.end(), laut) - alles.begin();
    qInfo("silent %d ms after anhalten()", int(nachklang * FensterMs));
}

void TstKlangPulse::cleanupTestCase()
{
    for (QProcess *p : {&m_rekorder, &m_server}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TstKlangPulse)
#include "tst_klang_pulse.moc"
