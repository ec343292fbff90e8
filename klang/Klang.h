// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

#include <memory>

// The splash's sound clip: started once by the splash, silenced by its
// start picture. Tests hand in their own, so they never touch a sound card.
class Klang
{
public:
    virtual ~Klang() = default;
    virtual void abspielen() = 0;
    virtual void anhalten() = 0;
};

// The real one, for a clip compiled into the program ("qrc:/…"). One
// instance lives as long as the program. Without a sound device it stays
// silent, and nothing waits for the clip; going away, it stops the clip.
// Neither a stop nor going away waits for a sound system that hangs.
//
// On Linux it plays through a small layer of its own (Klangspieler with
// libpulse opened at run time, which reaches PulseAudio or PipeWire), on
// Windows through winmm, called from a thread of its own.
class Soundeffekt final : public Klang
{
public:
    explicit Soundeffekt(const QUrl &quelle);
    ~Soundeffekt() override;
    void abspielen() override;
    void anhalten() override;

    struct Innen;

private:
    std::unique_ptr<Innen> m_innen;
};
