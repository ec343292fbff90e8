// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drives a main window through one attempt the way a player's clicks and the
// window's timers would, without waiting for real time to pass.

#include "Form1.h"
#include "Form1Ui.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "SkriptZufall.h"
#include "Spielzug.h"

#include <QFile>

// Every draw gives the lowest value: the first bonus, the first layout, the
// first question of each pool.
using NullZufall = SkriptZufall;

namespace partie {

// Start picture, name, bonus pick and the five bonus ticks; the attempt is
// counted and task 1's intro panel is open afterwards.
inline void beginne(Form1 &f, const QString &name)
{
    spielzug::beginne(f, name);
}

// Lets the intro panel run out and the countdown expire: the defeat.
inline bool bisZurNiederlage(Form1 &f)
{
    spielzug::panelAbwarten(f);
    for (int i = 0; i < 1000 && f.stand().Verloren.wert() == 0; ++i)
        f.Timer3_Timer();
    return f.stand().Verloren.wert() != 0;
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
