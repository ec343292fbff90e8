// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sound path: the game's Soundeffekt plays the compiled-in clip to a
// private sound server with a null sink, a real PulseAudio server and
// PipeWire's pipewire-pulse in turn, and parec records that sink. The
// recording must carry the whole clip without a gap, and fall silent soon
// after anhalten().

#include "Klang.h"
#include "KlangWarnungen.h"
#include "Klangspieler.h"
#include "PrivaterTonserver.h"
#include "PulseAusgabe.h"
#include "Ressource.h"
#include "Wav.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

Q_DECLARE_METATYPE(PrivaterTonserver::Art)

namespace {

constexpr int Rate = 8000; // of the recording; plenty to tell sound from silence

// Peak-to-peak of each window of `ms` of unsigned 8-bit mono.
QList<int> ausschlaege(QByteArrayView u8, qsizetype von, qsizetype bis, int ms)
{
    const qsizetype fenster = Rate * ms / 1000;
    QList<int> a;
    bis = qMin(bis, u8.size());
    for (qsizetype s = qMax<qsizetype>(von, 0); s + fenster <= bis; s += fenster) {
        int lo = 255, hi = 0;
        for (qsizetype i = s; i < s + fenster; ++i) {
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

// Holds this whole process for `ms`, as a machine that is busy with other
// work holds back a program now and then; the sound server and the
// recorder, processes of their own, run on. The process cannot resume
// itself, so a child of its own does.
bool anhalten(int ms)
{
    const pid_t ich = getpid();
    const pid_t kind = fork();
    if (kind < 0)
        return false;
    if (kind == 0) {
        // Only what is safe in the child of a process with threads.
        kill(ich, SIGSTOP);
        const timespec pause{ms / 1000, long(ms % 1000) * 1'000'000};
        nanosleep(&pause, nullptr);
        kill(ich, SIGCONT);
        _exit(0);
    }
    // Stopped in here, and resumed; then the child is collected.
    int status = 0;
    return waitpid(kind, &status, 0) == kind;
}

// Where the clip sounds in a recording of 50 ms windows: from the first to
// the last of the windows that begin or end a quarter of a second of sound.
// A lone loud window does not count: PipeWire's null sink can click once as
// a stream joins, before the clip's own quiet first tenth of a second.
struct Klangbereich
{
    qsizetype erstes = -1, letztes = -1; // windows, both included; -1: none

    explicit Klangbereich(const QList<int> &a)
    {
        constexpr qsizetype Lauf = 5;
        const auto laufAb = [&](qsizetype i) {
            return i + Lauf <= a.size() && std::all_of(a.begin() + i, a.begin() + i + Lauf, laut);
        };
        for (qsizetype i = 0; i < a.size() && erstes < 0; ++i)
            if (laufAb(i))
                erstes = i;
        for (qsizetype i = a.size() - Lauf; i >= 0 && letztes < 0; --i)
            if (laufAb(i))
                letztes = i + Lauf - 1;
    }
    bool da() const { return erstes >= 0; }
    double sekunden(qsizetype fenster) const { return double(fenster) * 0.05; }
};

// The silent windows within the clip, and where they begin, in seconds from
// its start.
QStringList stillePausen(const QList<int> &a)
{
    const Klangbereich klang(a);
    QStringList stellen;
    for (qsizetype i = klang.erstes; klang.da() && i <= klang.letztes; ++i)
        if (!laut(a[i]))
            stellen << QString::number(klang.sekunden(i - klang.erstes), 'f', 2);
    return stellen;
}

} // namespace

class TstKlangPulse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ohneBibliothekStumm();
    void ohneServerStumm();
    void ganzerKlang_data();
    void ganzerKlang();
    void pauseUndHalt_data();
    void pauseUndHalt();
    void cleanupTestCase();

private:
    void server_data();
    // The private server of that kind, started and recording; null (and
    // *grund set) where it cannot run here.
    PrivaterTonserver *server(PrivaterTonserver::Art art, QString *grund);

    QTemporaryDir m_dir;
    std::map<PrivaterTonserver::Art, std::unique_ptr<PrivaterTonserver>> m_server;
    std::map<PrivaterTonserver::Art, QString> m_grund;
};

void TstKlangPulse::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Nothing reaches the session's sound: every case names its server.
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_dir.filePath(QStringLiteral("niemand.sock"))));
}

void TstKlangPulse::server_data()
{
    QTest::addColumn<PrivaterTonserver::Art>("art");
    QTest::newRow("PulseAudio") << PrivaterTonserver::Art::PulseAudio;
    QTest::newRow("pipewire-pulse") << PrivaterTonserver::Art::PipeWire;
}

PrivaterTonserver *TstKlangPulse::server(PrivaterTonserver::Art art, QString *grund)
{
    if (!m_server.count(art) && !m_grund.count(art)) {
        auto s = std::make_unique<PrivaterTonserver>(art);
        QString warum = s->starten();
        if (warum.isEmpty())
            warum = s->aufnehmen(Rate);
        if (warum.isEmpty())
            m_server[art] = std::move(s);
        else
            m_grund[art] = warum;
    }
    if (m_server.count(art)) {
        qputenv("PULSE_SERVER", m_server[art]->adresse());
        return m_server[art].get();
    }
    *grund = m_grund[art];
    return nullptr;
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
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_dir.filePath(QStringLiteral("niemand.sock"))));
    KlangWarnungen warnungen;
    {
        Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
        klang.abspielen();
        QTRY_COMPARE(warnungen.alle().size(), 1);
    }
    QCOMPARE(warnungen.alle().size(), 1);
    QVERIFY2(warnungen.alle().first().contains(QStringLiteral("Tonserver")), qPrintable(warnungen.alle().first()));
}

