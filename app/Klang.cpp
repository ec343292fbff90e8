// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klang.h"

#include <QEventLoop>
#include <QTimer>

Soundeffekt::Soundeffekt(const QUrl &quelle)
    : m_quelle(quelle)
{
}

Soundeffekt::~Soundeffekt()
{
    // Qt 6.4 hangs at exit if its loader thread is still reading the clip
    // when the sample cache is torn down: let a started load finish first.
    if (m_effekt && m_effekt->status() == QSoundEffect::Loading) {
        QEventLoop warten;
        QObject::connect(m_effekt.get(), &QSoundEffect::statusChanged, &warten, &QEventLoop::quit);
        QTimer::singleShot(2000, &warten, &QEventLoop::quit);
        warten.exec();
    }
}

void Soundeffekt::abspielen()
{
    // Made on first use: a program that never plays does not load the
    // sound system at all.
    if (!m_effekt) {
        m_effekt = std::make_unique<QSoundEffect>();
        m_effekt->setSource(m_quelle);
    }
    m_effekt->setLoopCount(1);
    m_effekt->play();
}

void Soundeffekt::anhalten()
{
    if (m_effekt)
        m_effekt->stop();
}
