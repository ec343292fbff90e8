// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KlangWarnungen.h"
#include "Klangspieler.h"

#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// A WAV file of the given format holding `frames` frames of a ramp, so that
// bytes out of order or twice show.
QByteArray wavDatei(const WavFormat &f, int frames)
{
    QByteArray daten;
    for (int i = 0; i < frames * f.bytesProFrame(); ++i)
        daten += char(i * 7 % 251);
    QByteArray kopf("RIFF????WAVEfmt \x10\0\0\0", 20);
    QByteArray feld(16, '\0');
    qToLittleEndian<quint16>(1, feld.data());
    qToLittleEndian<quint16>(quint16(f.kanaele), feld.data() + 2);
    qToLittleEndian<quint32>(quint32(f.abtastrate), feld.data() + 4);
    qToLittleEndian<quint32>(quint32(f.bytesProSekunde()), feld.data() + 8);
    qToLittleEndian<quint16>(quint16(f.bytesProFrame()), feld.data() + 12);
    qToLittleEndian<quint16>(quint16(f.bitsProAbtastung), feld.data() + 14);
    QByteArray laenge(4, '\0');
    qToLittleEndian<quint32>(quint32(daten.size()), laenge.data());
    QByteArray datei = kopf + feld + "data" + laenge + daten;
    if (daten.size() % 2)
        datei += '\0';
    qToLittleEndian<quint32>(quint32(datei.size() - 8), datei.data() + 4);
    return datei;
}

QByteArray samples(const QByteArray &datei)
{
    return datei.mid(44, qFromLittleEndian<quint32>(datei.constData() + 40));
}

// What the fake output saw, shared with the test thread.
struct Protokoll
{
    std::mutex m;
    std::condition_variable cv;
    QByteArray geschrieben;
    QList<qsizetype> stuecke;
    int geoeffnet = 0;
    int geschlossen = 0;
    int ausgelaufen = 0;
    int verworfen = 0;
    int stueckeBeimVerwerfen = -1;
    WavFormat format;
    // Writes still allowed before a write blocks; -1 means no limit.
    int erlaubt = -1;
    // Time each write takes, like a device that plays at its own pace.
    std::chrono::milliseconds takt{0};
    // What the output says it still has to play once everything is written,
    // and whether that goes down as time goes by.
    std::chrono::microseconds ausstehend{0};
    bool spielt = true;

    void erlauben(int n)
    {
        std::lock_guard l(m);
        erlaubt = n;
        cv.notify_all();
    }
    template<typename F> auto lesen(F f)
    {
        std::lock_guard l(m);
        return f();
    }
};

class FalscheAusgabe final : public Klangausgabe
{
public:
    explicit FalscheAusgabe(std::shared_ptr<Protokoll> p)
        : m_p(std::move(p))
    {
    }
    ~FalscheAusgabe() override
    {
        std::lock_guard l(m_p->m);
        ++m_p->geschlossen;
    }
    bool schreiben(const char *daten, qsizetype laenge) override
    {
        std::unique_lock l(m_p->m);
        m_p->cv.wait(l, [this] { return m_p->erlaubt != 0; });
        if (m_p->erlaubt > 0)
            --m_p->erlaubt;
        m_p->geschrieben.append(daten, laenge);
        m_p->stuecke << laenge;
        if (m_p->takt.count() > 0)
            m_p->cv.wait_for(l, m_p->takt);
        return true;
    }
    std::chrono::microseconds nochZuHoeren() override
    {
        std::lock_guard l(m_p->m);
        const std::chrono::microseconds jetzt = m_p->ausstehend;
        // Playing, if it plays, a millisecond between two looks.
        if (m_p->spielt && m_p->ausstehend.count() > 0)
            m_p->ausstehend -= std::chrono::milliseconds(1);
        return jetzt;
    }
    void auslaufen() override
    {
        std::lock_guard l(m_p->m);
        ++m_p->ausgelaufen;
    }
    void verwerfen() override
    {
        std::lock_guard l(m_p->m);
        ++m_p->verworfen;
        m_p->stueckeBeimVerwerfen = int(m_p->stuecke.size());
    }

private:
    std::shared_ptr<Protokoll> m_p;
};

Ausgabefabrik falscheFabrik(std::shared_ptr<Protokoll> p)
{
    return [p](const WavFormat &f, std::stop_token, QString *) -> std::unique_ptr<Klangausgabe> {
        std::lock_guard l(p->m);
        ++p->geoeffnet;
        p->format = f;
        return std::make_unique<FalscheAusgabe>(p);
    };
}


const WavFormat Mono8{1, 22050, 8};

} // namespace

class TstKlangspieler : public QObject
{
    Q_OBJECT

private slots:
    void ganzerKlang_data();
    void ganzerKlang();
    void anhaltenMitten();
    void abspielenBeginntVonVorn();
    void nachklang_data();
    void nachklang();
    void destruktorWaehrendDesSpiels();
    void langsamesOeffnen_data();
    void langsamesOeffnen();
    void ohneAusgabeStumm_data();
    void ohneAusgabeStumm();
};