void TstKlangPulse::ganzerKlang_data()
{
    server_data();
}

// The whole clip, without a gap: also on a busy machine, where the player's
// thread may wait a while for its turn.
void TstKlangPulse::ganzerKlang()
{
    QFETCH(PrivaterTonserver::Art, art);
    QString grund;
    PrivaterTonserver *s = server(art, &grund);
    if (!s)
        QSKIP(qPrintable(grund));
    const std::optional<Wav> clip = liesWav(ressourcenBytes(QStringLiteral(":/klang/intro.wav")));
    QVERIFY(clip);
    const double clipSekunden = double(clip->laenge) / clip->format.bytesProSekunde();

    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    const qsizetype start = s->aufgenommen();
    klang.abspielen();
    QVERIFY(s->aufnehmenBis(start + qsizetype((clipSekunden + 3) * Rate), 90000));

    const QByteArray aufnahme = s->aufnahme();
    const QList<int> a = ausschlaege(aufnahme, start, aufnahme.size(), 50);
    const Klangbereich gehoert(a);
    QVERIFY2(gehoert.da(), "the recording is silent");
    const double dauer = gehoert.sekunden(gehoert.letztes - gehoert.erstes + 1);
    const QStringList stille = stillePausen(a);
    qInfo("clip %.2f s, heard %.2f s, from %.2f s after abspielen(); silent 50 ms windows: %d (%s)", clipSekunden,
          dauer, gehoert.sekunden(gehoert.erstes), int(stille.size()), qPrintable(stille.join(QLatin1Char(' '))));
    // The clip's first and last 50 ms are quiet; playback may eat a little more.
    QVERIFY2(dauer > clipSekunden - 0.6 && dauer < clipSekunden + 0.3, qPrintable(QString::number(dauer)));
    QVERIFY(gehoert.sekunden(gehoert.erstes) < 1.0);
    // Sound all the way: no gap longer than the clip's own quiet moments.
    QVERIFY2(stille.size() <= 4, qPrintable(stille.join(QLatin1Char(' '))));
}

void TstKlangPulse::pauseUndHalt_data()
{
    server_data();
}

// The gap a player heard on a busy machine, brought about on purpose: the
// game is held for half a second while the sound server plays on, and what
// the server holds must last out the pause. Then what a player hears when
// leaving the splash: the clip stops at once, however much the server still
// held of it.
void TstKlangPulse::pauseUndHalt()
{
    QFETCH(PrivaterTonserver::Art, art);
    QString grund;
    PrivaterTonserver *s = server(art, &grund);
    if (!s)
        QSKIP(qPrintable(grund));
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    const qsizetype start = s->aufgenommen();
    klang.abspielen();
    // Three seconds in, well inside the clip's first part.
    QVERIFY(s->aufnehmenBis(start + 3 * Rate, 20000));
    QVERIFY(anhalten(500));
    QVERIFY(s->aufnehmenBis(start + 7 * Rate, 20000));
    const qsizetype halt = s->aufgenommen();
    klang.anhalten();
    QVERIFY(s->aufnehmenBis(halt + 2 * Rate, 20000));
    const QByteArray aufnahme = s->aufnahme();

    const QList<int> bisHalt = ausschlaege(aufnahme, start, halt, 50);
    QVERIFY2(Klangbereich(bisHalt).da(), "the recording is silent");
    const QStringList stille = stillePausen(bisHalt);
    qInfo("silent 50 ms windows: %d (%s)", int(stille.size()), qPrintable(stille.join(QLatin1Char(' '))));
    // The clip has no quiet moment after its first tenth of a second.
    QVERIFY2(stille.isEmpty(), qPrintable(stille.join(QLatin1Char(' '))));

    const QList<int> vorher = ausschlaege(aufnahme, halt - Rate / 2, halt, 50);
    QVERIFY2(std::all_of(vorher.begin(), vorher.end(), laut), "not playing before anhalten()");
    // The recording lags what is played by the recorder's own latency, so
    // this is, if anything, later than a listener hears it.
    constexpr int FensterMs = 10;
    const QList<int> danach = ausschlaege(aufnahme, halt, aufnahme.size(), FensterMs);
    const auto letztes = std::find_if(danach.rbegin(), danach.rend(), laut);
    const int nachklangMs = int(danach.rend() - letztes) * FensterMs;
    qInfo("silent %d ms after anhalten()", nachklangMs);
    QVERIFY2(nachklangMs <= 100, qPrintable(QString::number(nachklangMs)));
}

void TstKlangPulse::cleanupTestCase()
{
    m_server.clear();
}

QTEST_GUILESS_MAIN(TstKlangPulse)
#include "tst_klang_pulse.moc"
