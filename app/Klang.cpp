#include "Klang.h"

Soundeffekt::Soundeffekt(const QUrl &quelle)
    : m_quelle(quelle)
{
}

Soundeffekt::~Soundeffekt() = default;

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