void TstKlangspieler::ganzerKlang_data()
{
    QTest::addColumn<WavFormat>("format");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("stueck"); // bytes in about 50 ms
    QTest::newRow("8 Bit mono 22050") << Mono8 << 22050 * 2 + 17 << 1102;
    QTest::newRow("16 Bit stereo 44100") << WavFormat{2, 44100, 16} << 44100 + 3 << 8820;
    QTest::newRow("kürzer als ein Stück") << WavFormat{1, 8000, 16} << 5 << 800;
}

void TstKlangspieler::ganzerKlang()
{
    QFETCH(WavFormat, format);
    QFETCH(int, frames);
    QFETCH(int, stueck);
    auto p = std::make_shared<Protokoll>();
    const QByteArray datei = wavDatei(format, frames);
    {
        Klangspieler spieler([datei] { return datei; }, falscheFabrik(p));
        spieler.abspielen();
        QTRY_COMPARE(p->lesen([&] { return p->geschlossen; }), 1);
    }
    std::lock_guard l(p->m);
    QCOMPARE(p->format, format);
    QCOMPARE(p->geoeffnet, 1);
    QCOMPARE(p->ausgelaufen, 1);
    QCOMPARE(p->verworfen, 0);
    QCOMPARE(p->geschrieben, samples(datei));
    for (qsizetype n : std::as_const(p->stuecke)) {
        QVERIFY2(n <= stueck, qPrintable(QString::number(n)));
        QCOMPARE(n % format.bytesProFrame(), 0);
    }
    QCOMPARE(p->stuecke.first(), qMin<qsizetype>(stueck, p->geschrieben.size()));
}

void TstKlangspieler::anhaltenMitten()
{
    auto p = std::make_shared<Protokoll>();
    p->erlaubt = 3;
    const QByteArray datei = wavDatei(Mono8, 22050 * 5);
    Klangspieler spieler([datei] { return datei; }, falscheFabrik(p));
    spieler.abspielen();
    QTRY_COMPARE(p->lesen([&] { return p->stuecke.size(); }), 3);
    // The worker now waits inside its fourth write, or just before it.
    spieler.anhalten();
    p->erlauben(-1);
    QTRY_COMPARE(p->lesen([&] { return p->geschlossen; }), 1);

    std::lock_guard l(p->m);
    QVERIFY2(p->stuecke.size() <= 4, qPrintable(QString::number(p->stuecke.size())));
    QCOMPARE(p->verworfen, 1);
    QCOMPARE(p->stueckeBeimVerwerfen, int(p->stuecke.size()));
    QCOMPARE(p->ausgelaufen, 0);
    QCOMPARE(p->geschrieben, samples(datei).left(p->geschrieben.size()));
}

void TstKlangspieler::abspielenBeginntVonVorn()
{
    auto p = std::make_shared<Protokoll>();
    p->erlaubt = 2;
    const QByteArray datei = wavDatei(Mono8, 22050);
    const QByteArray klang = samples(datei);
    Klangspieler spieler([datei] { return datei; }, falscheFabrik(p));
    spieler.abspielen();
    QTRY_COMPARE(p->lesen([&] { return p->stuecke.size(); }), 2);
    spieler.abspielen();
    p->erlauben(-1);
    QTRY_COMPARE(p->lesen([&] { return p->ausgelaufen; }), 1);
    QTRY_COMPARE(p->lesen([&] { return p->geschlossen; }), 2);

    std::lock_guard l(p->m);
    QCOMPARE(p->geoeffnet, 2);
    QCOMPARE(p->verworfen, 1);
    // The interrupted start, then the whole clip from its first byte.
    const qsizetype vorher = p->geschrieben.size() - klang.size();
    QVERIFY(vorher >= 2 * 1102 && vorher <= 3 * 1102);
    QCOMPARE(p->geschrieben.left(vorher), klang.left(vorher));
    QCOMPARE(p->geschrieben.mid(vorher), klang);
}

// Once everything is written the output still holds a while of sound; a
// stop then drops it instead of waiting for it to play out. An output that
// does not play what it holds (it waits for more before it starts) is not
// waited for: auslaufen() starts it.
void TstKlangspieler::nachklang_data()
{
    QTest::addColumn<bool>("spielt");
    QTest::addColumn<bool>("anhalten");
    QTest::addColumn<int>("verworfen");
    QTest::addColumn<int>("ausgelaufen");
    QTest::newRow("angehalten") << true << true << 1 << 0;
    QTest::newRow("wartet auf mehr") << false << false << 0 << 1;
}

void TstKlangspieler::nachklang()
{
    QFETCH(bool, spielt);
    QFETCH(bool, anhalten);
    QFETCH(int, verworfen);
    QFETCH(int, ausgelaufen);
    auto p = std::make_shared<Protokoll>();
    p->ausstehend = std::chrono::seconds(30);
    p->spielt = spielt;
    const QByteArray datei = wavDatei(Mono8, 22050);
    Klangspieler spieler([datei] { return datei; }, falscheFabrik(p));
    spieler.abspielen();
    QTRY_COMPARE(p->lesen([&] { return p->geschrieben.size(); }), samples(datei).size());
    if (anhalten)
        spieler.anhalten();
    QTRY_COMPARE(p->lesen([&] { return p->geschlossen; }), 1);

    std::lock_guard l(p->m);
    QCOMPARE(p->verworfen, verworfen);
    QCOMPARE(p->ausgelaufen, ausgelaufen);
}

