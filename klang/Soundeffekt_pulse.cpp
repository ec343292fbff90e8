// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klang.h"
#include "Klangspieler.h"
#include "PulseAusgabe.h"
#include "Ressource.h"
#include "Wav.h"

struct Soundeffekt::Innen
{
    Klangspieler spieler;
};

Soundeffekt::Soundeffekt(const QUrl &quelle)
{
    // "qrc:/klang/intro.wav" names the resource ":/klang/intro.wav".
    const QString pfad = QLatin1Char(':') + quelle.path();
    // The clip bytes come from the resource only when the player asks its source for them; each
    // Soundeffekt gets a library record of its own from pulseAusgabe(), with the default library
    // file name.
    m_innen.reset(new Innen{Klangspieler([pfad] { return ressourcenBytes(pfad); }, pulseAusgabe())});
}

// Defaulted where Innen is complete, so destroying it runs the Klangspieler destructor, which
// stops and joins the player's worker.
Soundeffekt::~Soundeffekt() = default;

void Soundeffekt::abspielen()
{
    m_innen->spieler.abspielen();
}

void Soundeffekt::anhalten()
{
    m_innen->spieler.anhalten();
}
