// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSoundEffect>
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

// The real one. One instance lives as long as the program: Qt 6.4 can trip
// over effects that are created and destroyed in quick succession. Without
// a sound device Qt stays silent and nothing waits for the clip.
class Soundeffekt final : public Klang
{
public:
    explicit Soundeffekt(const QUrl &quelle);
    ~Soundeffekt() override;
    void abspielen() override;
    void anhalten() override;

private:
    QUrl m_quelle;
    std::unique_ptr<QSoundEffect> m_effekt;
};
