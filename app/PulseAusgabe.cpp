// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseAusgabe.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/simple.h>

#include <dlfcn.h>

#include <mutex>
#include <optional>

namespace {

// The functions of libpulse this program calls.
#define WISSOLANT_PULSE_FUNKTIONEN(X) \
    X(pa_simple_new) X(pa_simple_write) X(pa_simple_get_latency) \
    X(pa_simple_drain) X(pa_simple_flush) X(pa_simple_free) \
    X(pa_strerror) X(pa_mainloop_new) X(pa_mainloop_get_api) \
    X(pa_mainloop_prepare) X(pa_mainloop_poll) X(pa_mainloop_dispatch) \
    X(pa_mainloop_free) X(pa_context_new) X(pa_context_connect) \
    X(pa_context_get_state) X(pa_context_errno) X(pa_context_get_server) \
    X(pa_context_disconnect) X(pa_context_unref)

// Those functions, each named and typed as the library's own header declares
// it, and looked up when the clip first plays.
struct Bibliothek
{
    std::once_flag geladen;
    QString fehler; // set when loading failed

#define WISSOLANT_PULSE_ZEIGER(funktion) decltype(&::funktion) funktion = nullptr;
    WISSOLANT_PULSE_FUNKTIONEN(WISSOLANT_PULSE_ZEIGER)
#undef WISSOLANT_PULSE_ZEIGER

    bool da() const { return pa_simple_new != nullptr; }

    // The simple API's library brings libpulse itself, which has the rest.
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
            pa_simple_new = nullptr;
            dlclose(h);
        }
        // Never closed otherwise: libpulse keeps state of its own (thread
        // locals, pools, handlers run at exit) for as long as the program.
    }

    QString text(int code) const { return QString::fromLocal8Bit(pa_strerror(code)); }
};

// The server libpulse would connect to, asked for without letting it start
// one: pa_simple_new() can only be told not to by being given a server, so
// the server comes from a connection of its own first. libpulse reads its
// configuration, the environment and the X display for that, as it does for
// every program. Gives up once `halt` is requested.
std::optional<QByteArray> findeServer(const Bibliothek &pa, std::stop_token halt, QString *fehler)
{
    pa_mainloop *schleife = pa.pa_mainloop_new();
    if (!schleife) {
        *fehler = QStringLiteral("libpulse startet nicht");
        return std::nullopt;
    }
    std::optional<QByteArray> server;
    pa_context *verbindung = pa.pa_context_new(pa.pa_mainloop_get_api(schleife), "Wissolant");
    if (!verbindung) {
        *fehler = QStringLiteral("libpulse startet nicht");
    } else if (pa.pa_context_connect(verbindung, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        *fehler = pa.text(pa.pa_context_errno(verbindung));
    } else {
        for (;;) {
            const pa_context_state_t stand = pa.pa_context_get_state(verbindung);
            if (stand == PA_CONTEXT_READY) {
                if (const char *name = pa.pa_context_get_server(verbindung))
                    server = QByteArray(name);
                else
                    *fehler = pa.text(pa.pa_context_errno(verbindung));
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(stand)) {
                *fehler = pa.text(pa.pa_context_errno(verbindung));
                break;
            }
            if (halt.stop_requested()) {
                *fehler = QStringLiteral("abgebrochen");
                break;
            }
            // In short steps, to see a stop in between.
            if (pa.pa_mainloop_prepare(schleife, 50'000) < 0 || pa.pa_mainloop_poll(schleife) < 0
                || pa.pa_mainloop_dispatch(schleife) < 0) {
                *fehler = QStringLiteral("libpulse hält an");
                break;
            }
        }
        pa.pa_context_disconnect(verbindung);
    }
    if (verbindung)
        pa.pa_context_unref(verbindung);
    pa.pa_mainloop_free(schleife);
    return server;
}

class Strom final : public Klangausgabe
{
public:
    Strom(std::shared_ptr<Bibliothek> pa, pa_simple *s)
        : m_pa(std::move(pa))
        , m_s(s)
    {
    }
    ~Strom() override { m_pa->pa_simple_free(m_s); }

    bool schreiben(const char *daten, qsizetype laenge) override
    {
        int fehler = 0;
        return m_pa->pa_simple_write(m_s, daten, std::size_t(laenge), &fehler) >= 0;
    }
    std::chrono::microseconds nochZuHoeren() override
    {
        int fehler = 0;
        const pa_usec_t t = m_pa->pa_simple_get_latency(m_s, &fehler);
        return t == pa_usec_t(-1) ? std::chrono::microseconds(-1) : std::chrono::microseconds(t);
    }
    void auslaufen() override
    {
        int fehler = 0;
        m_pa->pa_simple_drain(m_s, &fehler);
    }
    void verwerfen() override
    {
        int fehler = 0;
        m_pa->pa_simple_flush(m_s, &fehler);
    }

private:
    std::shared_ptr<Bibliothek> m_pa;
    pa_simple *m_s;
};

std::uint32_t bytes(const WavFormat &format, int ms)
{
    return std::uint32_t(format.bytesProSekunde() * ms / 1000 / format.bytesProFrame() * format.bytesProFrame());
}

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
        const std::optional<QByteArray> server = findeServer(*pa, halt, fehler);
        if (!server) {
            *fehler = QStringLiteral("kein Tonserver erreichbar (%1)").arg(*fehler);
            return nullptr;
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
        int code = 0;
        pa_simple *s = pa->pa_simple_new(server->constData(), "Wissolant", PA_STREAM_PLAYBACK, nullptr, "Vorspann",
                                         &art, nullptr, &puffer, &code);
        if (!s) {
            *fehler = QStringLiteral("kein Tonserver erreichbar (%1)").arg(pa->text(code));
            return nullptr;
        }
        return std::make_unique<Strom>(pa, s);
    };
}
