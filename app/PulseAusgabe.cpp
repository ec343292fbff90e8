// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseAusgabe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>

namespace {

// The few declarations of the simple API this program uses, written from the
// library's documentation so that building needs no libpulse headers.
namespace pa {

struct Simple; // pa_simple, opaque

enum Abtastformat : int { U8 = 0, S16LE = 3 }; // pa_sample_format_t
enum Richtung : int { Wiedergabe = 1 };         // pa_stream_direction_t

struct Abtastart // pa_sample_spec
{
    int format;
    std::uint32_t rate;
    std::uint8_t channels;
};

struct Puffer // pa_buffer_attr
{
    std::uint32_t maxlength;
    std::uint32_t tlength;
    std::uint32_t prebuf;
    std::uint32_t minreq;
    std::uint32_t fragsize;
};

constexpr std::uint32_t Vorgabe = std::uint32_t(-1); // "let the server choose"

using Neu = Simple *(*)(const char *server, const char *name, int richtung, const char *geraet,
                        const char *stromname, const Abtastart *art, const void *kanalbelegung,
                        const Puffer *puffer, int *fehler);
using Schreiben = int (*)(Simple *, const void *daten, std::size_t bytes, int *fehler);
using Ohne = int (*)(Simple *, int *fehler); // pa_simple_drain, pa_simple_flush
using Frei = void (*)(Simple *);
using Fehlertext = const char *(*)(int fehler); // pa_strerror, from libpulse itself

} // namespace pa

struct Bibliothek
{
    std::once_flag geladen;
    QString fehler; // set when loading failed
    pa::Neu neu = nullptr;
    pa::Schreiben schreiben = nullptr;
    pa::Ohne auslaufen = nullptr;
    pa::Ohne verwerfen = nullptr;
    pa::Frei frei = nullptr;
    pa::Fehlertext fehlertext = nullptr;

    void laden(const char *datei)
    {
        void *h = dlopen(datei, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            fehler = QString::fromLocal8Bit(dlerror());
            return;
        }
        neu = reinterpret_cast<pa::Neu>(dlsym(h, "pa_simple_new"));
        schreiben = reinterpret_cast<pa::Schreiben>(dlsym(h, "pa_simple_write"));
        auslaufen = reinterpret_cast<pa::Ohne>(dlsym(h, "pa_simple_drain"));
        verwerfen = reinterpret_cast<pa::Ohne>(dlsym(h, "pa_simple_flush"));
        frei = reinterpret_cast<pa::Frei>(dlsym(h, "pa_simple_free"));
        // Optional: only for a readable reason in the warning.
        fehlertext = reinterpret_cast<pa::Fehlertext>(dlsym(h, "pa_strerror"));
        if (!neu || !schreiben || !auslaufen || !verwerfen || !frei) {
            fehler = QStringLiteral("%1 bietet die erwarteten Funktionen nicht").arg(QString::fromLocal8Bit(datei));
            neu = nullptr;
            dlclose(h);
        }
        // Never closed otherwise: its threads and atexit handlers may still
        // run while the program ends.
    }

    QString text(int code) const
    {
        if (fehlertext)
            if (const char *t = fehlertext(code))
                return QString::fromLocal8Bit(t);
        return QStringLiteral("Fehler %1").arg(code);
    }
};

class Strom final : public Klangausgabe
{
public:
    Strom(std::shared_ptr<Bibliothek> bib, pa::Simple *s)
        : m_bib(std::move(bib))
        , m_s(s)
    {
    }
    ~Strom() override { m_bib->frei(m_s); }

    bool schreiben(const char *daten, qsizetype laenge) override
    {
        int fehler = 0;
        return m_bib->schreiben(m_s, daten, std::size_t(laenge), &fehler) >= 0;
    }
    void auslaufen() override
    {
        int fehler = 0;
        m_bib->auslaufen(m_s, &fehler);
    }
    void verwerfen() override
    {
        int fehler = 0;
        m_bib->verwerfen(m_s, &fehler);
    }

private:
    std::shared_ptr<Bibliothek> m_bib;
    pa::Simple *m_s;
};

} // namespace

namespace {

// Whether a client.conf names a server: an uncommented default-server line.
bool nenntServer(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!f.atEnd()) {
        const QByteArray zeile = f.readLine().trimmed();
        if (zeile.startsWith("default-server")) {
            const QByteArray rest = zeile.mid(int(qstrlen("default-server"))).trimmed();
            if (rest.startsWith('=') && !rest.mid(1).trimmed().isEmpty())
                return true;
        }
    }
    return false;
}

} // namespace

