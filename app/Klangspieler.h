// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Klang.h"
#include "Wav.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

// A sound output opened for one clip's format, used by one thread only.
// Writes block while the output's buffer is full, so the writer runs at the
// pace of playback. Destroying it closes the output.
class Klangausgabe
{
public:
    virtual ~Klangausgabe() = default;
    virtual bool schreiben(const char *daten, qsizetype laenge) = 0;
    // Waits until everything written has been played.
    virtual void auslaufen() = 0;
    // Drops what is buffered but not yet played.
    virtual void verwerfen() = 0;
};

// Opens an output, or returns null and says why in *fehler.
using Ausgabefabrik = std::function<std::unique_ptr<Klangausgabe>(const WavFormat &, QString *fehler)>;
// Hands out the clip's file bytes.
using Klangquelle = std::function<QByteArray()>;

// Plays one WAV clip on a worker thread of its own. Reading the clip, opening
// the output and writing all happen there, so the calling thread never waits
// for a sound server. The clip goes out in pieces of about 50 ms; between
// pieces the worker looks whether it is to stop, so a stop is heard within
// a piece plus what the output has buffered.
//
// abspielen() while the clip plays starts it again from its beginning.
// Without an output (no library, no server, unreadable clip) it stays silent
// and says so in one warning.
class Klangspieler final : public Klang
{
public:
    Klangspieler(Klangquelle quelle, Ausgabefabrik fabrik);
    ~Klangspieler() override;
    Klangspieler(const Klangspieler &) = delete;
    Klangspieler &operator=(const Klangspieler &) = delete;

    void abspielen() override;
    void anhalten() override;

    // How long the destructor waits for the worker. An output stuck in its
    // library beyond that is left to finish alone: the program never hangs
    // on its sound.
    static constexpr int AbschiedMs = 1000;

    struct Zustand;

private:
    std::shared_ptr<Zustand> m_zustand;
    std::thread m_arbeiter;
};
