// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klangspieler.h"

#include <QLoggingCategory>

#include <algorithm>
#include <condition_variable>
#include <mutex>

Q_LOGGING_CATEGORY(lcKlang, "wissolant.klang")

struct Klangspieler::Zustand
{
    Klangquelle quelle;
    Ausgabefabrik fabrik;

    std::mutex mutex;
    std::condition_variable signal;
    quint64 wunsch = 0;   // raised by every abspielen()
    quint64 gehalten = 0; // the last wish that anhalten() stopped
    bool ende = false;    // the player is going away
    std::stop_source halt; // the same, for an output still being opened

    bool gewarnt = false; // worker only

    void warnen(const QString &grund)
    {
        if (gewarnt)
            return;
        gewarnt = true;
        qCWarning(lcKlang, "Kein Ton: %s", qUtf8Printable(grund));
    }

    // Whether the play for wish w is to go on; with the mutex held.
    bool weiterGesperrt(quint64 w) const { return !ende && wunsch == w && gehalten < w; }
    bool weiter(quint64 w)
    {
        std::lock_guard lock(mutex);
        return weiterGesperrt(w);
    }

    void arbeiten();
    void spielen(quint64 w, const QByteArray &datei, const Wav &wav);
    // Lets the output play what it holds down to Nachlauf; false if the
    // play was stopped meanwhile.
    bool abwarten(quint64 w, Klangausgabe &ausgabe);
};

void Klangspieler::Zustand::arbeiten()
{
    QByteArray datei;
    std::optional<Wav> wav;
    bool gelesen = false;
    quint64 gespielt = 0;
    for (;;) {
        quint64 w;
        {
            std::unique_lock lock(mutex);
            signal.wait(lock, [&] { return ende || (wunsch != gespielt && gehalten < wunsch); });
            if (ende)
                return;
            w = wunsch;
        }
        gespielt = w;
        if (!gelesen) {
            gelesen = true;
            datei = quelle();
            QString fehler;
            wav = liesWav(datei, &fehler);
            if (!wav)
                warnen(QStringLiteral("der Klang ist unlesbar (%1)").arg(fehler));
        }
        if (wav)
            spielen(w, datei, *wav);
    }
}

void Klangspieler::Zustand::spielen(quint64 w, const QByteArray &datei, const Wav &wav)
{
    QString fehler;
    std::unique_ptr<Klangausgabe> ausgabe = fabrik(wav.format, halt.get_token(), &fehler);
    if (!ausgabe) {
        if (!halt.stop_requested())
            warnen(fehler);
        return;
    }
    // About 50 ms of sound per piece, in whole frames.
    const qsizetype frame = wav.format.bytesProFrame();
    const qsizetype stueck = qMax<qsizetype>(frame, wav.format.bytesProSekunde() / 20 / frame * frame);
    const char *daten = datei.constData() + wav.anfang;
    qsizetype pos = 0;
    while (pos < wav.laenge) {
        if (!weiter(w)) {
            ausgabe->verwerfen();
            return;
        }
        const qsizetype n = qMin(stueck, wav.laenge - pos);
        if (!ausgabe->schreiben(daten + pos, n)) {
            if (!halt.stop_requested())
                warnen(QStringLiteral("die Ausgabe nimmt nichts mehr an"));
            return;
        }
        pos += n;
    }
    if (!abwarten(w, *ausgabe)) {
        ausgabe->verwerfen();
        return;
    }
    ausgabe->auslaufen();
}

bool Klangspieler::Zustand::abwarten(quint64 w, Klangausgabe &ausgabe)
{
    using namespace std::chrono;
    microseconds vorher = microseconds::max();
    for (;;) {
        const microseconds rest = ausgabe.nochZuHoeren();
        // Not knowing is no reason to wait, nor is an output that does not
        // play (a clip shorter than what it waits for before it starts):
        // auslaufen() finds out, and starts it.
        if (rest <= Nachlauf || rest >= vorher)
            return weiter(w);
        vorher = rest;
        // Looked at again now and then: a machine that was too busy to
        // keep the output fed has less left than was written.
        const auto warten = std::min<microseconds>(rest - Nachlauf, milliseconds(250));
        std::unique_lock lock(mutex);
        if (signal.wait_for(lock, warten, [&] { return !weiterGesperrt(w); }))
            return false;
    }
}

Klangspieler::Klangspieler(Klangquelle quelle, Ausgabefabrik fabrik)
    : m_zustand(std::make_unique<Zustand>())
{
    m_zustand->quelle = std::move(quelle);
    m_zustand->fabrik = std::move(fabrik);
}

Klangspieler::~Klangspieler()
{
    if (!m_arbeiter.joinable())
        return;
    {
        std::lock_guard lock(m_zustand->mutex);
        m_zustand->ende = true;
        m_zustand->signal.notify_all();
    }
    m_zustand->halt.request_stop();
    // A thread left behind could still be inside the sound library while
    // the program ends and tears that library down; the output gives up its
    // waits on the stop, so this is short even with a server that hangs.
    m_arbeiter.join();
}

void Klangspieler::abspielen()
{
    {
        std::lock_guard lock(m_zustand->mutex);
        ++m_zustand->wunsch;
        m_zustand->signal.notify_all();
    }
    // Started on first use: a program that never plays runs no extra thread.
    if (!m_arbeiter.joinable())
        m_arbeiter = std::thread([z = m_zustand.get()] { z->arbeiten(); });
}

void Klangspieler::anhalten()
{
    std::lock_guard lock(m_zustand->mutex);
    m_zustand->gehalten = m_zustand->wunsch;
    m_zustand->signal.notify_all();
}
