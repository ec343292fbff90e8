// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseAusgabe.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

#include <dlfcn.h>

#include <functional>
#include <mutex>
#include <optional>

namespace {

// The functions of libpulse this program calls.
#define WISSOLANT_PULSE_FUNKTIONEN(X) \
    X(pa_strerror) X(pa_mainloop_new) X(pa_mainloop_get_api) X(pa_mainloop_prepare) X(pa_mainloop_poll) \
    X(pa_mainloop_dispatch) X(pa_mainloop_wakeup) X(pa_mainloop_free) X(pa_context_new) X(pa_context_connect) \
    X(pa_context_get_state) X(pa_context_errno) X(pa_context_disconnect) X(pa_context_unref) X(pa_stream_new) \
    X(pa_stream_connect_playback) X(pa_stream_get_state) X(pa_stream_writable_size) X(pa_stream_write) \
    X(pa_stream_get_latency) X(pa_stream_drain) X(pa_stream_flush) X(pa_stream_unref) \
    X(pa_operation_get_state) X(pa_operation_unref)

// Those functions, each named and typed as the library's own header declares
// it, and looked up when the clip first plays.
struct Bibliothek
{
    std::once_flag geladen;
    QString fehler; // set when loading failed

#define WISSOLANT_PULSE_ZEIGER(funktion) decltype(&::funktion) funktion = nullptr;
    WISSOLANT_PULSE_FUNKTIONEN(WISSOLANT_PULSE_ZEIGER)
#undef WISSOLANT_PULSE_ZEIGER

    bool da() const { return pa_mainloop_new != nullptr; }

    void laden(const char *datei)
    {
        void *h = dlopen(datei, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            fehler = QString::fromLocal8Bit(dlerror());
            return;
        }
        bool alle = true;
        const auto finde = [&](auto &zeiger, const char *name) {
            zeiger = reinterpret_cast<std::remove_reference_t<decltype(zeiger)>>(dlsym(h, name));
            alle = alle && zeiger;
        };
#define WISSOLANT_PULSE_SUCHEN(funktion) finde(funktion, #funktion);
        WISSOLANT_PULSE_FUNKTIONEN(WISSOLANT_PULSE_SUCHEN)
#undef WISSOLANT_PULSE_SUCHEN
        if (!alle) {
            fehler = QStringLiteral("%1 bietet die erwarteten Funktionen nicht").arg(QString::fromLocal8Bit(datei));
            pa_mainloop_new = nullptr;
            dlclose(h);
        }
        // Never closed otherwise: libpulse keeps state of its own (thread
        // locals, pools, handlers run at exit) for as long as the program.
    }

    QString text(int code) const { return QString::fromLocal8Bit(pa_strerror(code)); }
};

std::uint32_t bytes(const WavFormat &format, int ms)
{
    return std::uint32_t(format.bytesProSekunde() * ms / 1000 / format.bytesProFrame() * format.bytesProFrame());
}

// One connection to the sound server with one playback stream, on a main
// loop of its own that the player's thread turns itself. No call waits for
// the server: every wait is a turn of that loop, and each one ends as soon
// as the player is to stop (`halt`), whether the server answers or not.
// Going away only closes the connection, which needs no answer either.
class Strom final : public Klangausgabe
{
public:
    Strom(std::shared_ptr<Bibliothek> pa, std::stop_token halt)
        : m_pa(std::move(pa))
        , m_halt(std::move(halt))
        , m_schleife(m_pa->pa_mainloop_new())
    {
        // A stop wakes the loop from its wait at once.
        if (m_schleife)
            m_wecker.emplace(m_halt, [pa = m_pa.get(), s = m_schleife] { pa->pa_mainloop_wakeup(s); });
    }

    ~Strom() override
    {
        m_wecker.reset();
        // Closing the connection ends the stream with it, on the server too.
        if (m_verbindung)
            m_pa->pa_context_disconnect(m_verbindung);
        if (m_strom)
            m_pa->pa_stream_unref(m_strom);
        if (m_verbindung)
            m_pa->pa_context_unref(m_verbindung);
        if (m_schleife)
            m_pa->pa_mainloop_free(m_schleife);
    }

