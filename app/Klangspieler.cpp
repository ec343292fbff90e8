// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klangspieler.h"

#include <QLoggingCategory>

#include <chrono>
#include <condition_variable>
#include <mutex>

Q_LOGGING_CATEGORY(lcKlang, "wissolant.klang")

// Shared by the player and its worker: a worker left behind by the
// destructor keeps it alive until it ends.
struct Klangspieler::Zustand
{
    Klangquelle quelle;
    Ausgabefabrik fabrik;

    std::mutex mutex;
    std::condition_variable signal;
    quint64 wunsch = 0;   // raised by every abspielen()
    quint64 gehalten = 0; // the last wish that anhalten() stopped
    bool ende = false;    // the player is going away
    bool beendet = false; // the worker has returned

    bool gewarnt = false; // worker only

    void warnen(const QString &grund)
    {
        if (gewarnt)
            return;
        gewarnt = true;
        qCWarning(lcKlang, "Kein Ton: %s", qUtf8Printable(grund));
    }

    // Whether the play for wish w is to go on.
    bool weiter(quint64 w)
    {
        std::lock_guard lock(mutex);
        return !ende && wunsch == w && gehalten < w;
    }

    void arbeiten();
    void spielen(quint64 w, const QByteArray &datei, const Wav &wav);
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
                break;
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
    std::lock_guard lock(mutex);
    beendet = true;
    signal.notify_all();
}

void Klangspieler::Zustand::spielen(quint64 w, const QByteArray &datei, const Wav &wav)
{
    QString fehler;
    std::unique_ptr<Klangausgabe> ausgabe = fabrik(wav.format, &fehler);
    if (!ausgabe) {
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
            warnen(QStringLiteral("die Ausgabe nimmt nichts mehr an"));
            return;
        }
        pos += n;
    }
    ausgabe->auslaufen();
}

Klangspieler::Klangspieler(Klangquelle quelle, Ausgabefabrik fabrik)
    : m_zustand(std::make_shared<Zustand>())
{
    m_zustand->quelle = std::move(quelle);
    m_zustand->fabrik = std::move(fabrik);
}

Klangspieler::~Klangspieler()
{
    if (!m_arbeiter.joinable())
        return;
    bool fertig;
    {
        std::unique_lock lock(m_zustand->mutex);
        m_zustand->ende = true;
        m_zustand->signal.notify_all();
        fertig = m_zustand->signal.wait_for(lock, std::chrono::milliseconds(AbschiedMs),
                                            [this] { return m_zustand->beendet; });
    }
    if (fertig) {
        m_arbeiter.join();
    } else {
        qCWarning(lcKlang, "Die Klangausgabe antwortet nicht; sie wird sich selbst überlassen.");
        m_arbeiter.detach();
    }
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
        m_arbeiter = std::thread([z = m_zustand] { z->arbeiten(); });
}

void Klangspieler::anhalten()
{
    std::lock_guard lock(m_zustand->mutex);
    m_zustand->gehalten = m_zustand->wunsch;
}
