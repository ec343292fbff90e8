// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Klang.h"
#include "Wav.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>

// A sound output opened for one clip's format, used by one thread only.
// Destroying it closes the output, without waiting for anyone.
//
// Every wait below ends once the `halt` the output was opened with is
// requested, whatever the sound server does meanwhile: the player's thread
// must never outlast the player.
class Klangausgabe
{
public:
    virtual ~Klangausgabe() = default;
    // Blocks while the output's buffer is full, so the writer runs at the
    // pace of playback; false if the output failed or was stopped.
    virtual bool schreiben(const char *daten, qsizetype laenge) = 0;
    // How long until the last byte written is heard; negative when the
    // output cannot tell. Does not wait.
    virtual std::chrono::microseconds nochZuHoeren() = 0;
    // Waits until everything written has been played.
    virtual void auslaufen() = 0;
    // Drops what is buffered but not yet played.
    virtual void verwerfen() = 0;
};

// Opens an output, or returns null and says why in *fehler. Opening may
// take a while (a sound server that is slow to answer); it gives up once
// `halt` is requested, and so does every wait of the output it opens.
using Ausgabefabrik =
    std::function<std::unique_ptr<Klangausgabe>(const WavFormat &, std::stop_token halt, QString *fehler)>;
// Hands out the clip's file bytes.
using Klangquelle = std::function<QByteArray()>;

// Plays one WAV clip on a worker thread of its own. Reading the clip, opening
// the output and writing all happen there, so the calling thread never waits
// for a sound server. The clip goes out in pieces of about 50 ms; between
// pieces, and while the output plays what it holds, the worker looks whether
// it is to stop, so a stop is heard within a piece and the output's answer.
//
// abspielen() while the clip plays starts it again from its beginning.
// Without an output (no library, no server, unreadable clip) it stays silent
// and says so in one warning.
//
// The worker lives no longer than the player: the destructor stops it and
// waits for it, also inside a library the output calls. That wait is short,
// as the output gives up every wait of its own once told to stop.
class Klangspieler final : public Klang
{
public:
    Klangspieler(Klangquelle quelle, Ausgabefabrik fabrik);
    ~Klangspieler() override;
    Klangspieler(const Klangspieler &) = delete;
    Klangspieler &operator=(const Klangspieler &) = delete;

    void abspielen() override;
    void anhalten() override;

    // What the output may still hold when the worker leaves the rest to
    // auslaufen(); a stop in that last moment is heard within it.
    static constexpr std::chrono::milliseconds Nachlauf{100};

    struct Zustand;

private:
    std::unique_ptr<Zustand> m_zustand;
    std::thread m_arbeiter;
};