    // Connects, and opens the stream for `format`; false, and why in
    // *fehler, if that fails or is given up.
    bool oeffnen(const WavFormat &format, QString *fehler)
    {
        if (!m_schleife || !(m_verbindung = m_pa->pa_context_new(m_pa->pa_mainloop_get_api(m_schleife), "Wissolant"))) {
            *fehler = QStringLiteral("libpulse startet nicht");
            return false;
        }
        // Wherever libpulse looks for the server (its configuration, the
        // environment, the X display), as for every other program; but it
        // may never start one of its own.
        if (m_pa->pa_context_connect(m_verbindung, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
            || !warten([this] { return m_pa->pa_context_get_state(m_verbindung) == PA_CONTEXT_READY; })) {
            *fehler = grund();
            return false;
        }

        pa_sample_spec art;
        art.format = format.bitsProAbtastung == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        art.rate = std::uint32_t(format.abtastrate);
        art.channels = std::uint8_t(format.kanaele);
        // Seconds ahead, so that a machine busy enough to hold the writer
        // back for a while leaves no gap; a stop does not wait for them, it
        // drops them (verwerfen). The server splits what is asked for here
        // between its own queue and the sound card's buffer, and when
        // another program keeps the card's buffer short, the queue keeps
        // half: two seconds. Playback starts once half a second is there,
        // not at the first piece, which a busy machine could leave alone.
        pa_buffer_attr puffer;
        puffer.maxlength = std::uint32_t(-1);
        puffer.tlength = bytes(format, 4000);
        puffer.prebuf = bytes(format, 500);
        puffer.minreq = std::uint32_t(-1);
        puffer.fragsize = std::uint32_t(-1);
        m_strom = m_pa->pa_stream_new(m_verbindung, "Vorspann", &art, nullptr);
        if (!m_strom
            || m_pa->pa_stream_connect_playback(
                   m_strom, nullptr, &puffer,
                   pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_ADJUST_LATENCY
                                     | PA_STREAM_AUTO_TIMING_UPDATE),
                   nullptr, nullptr)
                   < 0
            || !warten([this] { return m_pa->pa_stream_get_state(m_strom) == PA_STREAM_READY; })) {
            *fehler = grund();
            return false;
        }
        return true;
    }

    bool schreiben(const char *daten, qsizetype laenge) override
    {
        while (laenge > 0) {
            std::size_t frei = 0;
            if (!warten([&] {
                    frei = m_pa->pa_stream_writable_size(m_strom);
                    return frei > 0 && frei != std::size_t(-1);
                }))
                return false;
            const std::size_t n = std::min(frei, std::size_t(laenge));
            if (m_pa->pa_stream_write(m_strom, daten, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return false;
            daten += n;
            laenge -= qsizetype(n);
            // Sent now, not only when the server next asks for more.
            drehen(0);
        }
        return true;
    }

    std::chrono::microseconds nochZuHoeren() override
    {
        // What the server said meanwhile, without waiting for more; between
        // its reports libpulse goes on by the clock.
        drehen(0);
        pa_usec_t t = 0;
        int negativ = 0;
        if (m_pa->pa_stream_get_latency(m_strom, &t, &negativ) < 0)
            return std::chrono::microseconds(-1);
        return std::chrono::microseconds(negativ ? 0 : t);
    }

    void auslaufen() override { abwarten(m_pa->pa_stream_drain(m_strom, nullptr, nullptr)); }
    void verwerfen() override { abwarten(m_pa->pa_stream_flush(m_strom, nullptr, nullptr)); }

private:
    bool gut() const
    {
        return PA_CONTEXT_IS_GOOD(m_pa->pa_context_get_state(m_verbindung))
               && (!m_strom || PA_STREAM_IS_GOOD(m_pa->pa_stream_get_state(m_strom)));
    }

    QString grund() const
    {
        if (m_halt.stop_requested())
            return QStringLiteral("abgebrochen");
        return m_pa->text(m_pa->pa_context_errno(m_verbindung));
    }

    // One turn of the loop, waiting at most `mikrosekunden` for the server
    // (or a stop); false if the loop failed.
    bool drehen(int mikrosekunden)
    {
        return m_pa->pa_mainloop_prepare(m_schleife, mikrosekunden) >= 0 && m_pa->pa_mainloop_poll(m_schleife) >= 0
               && m_pa->pa_mainloop_dispatch(m_schleife) >= 0;
    }

    // Turns the loop until `fertig` holds; false once the player is to stop
    // or the connection has failed. A stop wakes the loop; the turns are
    // short all the same, for a stop that comes just before a turn begins.
    bool warten(const std::function<bool()> &fertig)
    {
        for (;;) {
            if (m_halt.stop_requested() || !gut())
                return false;
            if (fertig())
                return true;
            if (!drehen(100'000))
                return false;
        }
    }

    void abwarten(pa_operation *vorgang)
    {
        if (!vorgang)
            return;
        warten([&] { return m_pa->pa_operation_get_state(vorgang) != PA_OPERATION_RUNNING; });
        // One still running is cancelled with the connection.
        m_pa->pa_operation_unref(vorgang);
    }

    std::shared_ptr<Bibliothek> m_pa;
    std::stop_token m_halt;
    pa_mainloop *m_schleife;
    pa_context *m_verbindung = nullptr;
    pa_stream *m_strom = nullptr;
    std::optional<std::stop_callback<std::function<void()>>> m_wecker;
};

} // namespace

Ausgabefabrik pulseAusgabe(const char *bibliothek)
{
    auto pa = std::make_shared<Bibliothek>();
    return [pa, datei = QByteArray(bibliothek)](const WavFormat &format, std::stop_token halt,
                                                  QString *fehler) -> std::unique_ptr<Klangausgabe> {
        std::call_once(pa->geladen, [&] { pa->laden(datei.constData()); });
        if (!pa->da()) {
            *fehler = pa->fehler;
            return nullptr;
        }
        auto strom = std::make_unique<Strom>(pa, std::move(halt));
        QString grund;
        if (!strom->oeffnen(format, &grund)) {
            *fehler = QStringLiteral("kein Tonserver erreichbar (%1)").arg(grund);
            return nullptr;
        }
        return strom;
    };
}
