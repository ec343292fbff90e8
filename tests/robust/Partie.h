// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives a main window's game through one attempt the way a player's clicks
// and the game's clocks would, without waiting for real time to pass.

#include "Spielfenster.h"
#include "Handuhr.h"
#include "SkriptZufall.h"
#include "Takte.h"

#include <QFile>

// Every draw gives the lowest value: the first bonus, the first layout, the
// first question of each pool.
using NullZufall = SkriptZufall;

namespace partie {

// Start picture, name, bonus pick and the five bonus ticks; the attempt is
// counted and task 1's intro panel is open afterwards.
inline void beginne(Spielfenster &f, Handuhr &uhr, const QString &name)
{
    f.spiel().starte();
    f.spiel().bestaetigeName(name);
    f.spiel().waehleBonus();
    uhr.vergehe(takte::intervall::Bonus * takte::BonusEndetBei);
}

// Lets the intro panel run out and the countdown expire: the defeat.
inline bool bisZurNiederlage(Spielfenster &f, Handuhr &uhr)
{
    uhr.vergehe(takte::intervall::Einfuehrung * takte::SchliesstBei);
    uhr.tick(Taktgeber::Uhr::Countdown, takte::CountdownTakte);
    return f.spiel().phase() == Spiel::Phase::Niederlage;
}

inline QByteArray inhalt(const QString &datei)
{
    QFile d(datei);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

inline bool schreibe(const QString &datei, const QByteArray &bytes)
{
    QFile d(datei);
    return d.open(QIODevice::WriteOnly | QIODevice::Truncate) && d.write(bytes) == bytes.size();
}

} // namespace partie
