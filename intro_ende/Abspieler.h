// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Taktgeber.h"

#include <QObject>

#include <chrono>
#include <functional>

// Spreads a long run of drawing steps over a given time, so that a person
// sees them happen however fast the machine draws. It runs on the window's
// clock of slices: the window hands each tick of it to weiter(). Between two
// slices the event loop runs: other timers tick on and the window shows what
// was drawn. With a time of zero everything is drawn at once, inside start().
class Abspieler : public QObject
{
    Q_OBJECT
public:
    // Carries out steps from `ab`, at least up to `mindestens` (exclusive),
    // and returns the step it stopped before.
    using Scheibe = std::function<qsizetype(qsizetype ab, qsizetype mindestens)>;

    // `uhr` must outlive the player.
    Abspieler(qsizetype anzahl, std::chrono::milliseconds dauer, Scheibe scheibe, Fensteruhr &uhr,
              QObject *parent = nullptr);

    void start();
    // No further step, and no fertig().
    void abbrechen();

    bool laeuft() const { return m_laeuft; }
    qsizetype erledigt() const { return m_erledigt; }

    // One slice: every step that is due by now.
    void weiter();

signals:
    void fortschritt();
    void fertig();

private:
    void anhalten();

    qsizetype m_anzahl;
    std::chrono::milliseconds m_dauer;
    Scheibe m_scheibe;
    Fensteruhr &m_uhr;
    qsizetype m_erledigt = 0;
    bool m_laeuft = false;
    std::chrono::milliseconds m_start{0};
};