void TstKlangspieler::destruktorWaehrendDesSpiels()
{
    auto p = std::make_shared<Protokoll>();
    p->takt = std::chrono::milliseconds(5); // the whole clip would take about 2.3 s
    const QByteArray datei = wavDatei(Mono8, 22050 * 23);
    const int alleStuecke = 23 * 20;
    {
        Klangspieler spieler([datei] { return datei; }, falscheFabrik(p));
        spieler.abspielen();
        QTRY_VERIFY(p->lesen([&] { return p->stuecke.size(); }) >= 3);
    }
    // Gone with the player: the worker has ended and closed its output.
    std::lock_guard l(p->m);
    QCOMPARE(p->geschlossen, 1);
    QCOMPARE(p->verworfen, 1);
    QCOMPARE(p->ausgelaufen, 0);
    QVERIFY2(p->stuecke.size() < alleStuecke / 2, qPrintable(QString::number(p->stuecke.size())));
}

// An output that is slow to open (a sound server that does not answer) is
// asked to give up when the player goes; one that does not listen is waited
// for. Either way no worker is left behind, still inside the output's
// library while the program ends.
void TstKlangspieler::langsamesOeffnen_data()
{
    QTest::addColumn<bool>("hoertAufHalt");
    QTest::newRow("gibt auf") << true;
    QTest::newRow("hört nicht") << false;
}

void TstKlangspieler::langsamesOeffnen()
{
    QFETCH(bool, hoertAufHalt);
    struct Tor
    {
        std::mutex m;
        std::condition_variable_any cv;
        bool betreten = false;
        bool haltGesehen = false;
        bool zurueck = false;
    };
    auto tor = std::make_shared<Tor>();
    auto zeuge = std::make_shared<int>(0); // held by the worker's clip source
    std::weak_ptr<int> beobachter = zeuge;
    const QByteArray datei = wavDatei(Mono8, 100);
    KlangWarnungen warnungen;
    {
        Klangspieler spieler([datei, zeuge] { return datei; },
                             [tor, hoertAufHalt](const WavFormat &, std::stop_token halt,
                                                 QString *fehler) -> std::unique_ptr<Klangausgabe> {
                                 std::unique_lock l(tor->m);
                                 tor->betreten = true;
                                 tor->cv.notify_all();
                                 tor->cv.wait(l, halt, [] { return false; });
                                 tor->haltGesehen = halt.stop_requested();
                                 // One that does not listen takes its time regardless.
                                 if (!hoertAufHalt)
                                     tor->cv.wait_for(l, std::chrono::milliseconds(300), [] { return false; });
                                 tor->zurueck = true;
                                 *fehler = QStringLiteral("zu spät");
                                 return nullptr;
                             });
        zeuge.reset();
        spieler.abspielen();
        QTRY_VERIFY([&] {
            std::lock_guard l(tor->m);
            return tor->betreten;
        }());
    }
    // The destructor has returned: the worker is gone, with its state.
    {
        std::lock_guard l(tor->m);
        QVERIFY(tor->haltGesehen);
        QVERIFY(tor->zurueck);
    }
    QVERIFY(beobachter.expired());
    // Going away is no failure to report.
    QCOMPARE(warnungen.alle().size(), 0);
}

void TstKlangspieler::ohneAusgabeStumm_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<bool>("lesbar");
    QTest::newRow("keine Ausgabe") << wavDatei(Mono8, 1000) << true;
    QTest::newRow("unlesbarer Klang") << QByteArray("RIFF kaputt") << false;
}

// Without an output, or with a clip it cannot read, the player is silent,
// says so once however often it is asked to play, and keeps no one waiting.
void TstKlangspieler::ohneAusgabeStumm()
{
    QFETCH(QByteArray, datei);
    QFETCH(bool, lesbar);
    std::atomic<int> versuche = 0;
    std::atomic<int> gelesen = 0;
    KlangWarnungen warnungen;
    {
        Klangspieler spieler(
            [datei, &gelesen] {
                ++gelesen;
                return datei;
            },
            [&versuche](const WavFormat &, std::stop_token, QString *fehler) -> std::unique_ptr<Klangausgabe> {
                ++versuche;
                *fehler = QStringLiteral("keine Bibliothek");
                return nullptr;
            });
        for (int i = 1; i <= 3; ++i) {
            spieler.abspielen();
            if (lesbar)
                QTRY_COMPARE(versuche.load(), i);
        }
        QTRY_COMPARE(warnungen.alle().size(), 1);
    }
    QCOMPARE(warnungen.alle().size(), 1);
    QCOMPARE(gelesen.load(), 1);
    QCOMPARE(versuche.load(), lesbar ? 3 : 0);
}

QTEST_GUILESS_MAIN(TstKlangspieler)
#include "tst_klangspieler.moc"
