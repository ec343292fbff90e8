// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klang.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>

struct Soundeffekt::Innen
{
    QUrl quelle;
    // Qt 6.4 can trip over effects that are created and destroyed in quick
    // succession: one lives as long as the program.
    std::unique_ptr<QSoundEffect> effekt;
};

Soundeffekt::Soundeffekt(const QUrl &quelle)
    : m_innen(new Innen{quelle, nullptr})
{
}

Soundeffekt::~Soundeffekt()
{
    // Qt 6.4 hangs at exit if its loader thread is still reading the clip
    // when the sample cache is torn down: let a started load finish first.
    QSoundEffect *effekt = m_innen->effekt.get();
    if (effekt && effekt->status() == QSoundEffect::Loading) {
        QEventLoop warten;
        QObject::connect(effekt, &QSoundEffect::statusChanged, &warten, &QEventLoop::quit);
        QTimer::singleShot(2000, &warten, &QEventLoop::quit);
        warten.exec();
    }
}

void Soundeffekt::abspielen()
{
    // Made on first use: a program that never plays does not load the
    // sound system at all.
    if (!m_innen->effekt) {
        m_innen->effekt = std::make_unique<QSoundEffect>();
        m_innen->effekt->setSource(m_innen->quelle);
    }
    m_innen->effekt->setLoopCount(1);
    m_innen->effekt->play();
}

void Soundeffekt::anhalten()
{
    if (m_innen->effekt)
        m_innen->effekt->stop();
}
