// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klang.h"
#include "Ressource.h"

#include <QByteArray>
#include <QString>

#include <windows.h>
#include <mmsystem.h>

struct Soundeffekt::Innen
{
    QString pfad;
    // Windows reads the clip from here for as long as it plays.
    QByteArray clip;
};

Soundeffekt::Soundeffekt(const QUrl &quelle)
    : m_innen(new Innen{QLatin1Char(':') + quelle.path(), {}}) // "qrc:/a/b" is ":/a/b"
{
}

Soundeffekt::~Soundeffekt()
{
    // The clip's bytes go with this object: nothing may still be reading them.
    anhalten();
}

void Soundeffekt::abspielen()
{
    if (m_innen->clip.isEmpty())
        m_innen->clip = ressourcenBytes(m_innen->pfad);
    if (m_innen->clip.isEmpty())
        return;
    // Returns at once; without a sound device it fails quietly. No system
    // beep stands in for a clip that cannot be played.
    PlaySoundW(reinterpret_cast<LPCWSTR>(m_innen->clip.constData()), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

void Soundeffekt::anhalten()
{
    if (!m_innen->clip.isEmpty())
        PlaySoundW(nullptr, nullptr, 0);
}
