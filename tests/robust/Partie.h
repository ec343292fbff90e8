#pragma once

// Drives a main window through one attempt the way a player's clicks and the
// window's timers would, without waiting for real time to pass.

#include "Form1.h"
#include "Form1Ui.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "Zufall.h"

#include <QFile>

// Every draw gives the lowest value: the first bonus, the first layout, the
// first question of each pool.
class NullZufall final : public Zufall
{
public:
    void reseed() override {}
    double next() override { return 0.0; }
};

namespace partie {

// Start picture, name, bonus pick and the five bonus ticks; the attempt is
// counted and task 1's intro panel is open afterwards.
inline void beginne(Form1 &f, const QString &name)
{
    f.Image37_Click();
    f.form().Text12->setText(name);
    f.Image50_Click();
    f.Image51_Click();
    for (int i = 0; i < 5; ++i)
        f.Timer4_Timer();
}

// Lets the intro panel run out and the countdown expire: the defeat.
inline bool bisZurNiederlage(Form1 &f)
{
    const bool zweites = !f.form().Frame2->isHidden();
    for (int i = 0; i < 7; ++i)
        zweites ? f.Timer2_Timer() : f.Timer1_Timer();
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
