// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>
#include <chrono>
#include <functional>

class QTimer;

// The clocks a game runs on. The game says which one starts and stops; the
// clock calls `tickt` once an interval while it runs, the first time one
// interval after the start. A start of a running clock starts it afresh.
class Taktgeber
{
public:
    enum class Uhr { Einfuehrung, Countdown, Bonus, Siegpause, Ergebnisruhe };
    static constexpr int Anzahl = 5;

    virtual ~Taktgeber() = default;
    virtual void starte(Uhr uhr, std::chrono::milliseconds intervall) = 0;
    virtual void stoppe(Uhr uhr) = 0;

    std::function<void(Uhr)> tickt;
};

// The clocks of the running program, one QTimer each.
class QtTaktgeber final : public QObject, public Taktgeber
{
    Q_OBJECT
public:
    explicit QtTaktgeber(QObject *eltern = nullptr);

    void starte(Uhr uhr, std::chrono::milliseconds intervall) override;
    void stoppe(Uhr uhr) override;

private:
    std::array<QTimer *, Anzahl> m_timer{};
};