Tonserversuche tonserversucheHier()
{
    Tonserversuche suche;
    suche.umgebung = [](const char *name) { return qEnvironmentVariable(name); };
    suche.root = geteuid() == 0;
    suche.uid = getuid();
    return suche;
}

bool tonserverDenkbar(const Tonserversuche &suche)
{
    const auto gibtEs = [&](const QString &pfad) { return QFileInfo::exists(suche.wurzel + pfad); };
    if (!suche.umgebung("PULSE_SERVER").isEmpty() || !suche.umgebung("PULSE_CLIENTCONFIG").isEmpty())
        return true;
    // A display on another machine may carry the server's address.
    const QString anzeige = suche.umgebung("DISPLAY");
    if (!anzeige.isEmpty() && !anzeige.startsWith(QLatin1Char(':')) && !anzeige.startsWith(QLatin1Char('/'))
        && !anzeige.startsWith(QLatin1String("unix:")))
        return true;

    QStringList sockel;
    if (const QString laufzeit = suche.umgebung("XDG_RUNTIME_DIR"); !laufzeit.isEmpty())
        sockel << laufzeit + QLatin1String("/pulse/native");
    sockel << QStringLiteral("/run/user/%1/pulse/native").arg(suche.uid) << QStringLiteral("/run/pulse/native")
           << QStringLiteral("/var/run/pulse/native");
    for (const QString &s : std::as_const(sockel))
        if (gibtEs(s))
            return true;

    QStringList konfig;
    const QString heim = suche.umgebung("HOME");
    QString nutzerKonfig = suche.umgebung("XDG_CONFIG_HOME");
    if (nutzerKonfig.isEmpty() && !heim.isEmpty())
        nutzerKonfig = heim + QLatin1String("/.config");
    if (!nutzerKonfig.isEmpty())
        konfig << nutzerKonfig + QLatin1String("/pulse/client.conf");
    if (!heim.isEmpty())
        konfig << heim + QLatin1String("/.pulse/client.conf");
    konfig << QStringLiteral("/etc/pulse/client.conf");
    // Matched by hand: a name filter would load the pattern engine, only to
    // find, in most places, that no sound server exists.
    QStringList teile;
    for (QDirIterator it(suche.wurzel + QLatin1String("/etc/pulse/client.conf.d"), QDir::Files); it.hasNext();)
        if (const QString name = QFileInfo(it.next()).fileName(); name.endsWith(QLatin1String(".conf")))
            teile << name;
    teile.sort();
    for (const QString &teil : std::as_const(teile))
        konfig << QLatin1String("/etc/pulse/client.conf.d/") + teil;
    for (const QString &k : std::as_const(konfig))
        if (nenntServer(suche.wurzel + k))
            return true;

    // The library starts a server of its own when it finds none, but never
    // for root.
    return !suche.root && (gibtEs(QStringLiteral("/usr/bin/pulseaudio")) || gibtEs(QStringLiteral("/bin/pulseaudio")));
}

Ausgabefabrik pulseAusgabe(const char *bibliothek, Tonserversuche suche)
{
    auto bib = std::make_shared<Bibliothek>();
    return [bib, datei = QByteArray(bibliothek), suche = std::move(suche)](
               const WavFormat &format, QString *fehler) -> std::unique_ptr<Klangausgabe> {
        if (!tonserverDenkbar(suche)) {
            *fehler = QStringLiteral("kein Tonserver zu finden");
            return nullptr;
        }
        std::call_once(bib->geladen, [&] { bib->laden(datei.constData()); });
        if (!bib->neu) {
            *fehler = bib->fehler;
            return nullptr;
        }
        pa::Abtastart art;
        art.format = format.bitsProAbtastung == 8 ? pa::U8 : pa::S16LE;
        art.rate = std::uint32_t(format.abtastrate);
        art.channels = std::uint8_t(format.kanaele);
        // A short buffer, about 150 ms: a stop is heard at once, and the
        // writer still stays well ahead of the sound card.
        pa::Puffer puffer;
        puffer.maxlength = pa::Vorgabe;
        puffer.tlength = std::uint32_t(format.bytesProSekunde() * 15 / 100);
        puffer.prebuf = pa::Vorgabe;
        puffer.minreq = pa::Vorgabe;
        puffer.fragsize = pa::Vorgabe;
        int code = 0;
        pa::Simple *s = bib->neu(nullptr, "Wissolant", pa::Wiedergabe, nullptr, "Vorspann", &art, nullptr,
                                 &puffer, &code);
        if (!s) {
            *fehler = QStringLiteral("kein Tonserver erreichbar (%1)").arg(bib->text(code));
            return nullptr;
        }
        return std::make_unique<Strom>(bib, s);
    };
}
